/*
 * Reads a formula text in three passes: the tokenizer cuts it at its delimiters, a second pass
 * puts brackets around the arguments of comma lists, and a recursive reader turns the tokens into
 * nested sections. The reader works on a static token list and cursor shared by its recursive
 * calls, so whether a call consumes a token before it returns decides what its caller sees next.
 * Precedence is settled while reading, by moving the latest operand into a new section when a
 * tighter operator follows it. Finished formulas are kept by text, and callers get references to
 * the kept ones.
 */
#include "framework/data/formula/formula_parser.h"

#include <cctype>
#include <unordered_map>

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "framework/core/runtime/super_log.h"

namespace Lumora {

namespace {

// An empty text counts as blank. The cast matters because isspace is undefined for negative
// values, which a plain char can hold.
bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Bytes from 0x80 up make the non-ASCII characters in UTF-8, so names in other scripts stay in one
// piece.
bool IsWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }
// True for a plain "(" as well as for "max(", so both count alike when bracket depth is tracked.
bool IsOpener(const std::string& token) { return !token.empty() && token.back() == '('; }

bool IsSign(FormulaOperator op) {
  return op == FormulaOperator::Add || op == FormulaOperator::Subtract;
}
// A signed term ends before the next operator that binds no tighter than * and /, so that
// 8/-2*4 divides by -2 only, while -2^2 still takes the sign last.
int SignPrecedence() { return FormulaOperatorUtils::GetPrecedence(FormulaOperator::Mult); }

// Whether the text is the start of a number up to its exponent letter, as in 1e or 2.5E.
bool IsMantissaWithExponent(std::string_view text) {
  // Something must stand before the letter: a variable named e followed by -1 remains a
  // subtraction.
  if (text.size() < 2 || (text.back() != 'e' && text.back() != 'E')) return false;
  text.remove_suffix(1);
  // A digit is required and other characters are refused, so 1e-5 is one number while x1e-5 splits
  // at its minus.
  bool digits = false, point = false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// Tells an operator that has a left operand from one that follows another operator or opens its
// section.
bool LastIsValue(const std::vector<std::unique_ptr<AFormulaPiece>>& p) {
  return !p.empty() && p.back()->IsValue();
}

}  // namespace

std::unique_ptr<AFormulaPiece> FormulaParser::_DoCreatePiece(const std::string& token) {
  if (IsBlank(token)) return nullptr;
  if (FormulaFunctionUtils::IsFunctionFormat(token)) {
    // An unknown name still makes a function section; it then holds the FormulaFunction(-1) that
    // GetFunction writes before it searches.
    FormulaFunction func;
    FormulaFunctionUtils::GetFunction(token, func);
    return std::make_unique<FormulaSectionFunction>(func);
  }
  FormulaOperator op;
  if (FormulaOperatorUtils::GetOperator(token, op))
    return std::make_unique<FormulaPieceOperator>(op);
  // Tried after the operators, so a lone "-" never gets here, and before the fallback, so that
  // what reads as a number does not become a variable.
  if (auto number = Engine::TryParseDouble(token, Engine::CultureInfo::Invariant(),
                                           Engine::NumberStyles::Float)) {
    return std::make_unique<FormulaPieceNumber>(*number);
  }
  return std::make_unique<FormulaPieceString>(token);
}

std::unique_ptr<AFormulaPiece> FormulaParser::CreatePiece(FormulaSection* parent,
                                                          const std::string& token) {
  std::unique_ptr<AFormulaPiece> piece = _DoCreatePiece(token);
  if (piece) piece->Parent = parent;
  return piece;
}

FormulaParser::PieceList FormulaParser::TakePiecesList() {
  if (TempPiecesLists.empty()) return {};
  PieceList list = std::move(TempPiecesLists.back());
  TempPiecesLists.pop_back();
  return list;
}

// clear drops the pointers but keeps the list's buffer, which the next split of a section can then
// reuse.
void FormulaParser::ReturnPiecesList(PieceList list) {
  list.clear();
  TempPiecesLists.push_back(std::move(list));
}

// Calls itself for a bracket, a function or the right operand of a tighter operator. The same
// cursor serves all levels, so on return the caller goes on at the first token the inner section
// did not consume. Equal or falling precedence stays flat: 2*3+4 gives one section of five pieces.
void FormulaParser::_DoSectionRecursive(FormulaSection& section, SectionKind kind,
                                        int openPrecedence, int level) {
  if (level > MaxDepth) {
    throw FormulaParseError("FormulaParser: the formula nests deeper than " +
                            std::to_string(MaxDepth) + " levels");
  }
  auto& pieces = section.pieces;
  // Running out of tokens ends any kind of section, so an unclosed bracket such as (1+2 is read as
  // if it were closed at the end.
  while (SplitIndex < SplitCount) {
    const std::string& token = Splits[SplitIndex];
    if (token == Comma) {
      ++SplitIndex;
      continue;
    }
    if (token == BracketClose) {
      // The bracket is left unconsumed, because the section around this one needs it for its own
      // end. In (1+2*3)+4 the section of 2*3 returns here and the bracket section then consumes
      // the ")".
      if (kind == SectionKind::Implicit) return;
      ++SplitIndex;
      if (kind == SectionKind::Main) SplitIndex = SplitCount;  // the rest is ignored
      return;
    }
    if (token == BracketOpen) {
      ++SplitIndex;
      OpenSection(section, SectionKind::Bracket, 0, level, nullptr);
      continue;
    }
    FormulaOperator op;
    if (FormulaOperatorUtils::GetOperator(token, op)) {
      const int precedence = FormulaOperatorUtils::GetPrecedence(op);
      // Not takes one operand and has no left side, so it opens a section of its own at once. Its
      // high precedence ends that section before the next operator: !a&b reads as (!a)&b.
      if (op == FormulaOperator::Not) {
        ++SplitIndex;
        OpenSection(section, SectionKind::Implicit, precedence, level,
                    std::make_unique<FormulaPieceOperator>(op));
        continue;
      }
      // The operator is not consumed, so each section on the way out tests it again: in 1+2*3^4-5
      // the minus ends the section of ^, then that of *, and is appended to the main one. Without
      // the LastIsValue test, the second minus of 8/--2 would end the section of the first before
      // its operand came.
      if (kind == SectionKind::Implicit && LastIsValue(pieces) && precedence <= openPrecedence) {
        return;
      }
      ++SplitIndex;
      if (IsSign(op) && !pieces.empty() && !LastIsValue(pieces)) {
        // A sign straight after another operator: it and the term after it are that
        // operator's right operand, as a sign at the start of a section is for the section.
        OpenSection(section, SectionKind::Implicit, SignPrecedence(), level,
                    std::make_unique<FormulaPieceOperator>(op));
        continue;
      }
      // The rightmost operator that binds less tightly takes everything after it as its right
      // operand, which then continues in a section of its own.
      std::size_t m = pieces.size();
      // Without a value at the end there is no operand to move, as for a sign that opens a
      // section; m then stays at the size and the operator is simply appended.
      if (LastIsValue(pieces)) {
        for (std::size_t i = pieces.size(); i-- > 0;) {
          // The cast relies on operators being the only pieces whose IsValue is false.
          if (!pieces[i]->IsValue() &&
              FormulaOperatorUtils::GetPrecedence(
                  static_cast<FormulaPieceOperator&>(*pieces[i]).Operator()) < precedence) {
            m = i;
            break;
          }
        }
      }
      if (m == pieces.size()) {
        section.Append(std::make_unique<FormulaPieceOperator>(op));
        continue;
      }
      // In 1+2*3 the "*" finds "+" at m = 1: the 2 moves into a new section, the "*" follows it
      // there, and the recursive call adds the 3. The outer section ends as 1, +, (2*3).
      PieceList moved = TakePiecesList();
      for (std::size_t i = m + 1; i < pieces.size(); ++i) moved.push_back(std::move(pieces[i]));
      // Drops the slots whose pointers were moved out, which would otherwise stay behind as null
      // pieces.
      pieces.resize(m + 1);
      auto sub = std::make_unique<FormulaSection>();
      for (auto& piece : moved) sub->Append(std::move(piece));
      // Returned before the recursion, so that deeper splits can use the same buffer.
      ReturnPiecesList(std::move(moved));
      sub->Append(std::make_unique<FormulaPieceOperator>(op));
      // Taken before the move. The section lives on the heap, so the reference holds while the
      // parent's list grows.
      FormulaSection& child = *sub;
      section.Append(std::move(sub));
      _DoSectionRecursive(child, SectionKind::Implicit, precedence, level + 1);
      continue;
    }
    ++SplitIndex;
    std::unique_ptr<AFormulaPiece> piece = CreatePiece(&section, token);
    if (!piece) continue;
    if (auto* function = dynamic_cast<FormulaSectionFunction*>(piece.get())) {
      section.Append(std::move(piece));
      // The opener token carries its own "(", so the arguments are read as a bracket's contents
      // and the matching ")" ends them.
      _DoSectionRecursive(*function, SectionKind::Bracket, 0, level + 1);
      continue;
    }
    section.Append(std::move(piece));
  }
}

void FormulaParser::OpenSection(FormulaSection& section, SectionKind kind, int precedence,
                                int level, std::unique_ptr<AFormulaPiece> first) {
  auto sub = std::make_unique<FormulaSection>();
  if (first) sub->Append(std::move(first));
  FormulaSection& child = *sub;
  section.Append(std::move(sub));
  _DoSectionRecursive(child, kind, precedence, level + 1);
}

// Delimiters become tokens of their own and whatever lies between two of them becomes one token:
// 2.5*max(a,1) gives 2.5, *, max(, a, the comma, 1 and ).
void FormulaParser::Tokenize(std::string_view text, std::vector<std::string>& tokens) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    // Spaces go first, even inside a number or name: "1 2" reads as 12, and "max (" as the opener
    // "max(".
    if (c != ' ') plain += c;
  }
  std::size_t pending = 0;  // where the text between delimiters starts
  auto flush = [&](std::size_t end) {
    // Adjacent delimiters, as in ")*", leave nothing between them and must not give an empty
    // token.
    if (end > pending) {
      std::string_view piece(plain.data() + pending, end - pending);
      if (!IsBlank(piece)) tokens.emplace_back(piece);
    }
  };
  const std::size_t n = plain.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = plain[i];
    std::size_t length = 0;
    if ((c == '+' || c == '-') && i + 1 < n &&
        std::isdigit(static_cast<unsigned char>(plain[i + 1])) &&
        IsMantissaWithExponent(std::string_view(plain).substr(pending, i - pending))) {
      ++i;  // the sign of an exponent, as in 1e-5, stays in its number
      continue;
    }
    if (c == ',' || c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '!' ||
        c == '&' || c == '|') {
      length = 1;
    } else {
      // j stops at the end of the word characters. With "(" right after them the word and the
      // bracket form one token; at a bare "(" the word is empty and the length is 1.
      std::size_t j = i;
      while (j < n && IsWordByte(static_cast<unsigned char>(plain[j]))) ++j;
      if (j < n && plain[j] == '(') {
        length = j - i + 1;
      } else if (j > i) {
        i = j;  // no later start inside the same run of word characters can reach a "(" either
        continue;
      } else if (c == ')' || c == '#') {
        length = 1;
      } else if (c == '<' || c == '>' || c == '=') {
        // At most two characters are taken, so === gives == and then =.
        length = i + 1 < n && (plain[i + 1] == '<' || plain[i + 1] == '>' || plain[i + 1] == '=')
                     ? 2
                     : 1;
      }
    }
    // A character that delimits nothing, such as a decimal point, stays in the pending text; that
    // keeps 2.5 whole.
    if (length == 0) {
      ++i;
      continue;
    }
    flush(i);
    tokens.emplace_back(plain, i, length);
    i += length;
    pending = i;
  }
  flush(n);
}

