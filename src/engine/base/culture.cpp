/*
 * Builds the number and date conventions of a culture from ICU's locale data and converts them to
 * the engine's own pattern language. Get normalises a name, checks its language and constructs
 * each culture once under a lock; the constructor then reads symbols, patterns and names into
 * numbers_ and dates_. Wherever ICU has no answer, the default from the header stays in place. The
 * invariant culture takes a short path that uses those defaults plus English names. The current
 * culture is one atomic pointer, with null meaning invariant. Text operations such as casing and
 * comparison go back to the ICU locale kept in each object.
 */
#include "engine/base/culture.h"

#include <unicode/calendar.h>
#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

namespace Engine {

// Defined here so that culture.h needs no ICU headers. The locale is set by the constructor; the
// collator stays null until the first Compare, and collatorOnce lets concurrent first calls create
// it once.
struct CultureInfo::Icu {
  icu::Locale locale;
  std::once_flag collatorOnce;
  std::unique_ptr<icu::Collator> collator;
};

namespace {

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// A narrow no-break space in newer locale data makes "10:30 AM" differ from what people type;
// an ordinary space reads the same.
std::string PlainSpaces(std::string text) {
  const std::string narrow = "\u202f";
  // U+202F takes three bytes in UTF-8, hence the length of 3 in the replacement.
  for (std::size_t at; (at = text.find(narrow)) != std::string::npos;) text.replace(at, 3, " ");
  return text;
}

// The number part of a decimal pattern ("#,##0.00") becomes 'n', the currency sign '$'.
std::string AffixPattern(const std::string& section) {
  // Everything between the first and last digit placeholder is dropped, since grouping and
  // decimals are stored separately in NumberFormatInfo. A section with no placeholder falls back
  // to a bare "n".
  std::size_t first = section.find_first_of("#0");
  std::size_t last = section.find_last_of("#0");
  if (first == std::string::npos) return "n";
  std::string out;
  auto copy = [&](std::string_view part) {
    for (std::size_t i = 0; i < part.size(); ++i) {
      // The currency sign U+00A4 is two bytes in UTF-8, so a match consumes an extra byte.
      // Apostrophes only quote literals in ICU patterns and are left out.
      if (part.compare(i, 2, "\u00a4") == 0) {
        out += '$';
        ++i;
      } else if (part[i] != '\'') {
        out += part[i];
      }
    }
  };
  copy(std::string_view(section).substr(0, first));
  out += 'n';
  copy(std::string_view(section).substr(last + 1));
  return PlainSpaces(out);
}

// ICU separates an explicit negative form with a semicolon: "¤#,##0.00;(¤#,##0.00)" gives "$n" and
// "($n)". Without one, the negative is the positive with '-' in front, so "#,##0%" gives "n%" and
// "-n%".
void AffixPatterns(const std::string& pattern, std::string& positive, std::string& negative) {
  std::size_t semicolon = pattern.find(';');
  positive = AffixPattern(pattern.substr(0, semicolon));
  negative =
      semicolon == std::string::npos ? "-" + positive : AffixPattern(pattern.substr(semicolon + 1));
}

// Rewrites a locale-data date pattern in our custom date format language.
std::string ConvertDatePattern(const std::string& icu, bool fourDigitYear) {
  // Scanning is done in UTF-16 so that a run of equal pattern letters can be counted by index.
  // Each pass handles one quoted literal or one run of the same character; for example "EEEE, MMMM
  // d, y" becomes "dddd, MMMM d, yyyy".
  icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu);
  std::string out;
  int32_t n = source.length();
  for (int32_t i = 0; i < n;) {
    char16_t c = source[i];
    if (c == '\'') {
      // Quoted literal; '' is a quote.
      std::string literal;
      int32_t j = i + 1;
      // A doubled apostrophe outside quotes is a literal apostrophe, which our language writes
      // with a backslash.
      if (j < n && source[j] == '\'') {
        out += "\\'";
        i += 2;
        continue;
      }
      // Collects the text up to the closing apostrophe, reading a doubled one inside as a single
      // apostrophe. If the quote is never closed, j stops at n and the outer loop ends after this
      // literal.
      for (; j < n; ++j) {
        if (source[j] == '\'') {
          if (j + 1 < n && source[j + 1] == '\'') {
            literal += "'";
            ++j;
            continue;
          }
          break;
        }
        literal += Utf8(icu::UnicodeString(source[j]));
      }
      out += '\'';
      for (char ch : literal) {
        // Apostrophes and backslashes would end or alter the quoted literal in our language, so
        // they are escaped as it is written back.
        if (ch == '\'' || ch == '\\') out += '\\';
        out += ch;
      }
      out += '\'';
      i = j + 1;
      continue;
    }
    int32_t run = 1;
    while (i + run < n && source[i + run] == c) ++run;
    auto letters = [&](char letter, int count) { out.append(count, letter); };
    switch (c) {
      case 'y':
      case 'Y':
      case 'u':
        // A single 'y' in locale data means the full year, so it becomes "yyyy". Two letters stay
        // short only when fourDigitYear is false; with true, "M/d/yy" becomes "M/d/yyyy".
        letters('y', run == 2 && !fourDigitYear ? 2 : 4);
        break;
      case 'M':
      case 'L':
        // Four letters is the full month name, the longest form kept; the narrow five-letter form
        // is widened to it.
        letters('M', std::min(run, 4));
        break;
      case 'd':
        letters('d', std::min(run, 2));
        break;
      case 'E':
      case 'c':
      case 'e':
        // Weekday names share the letter 'd' with day numbers in our language, so the count must
        // be at least 3: one to three letters give the abbreviated name, four or more the full
        // one.
        letters('d', run >= 4 ? 4 : 3);
        break;
      case 'H':
      case 'k':
        letters('H', std::min(run, 2));
        break;
      case 'h':
      case 'K':
        letters('h', std::min(run, 2));
        break;
      case 'm':
        letters('m', std::min(run, 2));
        break;
      case 's':
        letters('s', std::min(run, 2));
        break;
      case 'S':
        // Fractions of a second are written with 'f' and capped at seven digits.
        letters('f', std::min(run, 7));
        break;
      case 'a':
      case 'b':
      case 'B':
        // The run length is ignored, so "h:mm a" becomes "h:mm tt".
        out += "tt";
        break;
      case '/':
      case ':':
        out.append(run, char(c));
        break;
      default:
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
          // Eras, zones and week fields have no place in our patterns: drop them with the
          // space that joined them.
          while (!out.empty() && out.back() == ' ') out.pop_back();
          // Spaces after a dropped field are skipped only when nothing has been written yet. Thus
          // "G y" gives "yyyy" without a leading space, while "y G" loses the space before the era
          // instead.
          int32_t j = i + run;
          while (j < n && source[j] == ' ' && out.empty()) ++j;
          i = j;
          continue;
        }
        for (int32_t k = 0; k < run; ++k) {
          std::string text = Utf8(icu::UnicodeString(c));
          // These characters have a meaning of their own in our patterns, so an unquoted one is
          // escaped to stay literal.
          if (text == "\\" || text == "\"" || text == "%") out += "\\";
          out += text;
        }
        break;
    }
    i += run;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return PlainSpaces(out);
}

// Returns the preferred separator if the pattern has it, otherwise the first character that can be
// one. With '/' preferred, "dd.MM.yyyy" gives "." and "M/d/yyyy" gives "/". Letters, spaces,
// commas and quoting characters are passed over, and a pattern with nothing else gives the
// preferred one.
std::string SeparatorOf(const std::string& pattern, char preferred) {
  if (pattern.find(preferred) != std::string::npos) return std::string(1, preferred);
  for (char c : pattern) {
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != ' ' && c != '\'' && c != '\\' &&
        c != ',')
      return std::string(1, c);
  }
  return std::string(1, preferred);
}

