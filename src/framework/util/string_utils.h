#pragma once
// Text helpers: English ordinals, Roman numerals, the edit distance between two texts and short
// number text with thousands suffixes (1500 becomes 1.5K).

#include <string>
#include <string_view>

namespace Lumora::StringUtils {

inline constexpr int _shortFormatDefaultMaxDecimals = 2;
inline constexpr std::string_view _shortFormatDefaultFormat = "{0}{1}";

// "1st", "12th", "22nd"; zero and negative numbers get no suffix.
std::string ToOrdinals(int i);
// 1 to 3999; 0 gives the empty text; others throw std::out_of_range.
std::string ToRoman(int number);
// Counts 16-bit code units of the UTF-8 texts; an empty text gives the other's length.
int LevenshteinDistance(std::string_view source, std::string_view target);
// The magnitude divided by 1000 while it is at least 1000, suffixed K, M, B, T, then a..z, aa..,
// and rounded half to even afterwards, so 999999 gives "1000K". maxDecimal outside 0..15 throws
// std::out_of_range; NaN and infinities give their plain text.
std::string ShortFormat(double d, int maxDecimal = _shortFormatDefaultMaxDecimals,
                        std::string_view format = _shortFormatDefaultFormat);
// The same for big integers is in big_integer_extensions.h.

}  // namespace Lumora::StringUtils
