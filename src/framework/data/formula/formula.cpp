/*
 * Checks, prints and evaluates formula trees. Evaluation exists in two forms that must agree: the
 * tree's own Value methods, and a flat stack program that GetValue compiles from the tree on its
 * first call and reuses afterwards. The program falls back to the tree for Any, All and piece
 * kinds it does not know, and those variables reach the same callback through the pointer bound in
 * the constructor. A change to the fold rules therefore has to be made both in _GetPiecesValue and
 * in Program.
 */
#include "framework/data/formula/formula.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/base/number_text.h"

namespace Lumora {

const Formula::StringValueFunc Formula::DefaultStringValueFunc = [](const std::string&) {
  return 0.0;
};

std::string FormulaPieceNumber::ToString() const {
  return Engine::ToString(Engine::FormatArg(_value));
}

void FormulaPieceString::BeginEvaluating(const Formula* f) {
  // The formula's own callback slot, so that the piece follows each later evaluation.
  valueGetter = f ? &f->GetStringValueFunc() : &Formula::DefaultStringValueFunc;
}

void FormulaSection::Append(std::unique_ptr<AFormulaPiece> piece) {
  piece->Parent = this;
  pieces.push_back(std::move(piece));
}

std::string FormulaSection::ToString() const {
  std::string text = "( ";
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i) text += ' ';
    text += pieces[i]->ToString();
  }
  return text + " )";
}

void FormulaSection::BeginEvaluating(const Formula* f) {
  for (const auto& piece : pieces) piece->BeginEvaluating(f);
}

void FormulaSection::EndEvaluating() {
  for (const auto& piece : pieces) piece->EndEvaluating();
}

// Values and operators must alternate and a value must come last, so "2 3" fails at the second
// piece and "2 +" at the final check. An operator may open the section only if CanBeFirstPiece
// allows it; an empty section is valid.
bool FormulaSection::_GetIsValid() const {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const AFormulaPiece* piece = pieces[i].get();
    if (!piece || !piece->IsValid()) return false;
    // The cast relies on FormulaPieceOperator being the one kind of piece whose IsValue is false.
    if (i == 0 && !piece->IsValue() &&
        !FormulaOperatorUtils::CanBeFirstPiece(
            static_cast<const FormulaPieceOperator*>(piece)->Operator())) {
      return false;
    }
    if (i > 0 && piece->IsValue() == pieces[i - 1]->IsValue()) return false;
  }
  return pieces.empty() || pieces.back()->IsValue();
}

// Operators drive the fold: a value after the first piece counts only through the operator before
// it. There is no precedence here, so 2 + 3 * 4 in one section goes 2, 5, 20; with 3 * 4 in a
// section of its own it gives 2 + 12 = 14.
double FormulaSection::_GetPiecesValue() const {
  double accumulator = 0;
  const std::size_t count = pieces.size();
  for (std::size_t i = 0; i < count; ++i) {
    const AFormulaPiece& piece = *pieces[i];
    if (!piece.IsValue()) {
      if (i + 1 == count) continue;  // an operator in the last place is ignored
      const AFormulaPiece& next = *pieces[i + 1];
      const double v = next.IsValue() ? next.Value() : 0;
      const FormulaOperator op = static_cast<const FormulaPieceOperator&>(piece).Operator();
      // Not ignores what was accumulated and looks only at the value after it: 0 or -2 gives 1, 3
      // gives 0.
      accumulator = op == FormulaOperator::Not ? (v > 0 ? 0 : 1)
                                               : FormulaOperatorUtils::Operate(op, accumulator, v);
    } else if (i == 0) {
      accumulator = piece.Value();
    }
  }
  return accumulator;
}

std::string FormulaSectionFunction::ToString() const {
  std::string name = FormulaFunctionUtils::GetParseString(Func);
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name + FormulaSection::ToString();
}

// The pieces of a multi-parameter function are its arguments, so operators are refused between
// them and an empty list passes. Other functions take one folded expression and follow the
// section's rules.
bool FormulaSectionFunction::_GetIsValid() const {
  if (!FormulaFunctionUtils::IsValid(Func)) return false;
  if (!FormulaFunctionUtils::IsMultiParams(Func)) return FormulaSection::_GetIsValid();
  for (const auto& piece : pieces) {
    if (!piece || !piece->IsValue()) return false;
  }
  return true;
}

