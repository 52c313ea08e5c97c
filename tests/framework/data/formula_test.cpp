/*
 * Follows formulas from text to tokens to a parsed tree to a number. Tokens and Eval are the two
 * ways in: one shows how text is split and bracketed, the other parses and evaluates it with named
 * variables. Tables of cases fix the grammar, including what malformed text yields, and other
 * tests cover the cache, re-entry and culture. Two checks rely on an independent answer: a
 * regular-expression split for the tokens and muParser for random formulas.
 */
#include "framework/data/formula/formula_parser.h"

#include <gtest/gtest.h>
#include <muParser.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/culture.h"

namespace Lumora {
namespace {

// A name that is not in vars reads as 0, so a misspelt variable in a case shows up as a wrong
// number and not as an error.
double Eval(const std::string& text, const std::map<std::string, double>& vars = {}) {
  return FormulaParser::Parse(text)->GetValue([&](const std::string& id) {
    auto found = vars.find(id);
    return found == vars.end() ? 0.0 : found->second;
  });
}

// Joined with single spaces so that an expected string shows where each token ends.
std::string Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  FormulaParser::SplitAndProcess(text, tokens);
  std::string joined;
  for (const std::string& t : tokens) joined += (joined.empty() ? "" : " ") + t;
  return joined;
}

TEST(FormulaParserTest, TokensAndCommaLists) {
  // A function name keeps its opening bracket as one token, and each argument gets brackets of its
  // own. That way a+1 is worked out as a whole before max sees it.
  EXPECT_EQ(Tokens("max(a+1,b)"), "max( ( a + 1 ) , ( b ) )");
  EXPECT_EQ(Tokens("max(1,2,3)"), "max( ( 1 ) , ( 2 ) , ( 3 ) )");
  EXPECT_EQ(Tokens("max(min(a,b)+1,c)"), "max( ( min( ( a ) , ( b ) ) + 1 ) , ( c ) )");
  EXPECT_EQ(Tokens("max((3)+(4),5)"), "max( ( ( 3 ) + ( 4 ) ) , ( 5 ) )");
  EXPECT_EQ(Tokens("x <= 1 == y =< 2 # z"), "x <= 1 == y =< 2 # z");
  EXPECT_EQ(Tokens("x<>1"), "x <> 1");
  EXPECT_EQ(Tokens("  "), "");
  EXPECT_EQ(FormulaParser::Parse("max(1,2)")->ToString(), "( max( ( 1 ) ( 2 ) ) )");
  EXPECT_EQ(FormulaParser::Parse("!0")->ToString(), "( ( Not 0 ) )");
  // An unknown function still parses, under a marker name; its argument is kept.
  EXPECT_EQ(FormulaParser::Parse("foo(4)")->ToString(), "( _invalidfunc_( 4 ) )");
}

// The tokenizer splits as its pattern reads: compared with a regular-expression split that keeps
// each delimiter as a token of its own.
TEST(FormulaParserTest, TokensFollowTheSplitPattern) {
  const std::regex pattern(FormulaParser::GetRegexPattern(), std::regex::icase);
  // The same string object is returned on each call, not a fresh copy.
  EXPECT_EQ(&FormulaParser::GetRegexPattern(), &FormulaParser::GetRegexPattern());
  for (const std::string text :
       {"max(a+1,b)", "x<>1 == y =< 2 # z>=3", "!x&y|1^2/3", "cost_1*1e3-ABS(-2)", "1+2)*3",
        "if(a>>b,rand(1,2),yoyo(3,4,5))", "f((1),2)", "a<<<b===c"}) {
    // The expected split works on text without spaces, whereas SplitAndProcess is given the spaces
    // and has to ignore them itself.
    std::string plain;
    for (char c : text) {
      if (c != ' ') plain += c;
    }
    std::vector<std::string> expected;
    std::size_t last = 0;
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), pattern);
         it != std::sregex_iterator(); ++it) {
      const std::size_t at = std::size_t(it->position());
      // Whatever lies between two delimiters is an operand or a name; adjacent delimiters leave
      // nothing to add.
      if (at > last) expected.push_back(plain.substr(last, at - last));
      expected.push_back(it->str());
      last = at + std::size_t(it->length());
    }
    // The text after the last delimiter has no match to end it, so it is added here.
    if (last < plain.size()) expected.push_back(plain.substr(last));
    std::erase_if(expected, [](const std::string& t) { return t.empty(); });
    // Adds the brackets around arguments, as SplitAndProcess does, so that any difference left
    // comes from the splitting.
    FormulaParser::ProcessList(expected);
    std::vector<std::string> actual;
    FormulaParser::SplitAndProcess(text, actual);
    EXPECT_EQ(actual, expected) << text;
  }
}

