#pragma once
// Cultures: the number and date conventions of a language and region ("en-US", "vi-VN",
// "ar-SA"...), read from the system's locale data. Number and date text always go through one,
// the current culture unless the caller names another; digits stay Latin in every culture.

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Thrown for a malformed format string and for text that does not parse.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when a culture name is unknown.
class CultureNotFoundError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct NumberFormatInfo {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::vector<int> groupSizes = {3};  // from the decimal point leftward; the last one repeats
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string percentSymbol = "%";
  std::string perMilleSymbol = "\u2030";
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";
  int numberDecimalDigits = 2;   // default precision of F and N
  int percentDecimalDigits = 2;  // of P
  // Percent and currency text: the pattern with 'n' for the number; '%' or '$' stand for the
  // symbol, '-' for the negative sign, any other character is literal.
  std::string percentPositivePattern = "n %";
  std::string percentNegativePattern = "-n %";
  std::string currencySymbol = "\u00a4";
  std::string currencyDecimalSeparator = ".";
  std::string currencyGroupSeparator = ",";
  int currencyDecimalDigits = 2;
  std::string currencyPositivePattern = "$n";
  std::string currencyNegativePattern = "-$n";
};

struct DateTimeFormatInfo {
  // Patterns in the custom date format language (see DateTime::ToString).
  std::string shortDatePattern = "MM/dd/yyyy";
  std::string longDatePattern = "dddd, dd MMMM yyyy";
  std::string shortTimePattern = "HH:mm";
  std::string longTimePattern = "HH:mm:ss";
  std::string monthDayPattern = "MMMM dd";
  std::string yearMonthPattern = "yyyy MMMM";
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> abbreviatedMonthNames;
  std::array<std::string, 12> monthGenitiveNames;  // the form used next to a day number
  std::array<std::string, 12> abbreviatedMonthGenitiveNames;
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames;
  int firstDayOfWeek = 0;  // 0 is Sunday

  std::string FullDateTimePattern() const { return longDatePattern + " " + longTimePattern; }
};

class CultureInfo {
 public:
  // Looks a culture up by name ("en-US", "vi", "zh-TW"; '_' works like '-'). Cultures are made
  // once and live for the process, so references stay valid. Throws CultureNotFoundError when the
  // system's locale data does not know the language.
  static const CultureInfo& Get(std::string_view name);
  // The culture-neutral conventions: '.' decimals, ',' groups, English names.
  static const CultureInfo& Invariant();
  // The culture that formatting and parsing use when the caller names none. It starts as the
  // invariant culture; the application sets the device's culture at start-up.
  static const CultureInfo& Current();
  static void SetCurrent(const CultureInfo& culture);
  static void SetCurrent(std::string_view name);
  // The device's culture name from the environment (LC_ALL, LC_MESSAGES, LANG), "" when unset.
  static std::string DeviceCultureName();
  // Current back to the invariant culture.
  static void Reset();

  CultureInfo(const CultureInfo&) = delete;
  CultureInfo& operator=(const CultureInfo&) = delete;
  ~CultureInfo();

  const std::string& Name() const { return name_; }  // "" for the invariant culture
  std::string TwoLetterISOLanguageName() const;      // "en"; "iv" for the invariant culture
  std::string EnglishName() const;
  bool IsInvariant() const { return name_.empty(); }
  bool IsRightToLeft() const;

  const NumberFormatInfo& NumberFormat() const { return numbers_; }
  const DateTimeFormatInfo& DateTimeFormat() const { return dates_; }

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;
  // Orders two texts by the culture's collation: negative, zero or positive.
  int Compare(std::string_view a, std::string_view b) const;

  bool operator==(const CultureInfo& other) const { return this == &other; }

 private:
  struct Icu;
  explicit CultureInfo(std::string name);

  std::string name_;
  NumberFormatInfo numbers_;
  DateTimeFormatInfo dates_;
  std::unique_ptr<Icu> icu_;
};

}  // namespace Engine