namespace {
// The value pieces of a section, each computed when the function asks for it.
class PieceReader : public ArgumentReader {
 public:
  explicit PieceReader(const std::vector<std::unique_ptr<AFormulaPiece>>& pieces)
      : pieces_(pieces) {}
  // Skips operators and leaves value untouched once the pieces run out. A piece that is not asked
  // for is never computed, so its variables are not looked up.
  bool Next(double& value) override {
    while (next_ < pieces_.size()) {
      const AFormulaPiece& piece = *pieces_[next_++];
      if (piece.IsValue()) {
        value = piece.Value();
        return true;
      }
    }
    return false;
  }

 private:
  const std::vector<std::unique_ptr<AFormulaPiece>>& pieces_;
  std::size_t next_ = 0;
};
}  // namespace

double FormulaSectionFunction::_GetValue() const {
  if (!FormulaFunctionUtils::IsMultiParams(Func)) {
    return FormulaFunctionUtils::Evaluate(Func, _GetPiecesValue());
  }
  PieceReader reader(pieces);
  return FormulaFunctionUtils::EvaluateMulti(Func, reader);
}

// A stack program: each section's fold becomes its first value, then for every operator the
// value after it and the operator applied to the two top entries.
struct Formula::Program {
  enum class Code : std::uint8_t { Constant, Variable, Operator, Not, Single, Multi, Piece };
  struct Instruction {
    Code code;
    int arg = 0;  // the operator or function; the argument count of Multi
    double value = 0;
    const AFormulaPiece* piece = nullptr;  // the variable, or a piece evaluated by its tree
  };
  std::vector<Instruction> code;
  int depth = 0, maxDepth = 0;
  std::vector<double> stack;

  // change is the instruction's net effect on the stack height, and the highest height reached
  // sizes the stack. For 2 + 3 the height goes 1, 2, 1, so maxDepth is 2.
  void Push(Instruction instruction, int change) {
    code.push_back(instruction);
    depth += change;
    maxDepth = std::max(maxDepth, depth);
  }

  void Value(const AFormulaPiece& piece) {
    if (auto* number = dynamic_cast<const FormulaPieceNumber*>(&piece)) {
      Push({Code::Constant, 0, number->Value()}, 1);
    } else if (auto* variable = dynamic_cast<const FormulaPieceString*>(&piece)) {
      // The instruction keeps a bare pointer into the tree, so the program is usable only while
      // the formula's pieces live.
      Push({Code::Variable, 0, 0, variable}, 1);
    } else if (auto* function = dynamic_cast<const FormulaSectionFunction*>(&piece)) {
      Function(*function);
    } else if (auto* section = dynamic_cast<const FormulaSection*>(&piece)) {
      Fold(section->Pieces());
    } else {
      Push({Code::Piece, 0, 0, &piece}, 1);
    }
  }

