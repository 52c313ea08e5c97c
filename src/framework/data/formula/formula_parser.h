#pragma once
// Turns formula texts into trees, and keeps one tree per distinct text. The text is split into
// tokens (numbers, names, operators, function openers such as "max(", brackets and commas);
// each argument of a comma list becomes a bracketed section; then the tokens are read into
// sections, an operator that binds tighter than the one before it opening a section of its own.
// Parsing is static and single-threaded: a parse must end before the next one starts.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/formula/formula.h"

namespace Lumora {

// A text the parser does not accept: a comma outside every bracket, or nesting so deep that
// reading it would exhaust the stack.
class FormulaParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FormulaParser {
 public:
  static constexpr const char* BracketOpen = "(";
  static constexpr const char* BracketClose = ")";
  static constexpr const char* Comma = ",";
  // Deeper nesting than this is refused.
  static constexpr int MaxDepth = 200;

  // The same formula for the same text on every call; a text that fails to parse throws
  // FormulaParseError and is not kept.
  static Formula& GetCachedFormula(const std::string& text);
  // A new formula; a blank text gives an empty one, of value 0.
  static std::unique_ptr<Formula> Parse(std::string_view text);

  // The tokens of a text with its comma lists bracketed.
  static void SplitAndProcess(std::string_view text, std::vector<std::string>& tokens);
  // The splitting rule the tokenizer follows, written as a regular expression.
  static std::string GetRegexPattern();
  // Wraps each argument of a comma list (and the single argument of a function that takes a
  // list) in brackets, unless it is one bracketed group already. Throws for a top-level comma.
  static void ProcessList(std::vector<std::string>& tokens);
  // Whether the tokens at the two places are "(" and ")" (not necessarily a pair).
  static bool AreBrackets(const std::vector<std::string>& tokens, int open, int close);

  static bool GetFormulaOperator(std::string_view text, FormulaOperator& op);
  static bool IsOp(std::string_view text, FormulaOperator op);
  // True when parent is child itself or one of the sections around it.
  static bool IsChildOf(const AFormulaPiece* child, const AFormulaPiece* parent);
  // Each token's precedence, -1 for a token that is no operator.
  static const std::vector<int>& ProcessOperatorsBracketing(const std::vector<std::string>& tokens);
  static void LogError(const std::string& message);

  // Forgets every kept formula (for tests).
  static void ClearCache();

 private:
  static void Tokenize(std::string_view text, std::vector<std::string>& tokens);
};

}  // namespace Lumora
