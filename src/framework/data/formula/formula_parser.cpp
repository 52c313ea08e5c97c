#include "framework/data/formula/formula_parser.h"

#include <cctype>
#include <unordered_map>

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "framework/core/runtime/super_log.h"

namespace Lumora {

namespace {

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool IsWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }
bool IsOpener(const std::string& token) { return !token.empty() && token.back() == '('; }

std::unordered_map<std::string, std::unique_ptr<Formula>>& Cache() {
  static std::unordered_map<std::string, std::unique_ptr<Formula>> cache;
  return cache;
}

// The parse in progress: the shared token list and its cursor.
struct ParseState {
  std::vector<std::string> Splits;
  std::size_t SplitIndex = 0;
  std::size_t SplitCount = 0;
  std::vector<int> Temp;
};
ParseState& State() {
  static ParseState state;
  return state;
}

enum class SectionKind { Main, Bracket, Implicit };

std::unique_ptr<AFormulaPiece> CreatePiece(const std::string& token) {
  if (IsBlank(token)) return nullptr;
  if (FormulaFunctionUtils::IsFunctionFormat(token)) {
    FormulaFunction func;
    FormulaFunctionUtils::GetFunction(token, func);
    return std::make_unique<FormulaSectionFunction>(func);
  }
  FormulaOperator op;
  if (FormulaOperatorUtils::GetOperator(token, op))
    return std::make_unique<FormulaPieceOperator>(op);
  // Numbers are written with a decimal point whatever the device's culture.
  if (auto number = Engine::TryParseDouble(token, Engine::CultureInfo::Invariant(),
                                           Engine::NumberStyles::Float)) {
    return std::make_unique<FormulaPieceNumber>(*number);
  }
  return std::make_unique<FormulaPieceString>(token);
}

bool LastIsValue(const FormulaSection& section,
                 const std::vector<std::unique_ptr<AFormulaPiece>>& p) {
  (void)section;
  return !p.empty() && p.back()->IsValue();
}

}  // namespace

class FormulaSectionBuilder {
 public:
  explicit FormulaSectionBuilder(ParseState& state) : s(state) {}

  // Reads tokens into `section` until the tokens run out or the section ends: a bracket or a
  // function at its own ")", an implicit section before the first operator that binds no
  // tighter than the one that opened it (or before a ")", which belongs to the bracket around).
  void Fill(FormulaSection& section, SectionKind kind, int openPrecedence, int level) {
    if (level > FormulaParser::MaxDepth) {
      throw FormulaParseError("FormulaParser: the formula nests deeper than " +
                              std::to_string(FormulaParser::MaxDepth) + " levels");
    }
    auto& pieces = section.pieces;
    while (s.SplitIndex < s.SplitCount) {
      const std::string& token = s.Splits[s.SplitIndex];
      if (token == FormulaParser::Comma) {
        ++s.SplitIndex;
        continue;
      }
      if (token == FormulaParser::BracketClose) {
        if (kind == SectionKind::Implicit) return;
        ++s.SplitIndex;
        if (kind == SectionKind::Main) s.SplitIndex = s.SplitCount;  // the rest is ignored
        return;
      }
      if (token == FormulaParser::BracketOpen) {
        ++s.SplitIndex;
        Open(section, SectionKind::Bracket, 0, level, nullptr);
        continue;
      }
      FormulaOperator op;
      if (FormulaOperatorUtils::GetOperator(token, op)) {
        const int precedence = FormulaOperatorUtils::GetPrecedence(op);
        if (op == FormulaOperator::Not) {
          ++s.SplitIndex;
          Open(section, SectionKind::Implicit, precedence, level,
               std::make_unique<FormulaPieceOperator>(op));
          continue;
        }
        if (kind == SectionKind::Implicit && LastIsValue(section, pieces) &&
            precedence <= openPrecedence) {
          return;
        }
        ++s.SplitIndex;
        // The rightmost operator that binds less tightly takes everything after it as its
        // right operand, which then continues in a section of its own.
        std::size_t m = pieces.size();
        if (LastIsValue(section, pieces)) {
          for (std::size_t i = pieces.size(); i-- > 0;) {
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
        auto sub = std::make_unique<FormulaSection>();
        for (std::size_t i = m + 1; i < pieces.size(); ++i) sub->Append(std::move(pieces[i]));
        pieces.resize(m + 1);
        sub->Append(std::make_unique<FormulaPieceOperator>(op));
        FormulaSection& child = *sub;
        section.Append(std::move(sub));
        Fill(child, SectionKind::Implicit, precedence, level + 1);
        continue;
      }
      ++s.SplitIndex;
      std::unique_ptr<AFormulaPiece> piece = CreatePiece(token);
      if (!piece) continue;
      if (auto* function = dynamic_cast<FormulaSectionFunction*>(piece.get())) {
        section.Append(std::move(piece));
        Fill(*function, SectionKind::Bracket, 0, level + 1);
        continue;
      }
      section.Append(std::move(piece));
    }
  }

 private:
  void Open(FormulaSection& section, SectionKind kind, int precedence, int level,
            std::unique_ptr<AFormulaPiece> first) {
    auto sub = std::make_unique<FormulaSection>();
    if (first) sub->Append(std::move(first));
    FormulaSection& child = *sub;
    section.Append(std::move(sub));
    Fill(child, kind, precedence, level + 1);
  }

  ParseState& s;
};

void FormulaParser::Tokenize(std::string_view text, std::vector<std::string>& tokens) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c != ' ') plain += c;
  }
  std::size_t pending = 0;  // where the text between delimiters starts
  auto flush = [&](std::size_t end) {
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
    if (c == ',' || c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '!' ||
        c == '&' || c == '|') {
      length = 1;
    } else {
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
        length = i + 1 < n && (plain[i + 1] == '<' || plain[i + 1] == '>' || plain[i + 1] == '=')
                     ? 2
                     : 1;
      }
    }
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

