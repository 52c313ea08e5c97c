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
#include <unordered_map>
#include <vector>

#include "framework/data/formula/formula.h"

namespace Lumora {

// A text the parser does not accept: a comma outside every bracket (other than one that opens or
// closes the whole text), or nesting so deep that reading it would exhaust the stack.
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
  // The splitting rule the tokenizer follows, written as a regular expression. The tokenizer
  // also keeps the sign of an exponent in its number (1e-5), which the expression splits.
  static const std::string& GetRegexPattern();
  // Wraps each argument of a comma list (and the single argument of a function that takes a
  // list) in brackets, unless it is one bracketed group already. Throws for a comma outside
  // every bracket, unless it is the first or the last token.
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

  // A piece for one token, its Parent set; null for a blank token.
  static std::unique_ptr<AFormulaPiece> CreatePiece(FormulaSection* parent,
                                                    const std::string& token);
  // The kind of piece a token makes: a function section, an operator, a number (written with a
  // decimal point in every culture) or else a variable.
  static std::unique_ptr<AFormulaPiece> _DoCreatePiece(const std::string& token);

  // Forgets every kept formula (for tests).
  static void ClearCache();

 private:
  using PieceList = std::vector<std::unique_ptr<AFormulaPiece>>;
  // Main: the whole text, which a surplus ")" ends. Bracket: a "(" or a function opener, which
  // ends at its own ")". Implicit: the right operand of an operator that binds tighter than the
  // one before it, which ends before the first operator that binds no tighter than its own, or
  // before a ")" (which belongs to the bracket around it).
  enum class SectionKind { Main, Bracket, Implicit };

  static void Tokenize(std::string_view text, std::vector<std::string>& tokens);
  // Reads tokens into `section` from the shared cursor until they run out or the section ends.
  static void _DoSectionRecursive(FormulaSection& section, SectionKind kind, int openPrecedence,
                                  int level);
  static void OpenSection(FormulaSection& section, SectionKind kind, int precedence, int level,
                          std::unique_ptr<AFormulaPiece> first);
  static PieceList TakePiecesList();
  static void ReturnPiecesList(PieceList list);

  // One formula per exact text; never cleared while the game runs.
  static inline std::unordered_map<std::string, std::unique_ptr<Formula>> _CachedFormulas;
  static inline std::string RegexPattern;  // made on first use
  // The parse in progress: its tokens and the cursor over them.
  static inline std::vector<std::string> Splits;
  static inline std::size_t SplitIndex = 0;
  static inline std::size_t SplitCount = 0;
  // Empty piece lists, the most recently returned handed out first.
  static inline std::vector<PieceList> TempPiecesLists;
  static inline std::vector<int> _Temp;
};

}  // namespace Lumora