  // Emits code that leaves exactly one more entry on the stack. A section that is empty or opens
  // with an operator starts from 0, so "- 3" becomes 0 - 3 = -3.
  void Fold(const std::vector<std::unique_ptr<AFormulaPiece>>& pieces) {
    if (pieces.empty() || !pieces[0]->IsValue()) {
      Push({Code::Constant, 0, 0}, 1);
    } else {
      Value(*pieces[0]);
    }
    // Stopping before the last piece ignores a trailing operator, as the tree does; writing the
    // test as i + 1 also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
      if (pieces[i]->IsValue()) continue;
      const AFormulaPiece& next = *pieces[i + 1];
      if (next.IsValue()) {
        Value(next);
      } else {
        // An operator followed by another operator works on 0: "5 - - 3" runs as 5 - 0, then 5 - 3
        // = 2.
        Push({Code::Constant, 0, 0}, 1);
      }
      const FormulaOperator op = static_cast<const FormulaPieceOperator&>(*pieces[i]).Operator();
      Push({op == FormulaOperator::Not ? Code::Not : Code::Operator, int(op)}, -1);
    }
  }

  void Function(const FormulaSectionFunction& function) {
    const FormulaFunction func = function.Func;
    if (!FormulaFunctionUtils::IsMultiParams(func)) {
      Fold(function.Pieces());
      Push({Code::Single, int(func)}, 0);
      return;
    }
    // Caps how many arguments are computed: with four values Rand computes the first two, and the
    // variables in the others are not looked up. If computes both of its branches whenever three
    // values are present.
    std::size_t wanted = function.Pieces().size();
    switch (func) {
      case FormulaFunction::Any:
      case FormulaFunction::All:
        // They stop reading at their answer: the tree reads them lazily.
        Push({Code::Piece, 0, 0, &function}, 1);
        return;
      case FormulaFunction::Rand:
      case FormulaFunction::RandInt:
        wanted = 2;
        break;
      case FormulaFunction::Repeat:
      case FormulaFunction::Yoyo:
      case FormulaFunction::If:
        wanted = 3;
        break;
      default:
        break;
    }
    int count = 0;
    for (const auto& piece : function.Pieces()) {
      if (std::size_t(count) == wanted) break;
      if (!piece->IsValue()) continue;
      Value(*piece);
      ++count;
    }
    if (count == 0) {
      Push({Code::Multi, int(func), 0}, 1);
    } else {
      // The arguments are replaced by one result, so three of them lower the height by 2. The
      // count travels in the value field because arg already holds the function.
      Push({Code::Multi, int(func), double(count)}, 1 - count);
    }
  }

  // Writes to the stack without bounds checks, so GetValue must have sized it from maxDepth first.
  // top points at the newest entry.
  double Run(const StringValueFunc& lookup) {
    double* top = stack.data() - 1;
    for (const Instruction& in : code) {
      switch (in.code) {
        case Code::Constant:
          *++top = in.value;
          break;
        case Code::Variable:
          *++top = lookup(static_cast<const FormulaPieceString*>(in.piece)->Id());
          break;
        case Code::Operator: {
          // The left operand was pushed first and lies beneath the right one: for 7 - 2, a is 7
          // and b is 2, and the result takes a's slot.
          const double a = top[-1], b = top[0];
          --top;
          switch (FormulaOperator(in.arg)) {
            case FormulaOperator::Add:
              *top = a + b;
              break;
            case FormulaOperator::Subtract:
              *top = a - b;
              break;
            case FormulaOperator::Mult:
              *top = a * b;
              break;
            case FormulaOperator::Divide:
              *top = a / b;
              break;
            default:
              *top = FormulaOperatorUtils::Operate(FormulaOperator(in.arg), a, b);
          }
          break;
        }
        case Code::Not:
          // Overwrites the accumulated value below the operand, which drops it just as the tree's
          // fold does.
          top[-1] = top[0] > 0 ? 0 : 1;
          --top;
          break;
        case Code::Single:
          *top = FormulaFunctionUtils::Evaluate(FormulaFunction(in.arg), *top);
          break;
        case Code::Multi: {
          const int count = int(in.value);
          // Moves below the arguments, which stay readable from top + 1 until the result
          // overwrites the first of them. With no arguments the span is empty and the result takes
          // a new slot.
          top -= count;
          const double result = FormulaFunctionUtils::EvaluateMulti(
              FormulaFunction(in.arg), std::span<const double>(top + 1, std::size_t(count)));
          *++top = result;
          break;
        }
        case Code::Piece:
          *++top = in.piece->Value();
          break;
      }
    }
    return *top;
  }
};

Formula::Formula(std::unique_ptr<FormulaSection> main) : mainSection(std::move(main)) {
  // Gives each variable the address of this formula's callback slot. The address holds for the
  // formula's whole life because a Formula can be neither copied nor moved. main must not be null.
  mainSection->BeginEvaluating(this);
}

Formula::~Formula() = default;

double Formula::GetValue(StringValueFunc stringValue) {
  // The program's stack and the callback slot belong to the evaluation in progress.
  if (evaluating) {
    throw std::logic_error("Formula: evaluated again from its own callback: " + ToString());
  }
  evaluating = true;
  // Clears the flag on every way out, so that a callback that throws does not leave the formula
  // refusing all later calls.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{evaluating};
  // Stored only after the check above, so a nested call cannot replace the callback that is still
  // running.
  currStringValueFunc = std::move(stringValue);
  // Compiled once and never refreshed, so pieces appended to the tree after the first evaluation
  // would not be run.
  if (!program) {
    program = std::make_unique<Program>();
    program->Fold(mainSection->Pieces());
    program->stack.resize(std::size_t(program->maxDepth) + 1);
  }
  const StringValueFunc& lookup =
      currStringValueFunc ? currStringValueFunc : DefaultStringValueFunc;
  // The variables were bound to this formula's callback when it was made, and no piece does
  // anything at the end of an evaluation, so the program runs without walking the tree.
  return program->Run(lookup);
}

}  // namespace Lumora