// Takes ownership of format and deletes it. A null format, or one that is not a SimpleDateFormat,
// gives an empty string, which the constructor treats as "keep the default".
std::string Pattern(icu::DateFormat* format) {
  icu::UnicodeString pattern;
  if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format)) simple->toPattern(pattern);
  delete format;
  return Utf8(pattern);
}

// Copies at most 12 names, because ICU may report a 13th month for some calendars. Entries beyond
// count are left as they were.
void FillNames(std::array<std::string, 12>& out, const icu::UnicodeString* names, int32_t count) {
  for (int32_t i = 0; i < 12 && i < count; ++i) out[i] = Utf8(names[i]);
}
void FillDays(std::array<std::string, 7>& out, const icu::UnicodeString* names, int32_t count) {
  // Weekday arrays start at index 1 (Sunday).
  for (int32_t i = 1; i <= 7 && i < count; ++i) out[i - 1] = Utf8(names[i]);
}

// ICU builds a Locale even for a well-formed name it has no data for, so Get needs this set to
// tell real languages from invented ones. It is collected once, on first use.
const std::set<std::string>& KnownLanguages() {
  static const std::set<std::string> languages = [] {
    std::set<std::string> out;
    int32_t count = 0;
    const icu::Locale* all = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) out.insert(all[i].getLanguage());
    return out;
  }();
  return languages;
}