// Cases worth knowing: ^ groups from the left, so 2^3^2 is 8^2 = 64 and not 2^9. & binds tighter
// than >, so 1 > 0 & 0 is 1 > 0. A missing closing bracket is tolerated, while a stray one ends
// the formula: 1+2)*3 is 3. Halves round to the even neighbour. yoyo(12.5, 10) turns back at 10
// and gives 7.5, where repeat starts over and gives 2.5. An unknown function passes its argument
// through.
TEST(FormulaParserTest, PrecedenceAndBrackets) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"", 0},
               {"1 + 2 * 3", 7},
               {"2*3+1", 7},
               {"1-2*3+4", -1},
               {"(1+2*3)*4", 28},
               {"max(min(5,6)+1,0)", 6},
               {"max((3)+(4),5)", 7},
               {"1 < abs(-3)", 1},
               {"2^3^2", 64},
               {"1+2*3^2+1", 20},
               {"-5 + 3", -2},
               {"2 * (-3)", -6},
               {"(1+2", 3},
               {"1+2)*3", 3},
               {"!0", 1},
               {"!5", 0},
               {"3 > 2", 1},
               {"2 # 2", 0},
               {"1 > 0 & 0", 1},
               {"2 == 2", 1},
               {"round(2.5)", 2},
               {"round(-2.5)", -2},
               {"round(2.6)", 3},
               {"max()", 0},
               {"min()", 0},
               {"all()", 1},
               {"any()", 0},
               {"if(1)", 0},
               {"if(0, 5)", 0},
               {"if(2, 5, 6)", 5},
               {"rand(4)", 4},
               {"randint(3.9)", 3},
               {"repeat(7)", 7},
               {"repeat(12.5, 10)", 2.5},
               {"yoyo(12.5, 10)", 7.5},
               {"foo(4)", 4},
               {"ABS(-2)", 2},
               {"floor(-1.5)+ceil(1.2)", 0},
               {"max(1+2)", 3}};
  for (const Case& c : cases) EXPECT_EQ(Eval(c.text), c.value) << c.text;
  // Division by zero follows floating-point rules and does not throw.
  EXPECT_EQ(Eval("7 / 0"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Eval("!x & y", {{"x", 0}, {"y", 1}}), 1);
  // NaN is not equal to itself, so a = a is 0 here.
  EXPECT_EQ(Eval("a = a", {{"a", NAN}}), 0);
}

// A sign where no operand stands before it (at the start, after "(", a comma or another operator)
// belongs to the term after it, which binds tighter than * and / but not as tight as ^.
TEST(FormulaParserTest, ASignBelongsToTheTermAfterIt) {
  // By that rule 8/-2*4 is (8 / -2) * 4 = -16, since the sign takes only the 2, and 1*-2^2 is 1 *
  // -(2^2) = -4, since the power is worked out before the sign.
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"4*-3", -12}, {"2^-1", 0.5},  {"5--2", 7},      {"x>-1", 1},        {"x*-x", -25},
               {"4*+3", 12},  {"--3", 3},     {"1+-2*3", -5},   {"8/-2*4", -16},    {"1*-2^2", -4},
               {"-2^2", -4},  {"2*-3+1", -5}, {"max(1,-2)", 1}, {"min(-1,-x)", -5}, {"2*(-3)", -6},
               {"!-1", 1},    {"-1|0", -1},   {"3 - - - 1", 2}, {"abs(-x)*-1", -5}, {"x<=-x", 0}};
  for (const Case& c : cases) EXPECT_EQ(Eval(c.text, {{"x", 5}}), c.value) << c.text;
  EXPECT_TRUE(FormulaParser::Parse("4*-3")->MainSection().IsValid());
}

