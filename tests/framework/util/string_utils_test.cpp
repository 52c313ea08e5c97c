// String helpers: ordinals, Roman numerals, edit distance and short number text.

#include "framework/util/string_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "framework/util/big_integer_extensions.h"

namespace {

using namespace Lumora;

TEST(StringUtils, OrdinalsAndRomanNumerals) {
  // The suffix depends on the last two digits before the last one: 111 and 112 end in 11 and 12
  // and take "th", while 121 ends in 21 and takes "st". Zero and negative numbers get no suffix.
  const std::pair<int, const char*> ordinals[] = {{0, "0"},       {-1, "-1"},     {1, "1st"},
                                                  {13, "13th"},   {22, "22nd"},   {103, "103rd"},
                                                  {111, "111th"}, {112, "112th"}, {121, "121st"}};
  for (const auto& [i, text] : ordinals) EXPECT_EQ(StringUtils::ToOrdinals(i), text);

  // The accepted range is 0 to 3999, with zero giving empty text. Subtractive pairs count as units
  // of their own: 1994 is M + CM + XC + IV.
  EXPECT_EQ(StringUtils::ToRoman(0), "");
  EXPECT_EQ(StringUtils::ToRoman(4), "IV");
  EXPECT_EQ(StringUtils::ToRoman(1994), "MCMXCIV");
  EXPECT_EQ(StringUtils::ToRoman(3999), "MMMCMXCIX");
  EXPECT_THROW(StringUtils::ToRoman(4000), std::out_of_range);
  EXPECT_THROW(StringUtils::ToRoman(-1), std::out_of_range);
}

// Insertion, deletion and substitution each cost one. "kitten" becomes "sitting" by k to s, e to i
// and an added g; "flaw" becomes "lawn" by dropping f and adding n. Case counts as a difference.
TEST(StringUtils, LevenshteinDistance) {
  struct Case {
    const char* source;
    const char* target;
    int distance;
  };
  const Case cases[] = {
      {"", "abc", 3},
      {"abc", "", 3},
      {"", "", 0},
      {"kitten", "sitting", 3},
      {"a", "A", 1},
      {"flaw", "lawn", 2},
      // Code units, not bytes: an accented letter is one edit, an emoji (a surrogate pair) two,
      // a stray byte one.
      {"caf\u00e9", "cafe", 1},
      {"\u00e9", "\u00e8", 1},
      {"tea\U0001F375", "tea", 2},
      {"\u4e2d\u6587", "\u4e2d", 1},
      {"a\xff", "a", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtils::LevenshteinDistance(c.source, c.target), c.distance)
        << c.source << " / " << c.target;
  }
}

TEST(StringUtils, ShortFormatOfDoublesRoundsAfterDividing) {
  struct Case {
    double d;
    int decimals;
    const char* format;
    const char* text;
  };
  // The unit is picked before rounding, so 999999 becomes 999.999, rounds to 1000 and stays
  // "1000K" instead of moving up to "1M". Ties go to even: 2500 without decimals is 2.5 and prints
  // "2K". After T come letters, one for each further factor of 1000: 1e15 is "a", and 1e93 lies 26
  // steps on, past "z", at "aa".
  const Case cases[] = {
      {0, 2, "{0}{1}", "0"},
      {999, 2, "{0}{1}", "999"},
      {1000, 2, "{0}{1}", "1K"},
      {1500, 2, "{0}{1}", "1.5K"},
      {1234567, 2, "{0}{1}", "1.23M"},
      {-2500, 2, "{0}{1}", "-2.5K"},
      {1e13, 2, "{0}{1}", "10T"},
      {1e15, 2, "{0}{1}", "1a"},
      {1e18, 2, "{0}{1}", "1b"},
      {1e93, 2, "{0}{1}", "1aa"},
      {999999, 2, "{0}{1}", "1000K"},
      {1234.5, 0, "{0}{1}", "1K"},
      {1500, 2, "{0} {1}", "1.5 K"},
      {2500, 0, "{0}{1}", "2K"},
      // A small negative number rounds to zero, not to a signed zero.
      {-0.001, 2, "{0}{1}", "0"},
      {-0.0, 2, "{0}{1}", "0"},
      // Small numbers keep plain decimals: no exponent.
      {0.00001, 5, "{0}{1}", "0.00001"},
      {0.000123456789, 12, "{0}{1}", "0.000123456789"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtils::ShortFormat(c.d, c.decimals, c.format), c.text) << c.d;
  }
  // The decimal count is checked even though 1.0 needs no decimals; 12 is accepted above, while 16
  // and -1 throw.
  EXPECT_THROW(StringUtils::ShortFormat(1.0, 16), std::out_of_range);
  EXPECT_THROW(StringUtils::ShortFormat(1.0, -1), std::out_of_range);
  // For NaN only some text is required, and its wording is left open.
  EXPECT_FALSE(StringUtils::ShortFormat(NAN).empty());
}

TEST(StringUtils, ShortFormatOfIntegersTruncates) {
  struct Case {
    const char* d;
    int decimals;
    const char* text;
  };
  // Digits are cut, not rounded: 1999 stays "1.99K" where rounding would give "2K". The remainder
  // keeps its leading zero, so 1050 is "1.05K" and not "1.5K". Below 1000 there is no fraction to
  // print, whatever count is asked for.
  const Case cases[] = {
      {"1500", 2, "1.5K"},
      {"1050", 2, "1.05K"},
      {"1999", 2, "1.99K"},
      {"1500", 0, "1K"},
      {"999", 3, "999"},
      {"-1500", 1, "-1.5K"},
      {"1000000000000000000", 0, "1b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtils::ShortFormat(BigInteger(c.d), c.decimals), c.text) << c.d;
  }
}

}  // namespace