std::string NormalName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c == '_') c = '-';
  }
  return out;
}

// Null stands for the invariant culture. The release store pairs with the acquire load in Current,
// so a thread that sees the pointer also sees the finished object.
std::atomic<const CultureInfo*> current{nullptr};

}  // namespace

// An empty name makes the invariant culture: the root locale, the header's default patterns and
// symbols, and the English names below. Any other name is expected in the canonical form Get
// produces. The ICU sections that follow are independent of one another, so a failure in one
// leaves only its own fields at their defaults.
CultureInfo::CultureInfo(std::string name) : name_(std::move(name)), icu_(std::make_unique<Icu>()) {
  static const char* const months[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
  static const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
  if (name_.empty()) {
    icu_->locale = icu::Locale::getRoot();
    for (int i = 0; i < 12; ++i) {
      dates_.monthNames[i] = dates_.monthGenitiveNames[i] = months[i];
      dates_.abbreviatedMonthNames[i] = dates_.abbreviatedMonthGenitiveNames[i] =
          std::string(months[i], 3);
    }
    for (int i = 0; i < 7; ++i) {
      dates_.dayNames[i] = days[i];
      dates_.abbreviatedDayNames[i] = std::string(days[i], 3);
    }
    return;
  }

  // Gregorian dates and Latin digits in every culture.
  std::string id = name_ + "@calendar=gregorian;numbers=latn";
  // The calendar and digit keywords live only in the locale, not in name_, and reach every
  // formatter, symbol table and calendar created from it below.
  icu_->locale = icu::Locale::createFromName(id.c_str());
  const icu::Locale& loc = icu_->locale;
  UErrorCode status = U_ZERO_ERROR;

  icu::DecimalFormatSymbols symbols(loc, status);
  if (U_SUCCESS(status)) {
    using S = icu::DecimalFormatSymbols;
    numbers_.decimalSeparator = Utf8(symbols.getSymbol(S::kDecimalSeparatorSymbol));
    numbers_.groupSeparator = Utf8(symbols.getSymbol(S::kGroupingSeparatorSymbol));
    numbers_.negativeSign = Utf8(symbols.getSymbol(S::kMinusSignSymbol));
    numbers_.positiveSign = Utf8(symbols.getSymbol(S::kPlusSignSymbol));
    numbers_.percentSymbol = Utf8(symbols.getSymbol(S::kPercentSymbol));
    numbers_.perMilleSymbol = Utf8(symbols.getSymbol(S::kPerMillSymbol));
    numbers_.nanSymbol = Utf8(symbols.getSymbol(S::kNaNSymbol));
    std::string infinity = Utf8(symbols.getSymbol(S::kInfinitySymbol));
    numbers_.positiveInfinitySymbol = infinity;
    // ICU has a single infinity symbol, so the negative one is composed with the culture's own
    // minus sign.
    numbers_.negativeInfinitySymbol = numbers_.negativeSign + infinity;
    numbers_.currencySymbol = Utf8(symbols.getSymbol(S::kCurrencySymbol));
    numbers_.currencyDecimalSeparator = Utf8(symbols.getSymbol(S::kMonetarySeparatorSymbol));
    numbers_.currencyGroupSeparator = Utf8(symbols.getSymbol(S::kMonetaryGroupingSeparatorSymbol));
  }
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> decimal(icu::NumberFormat::createInstance(loc, status));
  if (auto* format = dynamic_cast<icu::DecimalFormat*>(decimal.get())) {
    // The secondary size applies to the groups left of the first one. Sizes 3 and 2, as in Hindi,
    // give {3, 2} and so 12,34,567. Equal sizes need no second entry because the last one repeats.
    int primary = format->getGroupingSize();
    int secondary = format->getSecondaryGroupingSize();
    if (primary > 0) numbers_.groupSizes = {primary};
    if (secondary > 0 && secondary != primary) numbers_.groupSizes.push_back(secondary);
  }
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(loc, status));
  if (auto* format = dynamic_cast<icu::DecimalFormat*>(percent.get())) {
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    AffixPatterns(Utf8(pattern), numbers_.percentPositivePattern, numbers_.percentNegativePattern);
  }
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> currency(
      icu::NumberFormat::createCurrencyInstance(loc, status));
  if (auto* format = dynamic_cast<icu::DecimalFormat*>(currency.get())) {
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    AffixPatterns(Utf8(pattern), numbers_.currencyPositivePattern,
                  numbers_.currencyNegativePattern);
    // The digits follow the region's currency: 2 for US dollars, 0 for Japanese yen.
    numbers_.currencyDecimalDigits = format->getMinimumFractionDigits();
  }

  std::string shortDate =
      Pattern(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, loc));
  std::string fullDate = Pattern(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, loc));
  std::string shortTime =
      Pattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, loc));
  std::string mediumTime =
      Pattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, loc));
  if (!shortDate.empty()) {
    dates_.shortDatePattern = ConvertDatePattern(shortDate, true);
    // The separator is read from the converted pattern, where eras and zones are already gone and
    // could not be mistaken for it.
    dates_.dateSeparator = SeparatorOf(ConvertDatePattern(shortDate, true), '/');
  }
  if (!fullDate.empty()) dates_.longDatePattern = ConvertDatePattern(fullDate, true);
  if (!shortTime.empty()) {
    dates_.shortTimePattern = ConvertDatePattern(shortTime, true);
    dates_.timeSeparator = SeparatorOf(dates_.shortTimePattern, ':');
  }
  if (!mediumTime.empty()) dates_.longTimePattern = ConvertDatePattern(mediumTime, true);
  // Asks ICU for the locale's own order of the given fields rather than a fixed pattern. status is
  // shared with the enclosing code, so it is cleared on each call; release hands the format to
  // Pattern, which deletes it.
  auto skeleton = [&](const char* text) {
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString(text), loc, status));
    if (U_FAILURE(status)) return std::string();
    return Pattern(format.release());
  };
  if (std::string md = skeleton("MMMMd"); !md.empty())
    dates_.monthDayPattern = ConvertDatePattern(md, true);
  if (std::string ym = skeleton("yMMMM"); !ym.empty())
    dates_.yearMonthPattern = ConvertDatePattern(ym, true);

  status = U_ZERO_ERROR;
  icu::DateFormatSymbols names(loc, status);
  if (U_SUCCESS(status)) {
    using D = icu::DateFormatSymbols;
    // Each call sets count, so it is read only after the call.
    int32_t count = 0;
    // STANDALONE is the form for a month on its own and FORMAT the one beside a day number;
    // Russian has "январь" and "января". The returned list belongs to names, so the strings are
    // copied out at once.
    auto months = [&](std::array<std::string, 12>& out, D::DtContextType context,
                      D::DtWidthType width) {
      const icu::UnicodeString* list = names.getMonths(count, context, width);
      FillNames(out, list, count);
    };
    auto days = [&](std::array<std::string, 7>& out, D::DtWidthType width) {
      const icu::UnicodeString* list = names.getWeekdays(count, D::FORMAT, width);
      FillDays(out, list, count);
    };
    months(dates_.monthNames, D::STANDALONE, D::WIDE);
    months(dates_.abbreviatedMonthNames, D::STANDALONE, D::ABBREVIATED);
    months(dates_.monthGenitiveNames, D::FORMAT, D::WIDE);
    months(dates_.abbreviatedMonthGenitiveNames, D::FORMAT, D::ABBREVIATED);
    days(dates_.dayNames, D::WIDE);
    days(dates_.abbreviatedDayNames, D::ABBREVIATED);
    const icu::UnicodeString* ampm = names.getAmPmStrings(count);
    if (count >= 2) {
      dates_.amDesignator = PlainSpaces(Utf8(ampm[0]));
      dates_.pmDesignator = PlainSpaces(Utf8(ampm[1]));
    }
  }
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(loc, status));
  // ICU numbers weekdays from Sunday as 1, so Monday's 2 becomes 1 here.
  if (U_SUCCESS(status)) dates_.firstDayOfWeek = int(calendar->getFirstDayOfWeek(status)) - 1;
}