// The sign of an exponent is part of its number, not an operator.
TEST(FormulaParserTest, AnExponentKeepsItsSign) {
  EXPECT_EQ(Tokens("1e-5+x"), "1e-5 + x");
  EXPECT_EQ(Eval("1e-5"), 1e-5);
  EXPECT_EQ(Eval("2*1E+2"), 200);
  EXPECT_EQ(Eval("1.5e2"), 150);
  // The first minus belongs to the exponent and the second subtracts: 0.05 - 1.
  EXPECT_EQ(Eval(".5e-1-1"), 0.05 - 1);
  // A name that merely ends in e, and an e with no digit after its sign, are not exponents.
  EXPECT_EQ(Eval("x2e-1", {{"x2e", 4}}), 3);
  // No digit follows the sign, so 1e is looked up as a name: 7 - 2.
  EXPECT_EQ(Eval("1e-x", {{"x", 2}, {"1e", 7}}), 5);
}

TEST(FormulaParserTest, AFormulaCannotBeEvaluatedAgainFromItsOwnCallback) {
  auto formula = FormulaParser::Parse("x*3+1");
  auto inner = FormulaParser::Parse("y+1");
  // Another formula may be evaluated from the callback.
  EXPECT_EQ(formula->GetValue([&](const std::string&) {
    return inner->GetValue([](const std::string&) { return 9.0; });
  }),
            31);
  EXPECT_THROW(formula->GetValue([&](const std::string&) {
    return formula->GetValue([](const std::string&) { return 2.0; });
  }),
               std::logic_error);
  // The refusal leaves the formula as it was.
  EXPECT_EQ(formula->GetValue([](const std::string&) { return 10.0; }), 31);
}

TEST(FormulaParserTest, VariablesComeFromTheCallbackEachTimeTheyAreRead) {
  auto formula = FormulaParser::Parse("cost * 2");
  std::vector<std::string> asked;
  EXPECT_EQ(formula->GetValue([&](const std::string& id) {
    asked.push_back(id);
    return 21.0;
  }),
            42);
  EXPECT_EQ(asked, std::vector<std::string>{"cost"});
  // Without a callback a variable reads as 0.
  EXPECT_EQ(formula->GetValue(nullptr), 0);
}

TEST(FormulaParserTest, ValidityFollowsTheShapeOfEachSection) {
  EXPECT_TRUE(FormulaParser::Parse("1 + 2")->MainSection().IsValid());
  EXPECT_TRUE(FormulaParser::Parse("-x")->MainSection().IsValid());
  EXPECT_FALSE(FormulaParser::Parse("* 2")->MainSection().IsValid());
  EXPECT_FALSE(FormulaParser::Parse("1 +")->MainSection().IsValid());
  // Invalid, although evaluating an unknown function still gives a number; IsValid is how a caller
  // can tell.
  EXPECT_FALSE(FormulaParser::Parse("foo(1)")->MainSection().IsValid());
  EXPECT_TRUE(FormulaParser::Parse("max()")->MainSection().IsValid());
}

TEST(FormulaParserTest, CachesByExactTextAndRefusesWhatItCannotRead) {
  // Starts from an empty cache, whatever earlier tests have put there.
  FormulaParser::ClearCache();
  Formula& a = FormulaParser::GetCachedFormula("1+1");
  EXPECT_EQ(&a, &FormulaParser::GetCachedFormula("1+1"));
  // The key is the text as written, so spacing alone makes another entry.
  EXPECT_NE(&a, &FormulaParser::GetCachedFormula("1 + 1"));
  // A comma that opens or closes the whole text separates nothing and is read past; any other
  // comma outside a bracket is refused.
  for (const char* text : {"a,b,c", "1,2,", ",,1", "1,,"}) {
    EXPECT_THROW(FormulaParser::GetCachedFormula(text), FormulaParseError) << text;
  }
  // The sign after the skipped comma still counts as a leading sign.
  EXPECT_EQ(FormulaParser::GetCachedFormula(",-1").GetValue(nullptr), -1);
  EXPECT_EQ(FormulaParser::Parse("max(1,2),")->GetValue(nullptr), 2);
  EXPECT_EQ(FormulaParser::Parse(",1,")->GetValue(nullptr), 1);
  // Also inside a bracket that the text leaves open: no empty argument after it.
  EXPECT_EQ(FormulaParser::Parse("min(1,2,")->GetValue(nullptr), 1);
  // Nesting this deep must be refused with a parse error, both for brackets and for a chain of
  // prefix operators.
  std::string brackets(5000, '('), nots(5000, '!');
  brackets.push_back('1');
  nots.push_back('1');
  EXPECT_THROW(FormulaParser::GetCachedFormula(brackets), FormulaParseError);
  EXPECT_THROW(FormulaParser::Parse(nots), FormulaParseError);
}