const std::string& FormulaParser::GetRegexPattern() {
  // A comma; one of + - * / ^ ! & |; word characters followed by "("; ")"; "#"; one or two of
  // < > =. The tokenizer applies these alternatives in this order at each place.
  if (RegexPattern.empty()) {
    for (const char* part : {"(", R"(\,)", "|", R"([\+\-\*\/\^\!\&\|])", "|", R"(\w*\(|\))", "|",
                             "[#]|[<>=]{1,2}", ")"}) {
      RegexPattern += part;
    }
  }
  return RegexPattern;
}

// The range tests come first and guard the indexing, so a place outside the list gives false.
bool FormulaParser::AreBrackets(const std::vector<std::string>& tokens, int open, int close) {
  const int count = int(tokens.size());
  return open >= 0 && close >= 0 && open < count && close < count && tokens[open] == BracketOpen &&
         tokens[close] == BracketClose;
}

namespace {

// The index of the ")" that closes the opener at `open`, or the token count when none does.
std::size_t Closing(const std::vector<std::string>& tokens, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open + 1; i < tokens.size(); ++i) {
    if (IsOpener(tokens[i])) {
      ++depth;
    } else if (tokens[i] == FormulaParser::BracketClose) {
      if (depth == 0) return i;
      --depth;
    }
  }
  return tokens.size();
}