// Must stay in this file, since destroying the unique_ptr needs the complete Icu type.
CultureInfo::~CultureInfo() = default;

// The cache key is lower-case with hyphens, so "en_US" and "EN-us" find the same object. The lock
// is held through construction, so two threads cannot build one culture twice. Entries are never
// erased and sit behind unique_ptr, which keeps returned references valid as the map grows.
const CultureInfo& CultureInfo::Get(std::string_view name) {
  std::string normal = NormalName(name);
  if (normal.empty()) return Invariant();
  std::string key = normal;
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));

  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<CultureInfo>> cultures;
  std::lock_guard lock(mutex);
  auto found = cultures.find(key);
  if (found != cultures.end()) return *found->second;

  icu::Locale probe = icu::Locale::createFromName(normal.c_str());
  // Throwing before the insertion leaves the cache without an entry for the bad name.
  if (probe.isBogus() || !KnownLanguages().count(probe.getLanguage()))
    throw CultureNotFoundError("unknown culture: " + normal);
  // Keep the caller's spelling of the parts but in the usual case: "en-US", "zh-Hant-TW".
  std::string canonical = probe.getLanguage();
  // Only language, script and country go into the name; empty parts are skipped so that no stray
  // hyphen appears.
  if (*probe.getScript()) canonical += std::string("-") + probe.getScript();
  if (*probe.getCountry()) canonical += std::string("-") + probe.getCountry();
  // The constructor is private, which rules out make_unique.
  auto culture = std::unique_ptr<CultureInfo>(new CultureInfo(canonical));
  return *cultures.emplace(key, std::move(culture)).first->second;
}

