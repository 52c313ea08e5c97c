/*
 * Checks conversion between numbers and text by comparing results with literal strings under the
 * en-US, vi-VN and invariant cultures. Rows of value, format and expected text go through one
 * helper to ToString, while the composite tests feed whole templates to Format. The parse tests
 * run the other way and close the loop by reading back text that ToString has just written. One
 * test replaces the current culture to see what calls without a culture argument use.
 */
#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/base/random.h"

namespace {

using Engine::CultureInfo;
using Engine::Format;
using Engine::FormatError;
using Engine::NumberStyles;
using Engine::ToString;

const CultureInfo& En() { return CultureInfo::Get("en-US"); }
const CultureInfo& Vi() { return CultureInfo::Get("vi-VN"); }
const CultureInfo& Inv() { return CultureInfo::Invariant(); }

// The value is a FormatArg so that one table can mix integers, floats, booleans and text. Its C++
// type counts too: -1 as an int and as an int8_t print differently in hex.
struct Case {
  Engine::FormatArg value;
  const char* format;
  const char* expected;
};

void ExpectAll(const CultureInfo& culture, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // A failed check reports this line for each row alike, so the message adds the format and
    // culture to tell which row it was.
    EXPECT_EQ(ToString(c.value, c.format, culture), c.expected)
        << "format \"" << c.format << "\" under \"" << culture.Name() << "\"";
  }
}

// A 0 in the format forces a digit and a # drops one that carries nothing, so 12 under "000" is
// "012" and 0.5 under "#.##" is ".5". Each comma just before the point, or at the end when there
// is no point, divides by 1000: 1500000 under "#,##0,," becomes 1.5, which rounds to "2".
TEST(NumberText, CustomFormatsRoundHalfAwayFromZero) {
  ExpectAll(En(), {
                      {1.5, "0.##", "1.5"},
                      {1500.0, "0.##", "1500"},
                      {-1.5, "0.##", "-1.5"},
                      {-1500.0, "0.##", "-1500"},
                      {0.0, "0.##", "0"},
                      {1.005, "0.00", "1.01"},  // 15 significant digits first: 1.00500000000000
                      {2.5, "0", "3"},
                      {-2.5, "0", "-3"},
                      {0.125f, "0.00", "0.13"},
                      {-0.001, "0.##", "0"},  // rounds to zero: no minus sign
                      {0.5, "#.##", ".5"},
                      {0.0, "#.##", ""},
                      {1234567, "#,##0", "1,234,567"},
                      {1234567.891, "#,##0.00", "1,234,567.89"},
                      {12, "000", "012"},
                      {1.5, "00.000", "01.500"},
                      {0.256, "0%", "26%"},
                      {0.2567, "0.0%", "25.7%"},
                      {1500000, "#,##0,,", "2"},
                      {1500000, "0,,.0M", "1.5M"},
                      {1500000, "0.0,,", "1500000.0"},  // scaling commas stand before the point
                      {12345.678, "0.00E+00", "1.23E+04"},
                      {0.00012, "0.0e0", "1.2e-4"},
                      {5, "'#'0\\%", "#5%"},
                      {5, "\"n=\"0", "n=5"},
                      {1.5, ".00", "1.50"},
                  });
}

// The sections are positive, negative and zero, and the choice is made on the rounded value. A
// negative section receives the magnitude and supplies its own sign, so -5 under "(0.0)" gives
// "(5.0)" without a minus. When the first section has to serve a negative number, the minus is
// added: "-5.0".
TEST(NumberText, CustomSectionsPickBySignAndZero) {
  ExpectAll(En(), {
                      {5, "0.0;(0.0);zero", "5.0"},
                      {-5, "0.0;(0.0);zero", "(5.0)"},
                      {0, "0.0;(0.0);zero", "zero"},
                      {0.001, "0.0;(0.0);zero", "zero"},  // rounds to zero, so the zero section
                      {-5, "0.0;", "-5.0"},  // an empty section falls back to the first
                      {-5, "+0;-0", "-5"},
                  });
}

