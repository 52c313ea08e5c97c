// Custom numeric formats: digit placeholders, grouping and scaling commas, percent and per-mille
// signs, exponents, literals and sections chosen by sign.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/decimal_digits.h"

namespace Engine::NumberFormatting {

// Does not return: callers such as FormatStandard end on this call without a return value, so it
// has to keep throwing.
void BadFormat(std::string_view format, std::string_view why) {
  throw FormatError(fmt::format("invalid format \"{}\": {}", format, why));
}

// The exponent is padded to minDigits and never cut: 5 with letter 'E', minDigits 3 and plusSign
// gives "E+005". A negative exponent gets its sign whatever plusSign says.
std::string ExponentText(int exponent, char letter, int minDigits, bool plusSign,
                         const NumberFormatInfo& info) {
  std::string out(1, letter);
  if (exponent < 0) {
    out += info.negativeSign;
  } else if (plusSign) {
    out += info.positiveSign;
  }
  std::string digits = std::to_string(std::abs(exponent));
  if (int(digits.size()) < minDigits) out.append(std::size_t(minDigits) - digits.size(), '0');
  return out + digits;
}

namespace {

// The sections of a format between unquoted, unescaped semicolons.
std::vector<std::string_view> SplitSections(std::string_view format) {
  // At least one section comes back, possibly empty, so index 0 can be used without a check.
  // "a;;b" gives "a", "" and "b".
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      std::size_t close = format.find(c, i + 1);
      i = close == std::string_view::npos ? format.size() : close;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// What Shape learns about one section before any digit is written. Positions count placeholders,
// not characters: "#,##0.00" has digitCount 6, decimalPos 4, firstZero 3, lastZero 6 and groups
// set.
struct SectionShape {
  int digitCount = 0;   // digit placeholders in all
  int decimalPos = -1;  // placeholders before the decimal point
  int firstZero = -1;   // index of the first '0', -1 without one
  int lastZero = 0;     // one past the index of the last '0'
  bool groups = false;  // ',' between placeholders of the integer part
  int scaleAdjust = 0;  // powers of ten: +2 per '%', +3 per per-mille, -3 per scaling ','
  bool scientific = false;
};

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// Index past an exponent specifier starting at `at` ('E' or 'e'), or npos when the letter is a
// plain literal there.
std::size_t ExponentEnd(std::string_view section, std::size_t at) {
  std::size_t i = at + 1;
  if (i < section.size() && (section[i] == '+' || section[i] == '-')) ++i;
  if (i >= section.size() || section[i] != '0') return std::string_view::npos;
  while (i < section.size() && section[i] == '0') ++i;
  return i;
}

SectionShape Shape(std::string_view section) {
  SectionShape shape;
  int thousandPos = -1;
  int thousandCount = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    switch (c) {
      case '#':
        ++shape.digitCount;
        break;
      case '0':
        if (shape.firstZero < 0) shape.firstZero = shape.digitCount;
        ++shape.digitCount;
        shape.lastZero = shape.digitCount;
        break;
      case '.':
        if (shape.decimalPos < 0) shape.decimalPos = shape.digitCount;
        break;
      case ',':
        if (shape.digitCount > 0 && shape.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == shape.digitCount) {
              ++thousandCount;
              break;
            }
            // This comma comes after further placeholders, so the earlier run lay between digits
            // and means grouping; the new run may still turn out to be scaling.
            shape.groups = true;
          }
          thousandPos = shape.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        shape.scaleAdjust += 2;
        break;
      case '\\':
        ++i;
        break;
      case '\'':
      case '"': {
        std::size_t close = section.find(c, i + 1);
        i = close == std::string_view::npos ? section.size() : close;
        break;
      }
      case 'E':
      case 'e': {
        std::size_t end = ExponentEnd(section, i);
        if (end != std::string_view::npos && !shape.scientific) {
          shape.scientific = true;
          // The zeros of the exponent are skipped here, else they would count as digit
          // placeholders.
          i = end - 1;
        }
        break;
      }
      default:
        if (StartsWith(section, i, "\u2030")) {
          shape.scaleAdjust += 3;
          i += 2;
        }
    }
  }
  if (shape.decimalPos < 0) shape.decimalPos = shape.digitCount;
  if (thousandPos >= 0) {
    // Commas right before the point, or after the last placeholder, divide by 1000 each: "0,," has
    // thousandPos 1, decimalPos 1 and thousandCount 2, so scaleAdjust is -6.
    if (thousandPos == shape.decimalPos) {
      shape.scaleAdjust -= 3 * thousandCount;
    } else {
      shape.groups = true;
    }
  }
  return shape;
}

}  // namespace