// Allocated once and never deleted, so it can still be used while other static objects are being
// destroyed.
const CultureInfo& CultureInfo::Invariant() {
  static const CultureInfo* invariant = new CultureInfo(std::string());
  return *invariant;
}

const CultureInfo& CultureInfo::Current() {
  const CultureInfo* culture = current.load(std::memory_order_acquire);
  return culture ? *culture : Invariant();
}

// Only the address is stored, so the culture has to outlive its time as the current one.
void CultureInfo::SetCurrent(const CultureInfo& culture) {
  current.store(&culture, std::memory_order_release);
}

// An unknown name throws in Get before the store, and the current culture stays as it was.
void CultureInfo::SetCurrent(std::string_view name) { SetCurrent(Get(name)); }

void CultureInfo::Reset() { current.store(nullptr, std::memory_order_release); }

// The first variable that is set and not empty decides, even when it names the "C" locale. The
// encoding and modifier are cut off: "vi_VN.UTF-8" gives "vi-VN", and "C.UTF-8" gives "".
std::string CultureInfo::DeviceCultureName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string text = value;
    text = text.substr(0, text.find_first_of(".@"));
    if (text == "C" || text == "POSIX") return "";
    return NormalName(text);
  }
  return "";
}

std::string CultureInfo::TwoLetterISOLanguageName() const {
  return IsInvariant() ? "iv" : icu_->locale.getLanguage();
}

std::string CultureInfo::EnglishName() const {
  if (IsInvariant()) return "Invariant Language (Invariant Country)";
  icu::UnicodeString name;
  // Rebuilt without the calendar and digit keywords, which would otherwise show up in the display
  // name.
  icu::Locale plain(icu_->locale.getLanguage(), icu_->locale.getCountry(),
                    icu_->locale.getVariant());
  plain.getDisplayName(icu::Locale::getEnglish(), name);
  return Utf8(name);
}

bool CultureInfo::IsRightToLeft() const { return !IsInvariant() && icu_->locale.isRightToLeft(); }

std::string CultureInfo::ToUpper(std::string_view text) const {
  // Casing needs the locale: Turkish turns "i" into "İ". The result can therefore differ in byte
  // length from the input.
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  return Utf8(u.toUpper(icu_->locale));
}

std::string CultureInfo::ToLower(std::string_view text) const {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  return Utf8(u.toLower(icu_->locale));
}

int CultureInfo::Compare(std::string_view a, std::string_view b) const {
  // Creating a collator is costly, so it waits for the first comparison. If ICU fails, the pointer
  // stays null and later calls keep using plain byte order instead of trying again.
  std::call_once(icu_->collatorOnce, [this] {
    UErrorCode status = U_ZERO_ERROR;
    icu_->collator.reset(icu::Collator::createInstance(icu_->locale, status));
    if (U_FAILURE(status)) icu_->collator.reset();
  });
  if (!icu_->collator) return a < b ? -1 : a > b ? 1 : 0;
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult result = icu_->collator->compareUTF8(
      icu::StringPiece(a.data(), a.size()), icu::StringPiece(b.data(), b.size()), status);
  // ICU's result values are -1, 0 and 1, which already match the sign convention of this method.
  return int(result);
}

}  // namespace Engine