std::string FormulaParser::GetRegexPattern() {
  static const std::string pattern = std::string("(") + "\\," + "|" + "[\\+\\-\\*\\/\\^\\!\\&\\|]" +
                                     "|" + "\\w*\\(|\\)" + "|" + "[#]|[<>=]{1,2}" + ")";
  return pattern;
}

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
  const bool group =
      end > begin && in[begin] == FormulaParser::BracketOpen && Closing(in, begin) == end - 1;
  if (!group) out.emplace_back(FormulaParser::BracketOpen);
  Bracketed(in, begin, end, out, level, false);
  if (!group) out.emplace_back(FormulaParser::BracketClose);
}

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
    i = close;
  }
}

}  // namespace

void FormulaParser::ProcessList(std::vector<std::string>& tokens) {
  std::vector<std::string> out;
  out.reserve(tokens.size() + 8);
  Bracketed(tokens, 0, tokens.size(), out, 0, true);
  tokens.swap(out);
}

void FormulaParser::SplitAndProcess(std::string_view text, std::vector<std::string>& tokens) {
  tokens.clear();
  if (IsBlank(text)) return;
  Tokenize(text, tokens);
  ProcessList(tokens);
}

std::unique_ptr<Formula> FormulaParser::Parse(std::string_view text) {
  ParseState& s = State();
  auto main = std::make_unique<FormulaSection>();
  s.SplitIndex = 0;
  SplitAndProcess(text, s.Splits);
  s.SplitCount = s.Splits.size();
  if (s.SplitCount > 0) FormulaSectionBuilder(s).Fill(*main, SectionKind::Main, 0, 0);
  return std::make_unique<Formula>(std::move(main));
}

Formula& FormulaParser::GetCachedFormula(const std::string& text) {
  auto& cache = Cache();
  auto found = cache.find(text);
  if (found != cache.end() && found->second) return *found->second;
  std::unique_ptr<Formula> formula = Parse(text);
  Formula& kept = *formula;
  cache[text] = std::move(formula);
  return kept;
}

void FormulaParser::ClearCache() { Cache().clear(); }

bool FormulaParser::GetFormulaOperator(std::string_view text, FormulaOperator& op) {
  return FormulaOperatorUtils::GetOperator(text, op);
}

bool FormulaParser::IsOp(std::string_view text, FormulaOperator op) {
  const char* opText = FormulaOperatorUtils::GetParseString(op);
  return opText && text == opText;
}

bool FormulaParser::IsChildOf(const AFormulaPiece* child, const AFormulaPiece* parent) {
  for (const AFormulaPiece* p = child; p; p = p->Parent) {
    if (p == parent) return true;
  }
  return false;
}

const std::vector<int>& FormulaParser::ProcessOperatorsBracketing(
    const std::vector<std::string>& tokens) {
  std::vector<int>& temp = State().Temp;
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