// Picks a section, scales and rounds the digits for it, then walks the section again to write
// them. With 1234.567 and "#,##0.00" the scale is 4, so keep is 4 + 6 - 4 = 6 digits, 123457, and
// the text is "1,234.57" when ',' groups by three.
std::string FormatCustom(std::string_view format, const DecimalDigits& value,
                         const NumberFormatInfo& info) {
  std::vector<std::string_view> sections = SplitSections(format);
  auto pick = [&](int wanted) -> int {
    if (wanted < int(sections.size()) && !sections[std::size_t(wanted)].empty()) return wanted;
    return 0;
  };
  int index = pick(value.IsZero() ? 2 : value.negative ? 1 : 0);
  DecimalDigits number;
  SectionShape shape;
  for (;;) {
    // Each pass starts from the unscaled, unrounded value, since another section may scale and
    // round differently.
    number = value;
    shape = Shape(sections[std::size_t(index)]);
    if (number.IsZero()) break;
    number.scale += shape.scaleAdjust;
    int keep =
        shape.scientific ? shape.digitCount : number.scale + shape.digitCount - shape.decimalPos;
    number.RoundTo(keep);
    if (number.IsZero()) {
      // A value that rounds to zero takes the zero section: 0.004 under "0.00;-0.00;none" gives
      // "none". The second pass gets the same answer from pick(2), so there is at most one retry.
      int zero = pick(2);
      if (zero != index) {
        index = zero;
        continue;
      }
    }
    break;
  }
  std::string_view section = sections[std::size_t(index)];

  int decimalPos = shape.decimalPos;
  // Integer digits are padded from the first '0' on: "#00#" gives 4 - 1 = 3.
  int minInteger =
      shape.firstZero >= 0 && shape.firstZero < decimalPos ? decimalPos - shape.firstZero : 0;
  int minFraction = shape.lastZero > decimalPos ? shape.lastZero - decimalPos : 0;
  int exponent = 0;
  std::string integer;
  std::string fraction;
  if (shape.scientific) {
    // Puts decimalPos digits before the point: 1234 under "0.00E+0" keeps 123, has scale 4 and
    // exponent 4 - 1 = 3, and reads "1.23E+3".
    exponent = number.IsZero() ? 0 : number.scale - decimalPos;
    DecimalDigits shifted = number;
    shifted.scale = number.IsZero() ? 0 : decimalPos;
    integer = shifted.IntegerDigits();
    fraction = shifted.FractionDigits(shape.digitCount - decimalPos);
  } else {
    integer = number.IntegerDigits();
    fraction = number.FractionDigits(shape.digitCount - decimalPos);
  }
  // Zeros are trimmed only as far back as the last '0' placeholder: 1.5 under "0.0##" keeps one
  // decimal.
  while (!fraction.empty() && int(fraction.size()) > minFraction && fraction.back() == '0')
    fraction.pop_back();
  if (int(integer.size()) < minInteger)
    integer.insert(0, std::size_t(minInteger) - integer.size(), '0');

  std::string out;
  // Only the first section gets an automatic sign; the negative section writes its own marks, such
  // as "(0)". A value rounded to zero has none.
  bool negative = number.negative && !number.IsZero() && index == 0;
  if (negative) out += info.negativeSign;

  // Integer placeholders take digits from the right; the first one also takes any surplus.
  int integerSlots = decimalPos;
  int integerLeft = int(integer.size());
  int slot = 0;
  std::size_t nextFraction = 0;
  bool decimalWritten = false;
  auto emitInteger = [&](int count) {
    for (int k = 0; k < count; ++k) {
      std::size_t at = integer.size() - std::size_t(integerLeft);
      out += integer[at];
      --integerLeft;
      if (shape.groups && integerLeft > 0) {
        // A separator follows when the digits left form whole groups.
        int left = integerLeft;
        std::size_t g = 0;
        int edge = 0;
        // With sizes 3 and 2 and 5 digits left, edge goes 3, 5 and a separator follows, as in
        // "12,34,567". The last size repeats; a size of 0 ends grouping.
        while (edge < left) {
          int size = info.groupSizes.empty()
                         ? 0
                         : info.groupSizes[std::min(g, info.groupSizes.size() - 1)];
          if (size <= 0) break;
          edge += size;
          ++g;
        }
        if (edge == left && !info.groupSizes.empty() && info.groupSizes[0] > 0)
          out += info.groupSeparator;
      }
    }
  };
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    switch (c) {
      case '#':
      case '0':
        if (slot < integerSlots) {
          // Seven slots and eight digits: under "000-0000", 15551234 gives the first slot 8 - 6 =
          // 2 digits and reads "1555-1234". With too few digits the left slots stay empty.
          int remainingSlots = integerSlots - slot;
          int take = slot == 0 ? std::max(0, integerLeft - (remainingSlots - 1))
                               : (integerLeft >= remainingSlots ? 1 : 0);
          emitInteger(take);
        } else if (nextFraction < fraction.size()) {
          out += fraction[nextFraction++];
        }
        ++slot;
        break;
      case '.':
        // Digits left over when no integer placeholder precedes the point go here.
        if (integerLeft > 0 && slot >= integerSlots) emitInteger(integerLeft);
        // No separator is written when trimming left no decimals, so 3 under "0.##" is "3".
        if (!decimalWritten && slot == decimalPos && !fraction.empty()) {
          out += info.decimalSeparator;
          decimalWritten = true;
        }
        break;
      case ',':
        break;
      case '%':
        out += info.percentSymbol;
        break;
      case '\\':
        if (i + 1 < section.size()) out += section[++i];
        break;
      case '\'':
      case '"': {
        std::size_t close = section.find(c, i + 1);
        if (close == std::string_view::npos) close = section.size();
        out += section.substr(i + 1, close - i - 1);
        i = close;
        break;
      }
      case 'E':
      case 'e': {
        std::size_t end = ExponentEnd(section, i);
        if (shape.scientific && end != std::string_view::npos) {
          bool plus = section[i + 1] == '+';
          std::size_t zerosStart = i + 1 + (section[i + 1] == '+' || section[i + 1] == '-');
          out += ExponentText(exponent, c, int(end - zerosStart), plus, info);
          // Only the first specifier is an exponent. A later "E0" is written as a letter and an
          // ordinary placeholder, which is how Shape counted it.
          shape.scientific = false;
          i = end - 1;
        } else {
          out += c;
        }
        break;
      }
      default:
        if (StartsWith(section, i, "\u2030")) {
          out += info.perMilleSymbol;
          i += 2;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace Engine::NumberFormatting