TEST(FormulaParserTest, NumbersUseADecimalPointInEveryCulture) {
  const std::string previous = Engine::CultureInfo::Current().Name();
  // German writes decimals with a comma; a parser that followed the culture could not read 1.5 as
  // one and a half.
  Engine::CultureInfo::SetCurrent("de-DE");
  EXPECT_EQ(Eval("1.5 * 2"), 3);
  // The current culture outlives the test, so it is put back for the tests that follow.
  Engine::CultureInfo::SetCurrent(previous);
}

// Random formulas over the operators both evaluators share, with variables and signs, compared
// with the reference evaluator.
class RandomFormula {
 public:
  explicit RandomFormula(unsigned seed) : rng_(seed) {}
  std::string Next(int depth = 0) {
    // Beyond depth 3 only a number or a variable can be picked, which ends the recursion.
    const int pick = Pick(depth > 3 ? 2 : 10);
    switch (pick) {
      case 0:
        return Number();
      case 1:
        return std::string(1, "xyz"[Pick(3)]);
      // Three picks out of ten share this branch, so arithmetic is the commonest shape.
      case 2:
      case 3:
      case 4:
        return Next(depth + 1) + " " + Op() + " " + Next(depth + 1);
      case 5:
        return "(" + Next(depth + 1) + ")";
      case 6:
        return "abs(" + Next(depth + 1) + ")";
      case 7:
        return std::string(Pick(2) ? "min(" : "max(") + Next(depth + 1) + "," + Next(depth + 1) +
               (Pick(2) ? "," + Next(depth + 1) : "") + ")";
      case 8:
        // Left without brackets, so the precedence of comparisons against arithmetic is tested
        // too.
        return Next(depth + 1) + " " + Comparison() + " " + Next(depth + 1);
      default: {  // a sign, so also straight after an operator, a bracket or a comma
        std::string term = Next(depth + 1);
        // The reference refuses a sign straight after a sign.
        if (term[0] == '-' || term[0] == '+') term = "(" + term + ")";
        return std::string(Pick(4) ? "-" : "+") + term;
      }
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::string Number() {
    return std::to_string(Pick(20)) + (Pick(2) ? "." + std::to_string(Pick(100)) : "");
  }
  std::string Op() { return std::string(1, "+-*/"[Pick(4)]); }
  std::string Comparison() {
    static const char* ops[] = {"<", ">", "<=", ">=", "=="};
    return ops[Pick(5)];
  }
  std::mt19937 rng_;
};

TEST(FormulaParserTest, RandomFormulasAgreeWithTheReferenceEvaluator) {
  double x = 1.5, y = -2.25, z = 7;
  mu::Parser reference;
  // The reference keeps the addresses of x, y and z, so they must outlive it.
  reference.DefineVar("x", &x);
  reference.DefineVar("y", &y);
  reference.DefineVar("z", &z);
  RandomFormula random(20240611);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = random.Next();
    double expected = 0;
    try {
      reference.SetExpr(text);
      expected = reference.Eval();
    } catch (const mu::Parser::exception_type& e) {
      // A formula the reference refuses is a fault of the generator and fails the test; it is not
      // quietly skipped.
      ADD_FAILURE() << text << ": " << e.GetMsg();
      continue;
    }
    const double actual = Eval(text, {{"x", x}, {"y", y}, {"z", z}});
    // NaN equals nothing and infinity minus infinity is NaN, so neither can go through
    // EXPECT_NEAR. Comparing infinities with EXPECT_EQ checks their sign as well.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual)) << text;
    } else if (std::isinf(expected)) {
      EXPECT_EQ(actual, expected) << text;
    } else {
      // The tolerance is 1e-9 up to a size of 1 and grows with the result beyond that: an expected
      // 1000 allows 1e-6.
      EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << text;
    }
  }
}

}  // namespace
}  // namespace Lumora