// A letter picks the form and the digits after it the precision; without digits F takes two
// decimals and e six. The letter's case carries over to the output, as in "FF" against "00ff".
// Unlike the custom formats, F2 keeps the minus on a value that rounds to zero. Hex width follows
// the argument's type, so -1 gives two digits as int8_t and sixteen as int64_t. NaN, infinity and
// text ignore the format.
TEST(NumberText, StandardFormats) {
  ExpectAll(En(), {
                      {1234.5678, "F2", "1234.57"},
                      {1234.5, "F", "1234.50"},
                      {2.5, "F0", "3"},
                      {-0.001, "F2", "-0.00"},
                      {1234567.891, "N2", "1,234,567.89"},
                      {-1234567, "N0", "-1,234,567"},
                      {0.256, "P1", "25.6%"},
                      {-0.5, "P0", "-50%"},
                      {-12.5, "C", "-$12.50"},
                      {1234.5, "C0", "$1,235"},
                      {42, "D5", "00042"},
                      {-42, "D5", "-00042"},
                      {12345.678, "E2", "1.23E+004"},
                      {0.0, "E3", "0.000E+000"},
                      {12345.678, "e", "1.234568e+004"},
                      {255, "X", "FF"},
                      {255, "x4", "00ff"},
                      {-1, "X", "FFFFFFFF"},
                      {std::int8_t(-1), "X", "FF"},
                      {std::int64_t(-1), "X", "FFFFFFFFFFFFFFFF"},
                      {0.1 + 0.2, "", "0.30000000000000004"},
                      {0.1 + 0.2, "R", "0.30000000000000004"},
                      {0.1f, "", "0.1"},
                      {1e15, "", "1E+15"},
                      {123456789012345.0, "", "123456789012345"},
                      {0.0001, "G", "0.0001"},
                      {0.00001, "G", "1E-05"},
                      {-60.0, "G", "-60"},
                      {12345.678, "G3", "1.23E+04"},
                      {12345.678, "G7", "12345.68"},
                      {12345, "G", "12345"},
                      {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
                      {-std::numeric_limits<double>::infinity(), "0.##", "-∞"},
                      {true, "", "True"},
                      {"text", "F2", "text"},
                  });
}

// D and X take integers only, so a double is refused even though the letters are valid. Q is no
// known letter for an integer either.
TEST(NumberText, BadFormatsThrow) {
  EXPECT_THROW(ToString(1.5, "D2", En()), FormatError);
  EXPECT_THROW(ToString(1.5, "X", En()), FormatError);
  EXPECT_THROW(ToString(15, "Q", En()), FormatError);
}

// In the format string the comma and the point are roles, not output: "#,##0.0" prints 1500.25 as
// "1.500,3" in vi-VN, where the point groups and the comma marks decimals.
TEST(NumberText, CultureSymbols) {
  ExpectAll(Vi(), {
                      {1.5, "0.##", "1,5"},
                      {1500.0, "0.##", "1500"},
                      {-1234567.891, "N2", "-1.234.567,89"},
                      {1234.5678, "F2", "1234,57"},
                      {1500.25, "#,##0.0", "1.500,3"},
                  });
  // Arabic cultures keep Latin digits.
  EXPECT_EQ(ToString(1234.5, "N1", CultureInfo::Get("ar-SA")), "1,234.5");
  EXPECT_EQ(ToString(1.5, "0.##", CultureInfo::Get("ar")), "1.5");
  // The invariant culture puts a space before the percent sign and spells infinity as a word,
  // where en-US uses the symbol.
  ExpectAll(Inv(), {{0.256, "P1", "25.6 %"},
                    {1234.5, "N1", "1,234.5"},
                    {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"}});
}

// An item is an index, then an optional width, then an optional format. A positive width pads on
// the left, a negative one on the right.
TEST(CompositeFormat, ItemsAlignmentAndBraces) {
  EXPECT_EQ(Format(En(), "{0:F2} and {1,5:0.##}", 3.14159, 1.5), "3.14 and   1.5");
  EXPECT_EQ(Format(En(), "[{0,-6}]|[{0,6}]", "ab"), "[ab    ]|[    ab]");
  // The first two braces become one literal brace and the third opens the item; on the way out the
  // first closing brace ends the item and the next two become a literal.
  EXPECT_EQ(Format(En(), "{{{0}}} {1} {0}", 7, "x"), "{7} x 7");
  EXPECT_EQ(Format(En(), "{0:F2} / {1}", 3.456, 4.0), "3.46 / 4");
  EXPECT_EQ(Format(Vi(), "{0:F2} / {1}", 3.456, 4.5), "3,46 / 4,5");
  // Alignment counts letters, not bytes.
  EXPECT_EQ(Format(Vi(), "[{0,5}]", "đồng"), "[ đồng]");
  // A uint8_t must print as a number and a char as a letter, and a null argument adds nothing.
  EXPECT_EQ(Format(En(), "{0}{1}{2}", std::uint8_t(200), 'c', nullptr), "200c");
  EXPECT_EQ(Format(En(), "no items"), "no items");
  // A format built by formatting: braces escape on the first pass, items work on the second.
  std::string built = Format(Inv(), "{{0:f{0}}} - {{1:f{0}}}", 2);
  EXPECT_EQ(built, "{0:f2} - {1:f2}");
  EXPECT_EQ(Format(Inv(), built, 1.5, 3), "1.50 - 3.00");
  // Zeros set a minimum width, so 100 is not cut to two digits.
  EXPECT_EQ(Format(Inv(), "{0:00}:{1:00}:{2:00}", 100, 0, 5), "100:00:05");
}

// The first check needs a current culture that writes a decimal point, so it has to run before
// SetCurrent.
TEST(CompositeFormat, UsesTheCurrentCultureByDefault) {
  EXPECT_EQ(Format("{0}", 1.5), "1.5");
  CultureInfo::SetCurrent("vi-VN");
  EXPECT_EQ(Format("{0}", 1.5), "1,5");
  EXPECT_EQ(ToString(1.5), "1,5");
}

// Each template gets one argument, so "{1}" is well formed but points past the end. The others
// break the syntax: an unclosed or stray brace, a missing width, or a space before the index.
TEST(CompositeFormat, MalformedItemsThrow) {
  for (const char* bad : {"{", "{0", "{x}", "}", "{0,}", "{0:F2", "{1}", "a { 0}"}) {
    EXPECT_THROW(Format(En(), bad, 1), FormatError) << bad;
  }
}

// By default only outer spaces and a leading sign are accepted; grouping, parentheses, a trailing
// sign and hex each have to be asked for through the styles.
TEST(NumberParse, IntegersUnderStyles) {
  EXPECT_EQ(Engine::ParseInt(" -42 ", En()), -42);
  EXPECT_EQ(Engine::ParseInt("+7", En()), 7);
  EXPECT_EQ(Engine::ParseInt("1,234", En(), NumberStyles::Number), 1234);
  EXPECT_EQ(Engine::ParseInt("1.234", Vi(), NumberStyles::Number), 1234);
  EXPECT_EQ(Engine::ParseInt("(5)", En(), NumberStyles::Integer | NumberStyles::AllowParentheses),
            -5);
  EXPECT_EQ(Engine::ParseInt("5-", En(), NumberStyles::Integer | NumberStyles::AllowTrailingSign),
            -5);
  EXPECT_EQ(Engine::ParseInt("ff", En(), NumberStyles::HexNumber), 255);
  // Hex text is read as a bit pattern, so eight Fs fill the int and mean -1 rather than
  // overflowing.
  EXPECT_EQ(Engine::ParseInt("FFFFFFFF", En(), NumberStyles::HexNumber), -1);
  // The magnitude 2147483648 does not fit an int by itself, so the sign must be taken into account
  // before the range check. Without the minus the same digits overflow below.
  EXPECT_EQ(Engine::ParseInt("-2147483648", En()), std::numeric_limits<int>::min());
  EXPECT_EQ(Engine::ParseLong("9223372036854775807", En()),
            std::numeric_limits<std::int64_t>::max());

  EXPECT_THROW(Engine::ParseInt("2147483648", En()), Engine::OverflowError);
  EXPECT_THROW(Engine::ParseInt("1,234", En()), FormatError);  // thousands not allowed by default
  EXPECT_THROW(Engine::ParseInt("", En()), FormatError);
  EXPECT_THROW(Engine::ParseInt("12a", En()), FormatError);
  // The Try forms report failure in their result instead of throwing, both for bad syntax, here a
  // space after the sign, and for a value out of range.
  EXPECT_FALSE(Engine::TryParseInt("- 5", En()));
  EXPECT_FALSE(Engine::TryParseInt("99999999999", En()));
}

// Unlike the integer parsers, these accept group separators by default.
TEST(NumberParse, FloatingPointUnderCultures) {
  EXPECT_DOUBLE_EQ(Engine::ParseDouble("1,234.5", En()), 1234.5);
  EXPECT_DOUBLE_EQ(Engine::ParseDouble("1.234,5", Vi()), 1234.5);
  EXPECT_DOUBLE_EQ(Engine::ParseDouble("-1.5e3", En()), -1500.0);
  EXPECT_DOUBLE_EQ(Engine::ParseDouble(".5", En()), 0.5);
  EXPECT_FLOAT_EQ(Engine::ParseFloat("  2,5 ", Vi()), 2.5f);
  EXPECT_TRUE(std::isnan(Engine::ParseDouble("NaN", En())));
  EXPECT_EQ(Engine::ParseDouble("-Infinity", En()), -std::numeric_limits<double>::infinity());
  // A magnitude beyond double becomes infinity, not an OverflowError.
  EXPECT_EQ(Engine::ParseDouble("1e400", En()), std::numeric_limits<double>::infinity());
  // Every double survives its shortest text.
  for (double v : {0.1, 1.0 / 3.0, 1e-300, 123456789.125, -2.5e17}) {
    // The comparison is exact, since a tolerance would hide the loss of a last bit.
    EXPECT_EQ(Engine::ParseDouble(ToString(v, "R", En()), En()), v);
    EXPECT_EQ(Engine::ParseDouble(ToString(v, "R", Vi()), Vi()), v);
  }
  // And so does any bit pattern, float or double, through the shortest and the exponent forms.
  Engine::SystemRandom bits(2024);
  for (int i = 0; i < 2000; ++i) {
    // The three draws overlap at offsets 33, 11 and 0, so together they reach all 64 bits, sign
    // and exponent included.
    std::uint64_t raw = (std::uint64_t(std::uint32_t(bits.Next())) << 33) ^
                        (std::uint64_t(std::uint32_t(bits.Next())) << 11) ^
                        std::uint32_t(bits.Next());
    double d = std::bit_cast<double>(raw);
    float f = std::bit_cast<float>(std::uint32_t(raw));
    // Random bits can form a NaN, which never equals itself and would fail the comparison.
    if (std::isfinite(d)) {
      ASSERT_EQ(Engine::ParseDouble(ToString(d, "R", Vi()), Vi()), d) << ToString(d, "R", Vi());
      // E16 writes 17 significant digits, enough to identify any double.
      ASSERT_EQ(Engine::ParseDouble(ToString(d, "E16", En()), En()), d);
    }
    if (std::isfinite(f)) {
      ASSERT_EQ(Engine::ParseFloat(ToString(f, "", En()), En()), f) << ToString(f, "", En());
    }
  }
  EXPECT_EQ(ToString(1e21, "F2", En()), "1000000000000000000000.00");
  EXPECT_EQ(ToString(std::numeric_limits<double>::max(), "", En()), "1.7976931348623157E+308");
  EXPECT_EQ(ToString(std::numeric_limits<double>::denorm_min(), "R", En()), "5E-324");
  // The point is a group separator in vi-VN and the Float style allows no grouping, so this throws
  // instead of reading 15.
  EXPECT_THROW(Engine::ParseDouble("1.5", Vi(), NumberStyles::Float), FormatError);
  EXPECT_THROW(Engine::ParseDouble("1,,5", En()), FormatError);
  EXPECT_FALSE(Engine::TryParseDouble("e5", En()));
}

// Case and outer spaces do not matter, but other words for yes are refused.
TEST(NumberParse, Booleans) {
  EXPECT_TRUE(Engine::ParseBool(" TRUE "));
  EXPECT_FALSE(Engine::ParseBool("false"));
  EXPECT_THROW(Engine::ParseBool("yes"), FormatError);
}

}  // namespace
