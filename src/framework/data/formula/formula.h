#pragma once
// A parsed formula: a tree of numbers, variables, operators, sections and function sections,
// folded to a double with a callback that gives each variable's value. The parser builds the
// sections so that a plain left-to-right fold of each one honours the operators' precedence.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/formula/formula_tables.h"

namespace Lumora {

class Formula;

class AFormulaPiece {
 public:
  virtual ~AFormulaPiece() = default;
  // The section that holds this piece; null for a formula's main section.
  AFormulaPiece* Parent = nullptr;

  virtual std::string ToString() const = 0;
  virtual bool IsValid() const = 0;
  // Whether the piece yields a value, as opposed to an operator.
  virtual bool IsValue() const = 0;
  virtual double Value() const = 0;
  virtual void BeginEvaluating(const Formula*) {}
  virtual void EndEvaluating() {}
};

class FormulaPieceNumber : public AFormulaPiece {
 public:
  explicit FormulaPieceNumber(double value) : _value(value) {}
  std::string ToString() const override;
  bool IsValid() const override { return true; }
  bool IsValue() const override { return true; }
  double Value() const override { return _value; }

 private:
  double _value;
};

class FormulaPieceOperator : public AFormulaPiece {
 public:
  explicit FormulaPieceOperator(FormulaOperator op) : _op(op) {}
  FormulaOperator Operator() const { return _op; }
  std::string ToString() const override { return FormulaOperatorUtils::ToFormulaString(_op); }
  bool IsValid() const override { return true; }
  bool IsValue() const override { return false; }
  double Value() const override { return 0; }

 private:
  FormulaOperator _op;
};

// A variable: its value comes from the callback of the evaluation in progress.
class FormulaPieceString : public AFormulaPiece {
 public:
  using StringValueFunc = std::function<double(const std::string&)>;
  explicit FormulaPieceString(std::string id) : _id(std::move(id)) {}
  const std::string& Id() const { return _id; }
  std::string ToString() const override { return _id; }
  bool IsValid() const override { return !_id.empty(); }
  bool IsValue() const override { return true; }
  // 0 while the callback in force is empty (or before the piece belongs to a formula).
  double Value() const override { return valueGetter && *valueGetter ? (*valueGetter)(_id) : 0; }
  void BeginEvaluating(const Formula* f) override;

  const StringValueFunc* valueGetter = nullptr;

 private:
  std::string _id;
};

class FormulaSection : public AFormulaPiece {
 public:
  const std::vector<std::unique_ptr<AFormulaPiece>>& Pieces() const { return pieces; }
  void Append(std::unique_ptr<AFormulaPiece> piece);

  std::string ToString() const override;
  bool IsValid() const override { return _GetIsValid(); }
  bool IsValue() const override { return true; }
  double Value() const override { return _GetValue(); }
  void BeginEvaluating(const Formula* f) override;
  void EndEvaluating() override;

  virtual bool _GetIsValid() const;
  virtual double _GetValue() const { return _GetPiecesValue(); }
  // The left-to-right fold of the pieces.
  virtual double _GetPiecesValue() const;

 protected:
  friend class FormulaParser;
  std::vector<std::unique_ptr<AFormulaPiece>> pieces;
};

class FormulaSectionFunction : public FormulaSection {
 public:
  explicit FormulaSectionFunction(FormulaFunction func) : Func(func) {}
  std::string ToString() const override;
  bool _GetIsValid() const override;
  double _GetValue() const override;

  FormulaFunction Func;
};

class Formula {
 public:
  using StringValueFunc = FormulaPieceString::StringValueFunc;

  // The variables of the tree take their values from this formula's callback from now on.
  explicit Formula(std::unique_ptr<FormulaSection> main);
  ~Formula();
  Formula(const Formula&) = delete;
  Formula& operator=(const Formula&) = delete;

  const FormulaSection& MainSection() const { return *mainSection; }
  const StringValueFunc& GetStringValueFunc() const { return currStringValueFunc; }

  // A null callback makes every variable 0. The callback may evaluate other formulas, but not
  // this one: that throws std::logic_error. The tree's fold is run from a flat program made
  // from it on the first call, which reads the pieces in the same order as the fold does.
  double GetValue(StringValueFunc stringValue);
  std::string ToString() const { return mainSection->ToString(); }

  static const StringValueFunc DefaultStringValueFunc;

 private:
  struct Program;

  std::unique_ptr<FormulaSection> mainSection;
  StringValueFunc currStringValueFunc;
  std::unique_ptr<Program> program;
  bool evaluating = false;
};

}  // namespace Lumora