void Bracketed(const std::vector<std::string>& in, std::size_t begin, std::size_t end,
               std::vector<std::string>& out, int level, bool topLevel);

// One argument, wrapped unless it is a single bracketed group.
void Argument(const std::vector<std::string>& in, std::size_t begin, std::size_t end,
              std::vector<std::string>& out, int level) {
  // Looking for a "(" in front and a ")" at the end would not do: (1)+(2) has both, but its first
  // bracket closes earlier, so it still gets wrapped. An empty argument becomes "()" and keeps its
  // place in the list.
  const bool group =
      end > begin && in[begin] == FormulaParser::BracketOpen && Closing(in, begin) == end - 1;
  if (!group) out.emplace_back(FormulaParser::BracketOpen);
  Bracketed(in, begin, end, out, level, false);
  if (!group) out.emplace_back(FormulaParser::BracketClose);
}

// Copies the tokens from begin up to end into out and handles the contents of each opener by
// recursion. For max(1,2) it writes max( ( 1 ) , ( 2 ) ).
void Bracketed(const std::vector<std::string>& in, std::size_t begin, std::size_t end,
               std::vector<std::string>& out, int level, bool topLevel) {
  if (level > FormulaParser::MaxDepth) {
    throw FormulaParseError("FormulaParser: the formula nests deeper than " +
                            std::to_string(FormulaParser::MaxDepth) + " levels");
  }
  for (std::size_t i = begin; i < end; ++i) {
    const std::string& token = in[i];
    if (topLevel && token == FormulaParser::Comma) {
      throw FormulaParseError("FormulaParser: a comma outside any bracket");
    }
    out.push_back(token);
    if (!IsOpener(token)) continue;
    // Closing searches the whole token list and may answer with a place beyond this range, for
    // instance when the opener is never closed.
    const std::size_t close = std::min(Closing(in, i), end);
    // The commas that separate this opener's own arguments.
    std::vector<std::size_t> commas;
    int depth = 0;
    for (std::size_t j = i + 1; j < close; ++j) {
      if (IsOpener(in[j])) {
        ++depth;
      } else if (in[j] == FormulaParser::BracketClose) {
        --depth;
      } else if (depth == 0 && in[j] == FormulaParser::Comma) {
        commas.push_back(j);
      }
    }
    FormulaFunction func;
    // Max(1+2) has no comma but is still wrapped, so that its one argument is one section and not
    // three pieces. A plain "(" names no function and needs a comma to count as a list, and empty
    // brackets get no argument.
    const bool list =
        !commas.empty() || (FormulaFunctionUtils::GetFunction(token, func) &&
                            FormulaFunctionUtils::IsMultiParams(func) && close > i + 1);
    if (list) {
      std::size_t start = i + 1;
      for (std::size_t comma : commas) {
        Argument(in, start, comma, out, level + 1);
        out.emplace_back(FormulaParser::Comma);
        start = comma + 1;
      }
      Argument(in, start, close, out, level + 1);
    } else {
      Bracketed(in, i + 1, close, out, level + 1, false);
    }
    if (close < end) out.push_back(in[close]);
    // The contents have been copied already, so the loop goes on behind the closing bracket.
    i = close;
  }
}

}  // namespace

