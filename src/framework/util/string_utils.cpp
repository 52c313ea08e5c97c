/*
 * Builds display text for numbers and measures how far two texts differ. Both ShortFormat
 * overloads divide by 1000 while counting the steps, and Suffix turns that count into letters; the
 * double form rounds, the big integer form cuts off. LevenshteinDistance first passes its texts
 * through CodeUnits, so it compares characters rather than UTF-8 bytes for most text.
 */
#include "framework/util/string_utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "framework/util/big_integer_extensions.h"

namespace Lumora::StringUtils {

namespace {
constexpr std::string_view _sfChars1 = "KMBT";
constexpr std::string_view _sfChars2 = "abcdefghijklmnopqrstuvwxyz";

// Nothing, K, M, B, T, then the letter column names a..z, aa, ab...
std::string Suffix(int i) {
  if (i <= 0) return {};
  if (i <= 4) return std::string(1, _sfChars1[i - 1]);
  std::string out;
  // Letters count like spreadsheet columns, with no zero digit, hence the decrement before each
  // remainder. For i = 31, n is 27: 26 % 26 gives a, then n is 1 and gives a again, making aa.
  for (int n = i - 4; n > 0; n /= 26) {
    --n;
    out.insert(out.begin(), _sfChars2[n % 26]);
  }
  return out;
}

// The text as 16-bit code units, so that an accented letter or an emoji counts as it does in
// the rest of the text handling. A byte that starts no valid sequence stands for U+FFFD.
std::u16string CodeUnits(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    const int more = lead < 0x80         ? 0
                     : (lead >> 5) == 6  ? 1
                     : (lead >> 4) == 14 ? 2
                     : (lead >> 3) == 30 ? 3
                                         : -1;
    char32_t cp = more == 0   ? lead
                  : more == 1 ? lead & 0x1F
                  : more == 2 ? lead & 0x0F
                              : lead & 0x07;
    // Checks that the whole sequence fits before any following byte is read, so a text cut off
    // mid-character stays within bounds.
    bool valid = more >= 0 && i + static_cast<std::size_t>(more) < text.size();
    for (int k = 1; valid && k <= more; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80)
        valid = false;
      else
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The least code point for each sequence length; a smaller one is an overlong form and is
    // rejected, as are surrogates and values above 0x10FFFF.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (valid && more > 0 &&
        (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
      valid = false;
    }
    if (!valid) {
      out.push_back(u'\uFFFD');
      // Moves on by one byte only, so a valid character right after a broken lead byte is still
      // read.
      ++i;
      continue;
    }
    // Above 0xFFFF a code point takes two units: 0x1F600 less 0x10000 is 0xF600, which splits into
    // 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<std::size_t>(more) + 1;
  }
  return out;
}
}  // namespace

std::string ToOrdinals(int i) {
  std::string text = std::to_string(i);
  if (i <= 0) return text;
  const int tens = i % 100;
  // The teens come before the last digit is looked at: 111 gives 111th, while 121 gives 121st.
  if (tens >= 11 && tens <= 13) return text + "th";
  switch (i % 10) {
    case 1:
      return text + "st";
    case 2:
      return text + "nd";
    case 3:
      return text + "rd";
    default:
      return text + "th";
  }
}

std::string ToRoman(int number) {
  if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
  // Largest first, with the subtractive pairs in their places, so greedy subtraction suffices:
  // 1994 becomes M, CM, XC, IV.
  static constexpr std::pair<int, std::string_view> numerals[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string out;
  for (const auto& [value, letters] : numerals) {
    for (; number >= value; number -= value) out += letters;
  }
  return out;
}

int LevenshteinDistance(std::string_view sourceText, std::string_view targetText) {
  const std::u16string source = CodeUnits(sourceText), target = CodeUnits(targetText);
  if (source.empty()) return int(target.size());
  if (target.empty()) return int(source.size());
  const std::size_t n = source.size(), m = target.size();
  std::vector<int> d((n + 1) * (m + 1));
  // Cell (i, j) holds the distance between the first i units of source and the first j of target,
  // stored row by row.
  const auto at = [&](std::size_t i, std::size_t j) -> int& { return d[i * (m + 1) + j]; };
  for (std::size_t i = 0; i <= n; ++i) at(i, 0) = int(i);
  for (std::size_t j = 0; j <= m; ++j) at(0, j) = int(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const int cost = source[i - 1] == target[j - 1] ? 0 : 1;
      // The cheapest of deleting, inserting, and replacing or keeping. From ab to b, cell (2, 1)
      // takes the diagonal 1 + 0 = 1.
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
    }
  }
  return at(n, m);
}

std::string ShortFormat(double d, int maxDecimal, std::string_view format) {
  // Must come before the division loop, which an infinity would never leave.
  if (!std::isfinite(d)) return Engine::ToString(d);
  if (maxDecimal < 0 || maxDecimal > 15) {
    throw std::out_of_range("maxDecimal must lie in 0 to 15");
  }
  double v = std::fabs(d);
  int i = 0;
  for (; v >= 1000.0; v /= 1000.0) ++i;
  const double scale = std::pow(10.0, maxDecimal);
  double number = Engine::Mathf::RoundHalfEven(v * scale) / scale;
  if (d < 0 && number != 0.0) number = -number;  // what rounds to zero shows as 0, not -0
  // Plain decimals, never an exponent, and no trailing zeros.
  const std::string digits = maxDecimal > 0 ? "0." + std::string(maxDecimal, '#') : "0";
  return Engine::Format(format, Engine::ToString(number, digits), Suffix(i));
}

std::string ShortFormat(const BigInteger& d, int maxDecimal, std::string_view format) {
  const int s = d.sign();
  const BigInteger a = abs(d);
  BigInteger v = a, divisor = 1;
  int i = 0;
  for (; v >= 1000; v /= 1000, divisor *= 1000) ++i;
  std::string text = (s < 0 ? BigInteger(-v) : v).str();
  if (maxDecimal > 0) {
    const BigInteger ten = boost::multiprecision::pow(BigInteger(10), unsigned(maxDecimal));
    // Scales before dividing, so digits are cut, not rounded: 1999999 with two decimals gives 199
    // % 100 = 99, hence 1.99M, where the double form gives 2M.
    const BigInteger f = (a * ten / divisor) % ten;
    if (f > 0) {
      std::string digits = f.str();
      // Restores leading zeros lost in the number: 1050 leaves 5, padded to 05 for 1.05K. Trailing
      // zeros go next, so 1500 shows 1.5K.
      digits.insert(0, std::size_t(maxDecimal) - digits.size(), '0');
      digits.erase(digits.find_last_not_of('0') + 1);
      text += "." + digits;
    }
  }
  return Engine::Format(format, text, Suffix(i));
}

}  // namespace Lumora::StringUtils