void FormulaParser::ProcessList(std::vector<std::string>& tokens) {
  // A comma that opens or closes the whole token list separates nothing: it is left as it is,
  // and reading passes over it.
  std::size_t begin = 0, end = tokens.size();
  if (end > 0 && tokens[0] == Comma) ++begin;
  // The test against begin keeps a lone comma from being counted both as the first and as the last
  // token.
  if (end > begin && tokens[end - 1] == Comma) --end;
  std::vector<std::string> out;
  out.reserve(tokens.size() + 8);
  if (begin > 0) out.emplace_back(Comma);
  Bracketed(tokens, begin, end, out, 0, true);
  if (end < tokens.size()) out.emplace_back(Comma);
  // The result replaces the tokens only here, so a throw leaves them as they were.
  tokens.swap(out);
}

void FormulaParser::SplitAndProcess(std::string_view text, std::vector<std::string>& tokens) {
  tokens.clear();
  if (IsBlank(text)) return;
  Tokenize(text, tokens);
  ProcessList(tokens);
}

// Sets the cursor and the token list afresh, so a parse that threw leaves nothing behind that
// disturbs the next one.
std::unique_ptr<Formula> FormulaParser::Parse(std::string_view text) {
  auto main = std::make_unique<FormulaSection>();
  SplitIndex = 0;
  SplitAndProcess(text, Splits);
  SplitCount = Splits.size();
  if (SplitCount > 0) _DoSectionRecursive(*main, SectionKind::Main, 0, 0);
  return std::make_unique<Formula>(std::move(main));
}

// The key is the exact text, so "1+2" and "1 + 2" are kept as two formulas. The reference stays
// good while the map grows, because the map holds pointers, and ends with ClearCache.
Formula& FormulaParser::GetCachedFormula(const std::string& text) {
  auto found = _CachedFormulas.find(text);
  if (found != _CachedFormulas.end() && found->second) return *found->second;
  std::unique_ptr<Formula> formula = Parse(text);
  Formula& kept = *formula;
  // Stored only after Parse has returned, so an exception leaves no entry.
  _CachedFormulas[text] = std::move(formula);
  return kept;
}

void FormulaParser::ClearCache() { _CachedFormulas.clear(); }

bool FormulaParser::GetFormulaOperator(std::string_view text, FormulaOperator& op) {
  return FormulaOperatorUtils::GetOperator(text, op);
}

// Compares with the operator's one listed spelling: "==" is not Equal here, though
// GetFormulaOperator accepts it. The null test covers operators outside the table.
bool FormulaParser::IsOp(std::string_view text, FormulaOperator op) {
  const char* opText = FormulaOperatorUtils::GetParseString(op);
  return opText && text == opText;
}

// Walks up the Parent links; a null child gives false, even for a null parent.
bool FormulaParser::IsChildOf(const AFormulaPiece* child, const AFormulaPiece* parent) {
  for (const AFormulaPiece* p = child; p; p = p->Parent) {
    if (p == parent) return true;
  }
  return false;
}

// The result is a shared buffer that the next call overwrites. The tokens 1 + 2 * 3 give -1, 100,
// -1, 101, -1.
const std::vector<int>& FormulaParser::ProcessOperatorsBracketing(
    const std::vector<std::string>& tokens) {
  std::vector<int>& temp = _Temp;
  temp.clear();
  for (const std::string& token : tokens) {
    FormulaOperator op;
    temp.push_back(FormulaOperatorUtils::GetOperator(token, op)
                       ? FormulaOperatorUtils::GetPrecedence(op)
                       : -1);
  }
  return temp;
}

void FormulaParser::LogError(const std::string& message) {
  SuperLog::LogError(message, nullptr, "FormulaParser");
}

}  // namespace Lumora
