/*
 * Checks culture lookup, the current and device cultures, number and date conventions, casing and
 * collation. CultureInfo::Get returns a reference to one object per culture, so identity is tested
 * by address. The current culture and the environment are shared by the whole process, and the
 * tests that change them put them back.
 */
#include "engine/base/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::CultureInfo;

TEST(CultureInfo, LookupNamesAndIdentity) {
  const CultureInfo& en = CultureInfo::Get("en-US");
  EXPECT_EQ(&CultureInfo::Get("en_us"), &en);  // one object per culture, any spelling
  EXPECT_EQ(en.Name(), "en-US");
  EXPECT_EQ(en.TwoLetterISOLanguageName(), "en");
  EXPECT_EQ(CultureInfo::Get("zh-TW").TwoLetterISOLanguageName(), "zh");
  // Looks only for the region, so the full name may also carry a script part.
  EXPECT_NE(CultureInfo::Get("zh-TW").Name().find("TW"), std::string::npos);
  EXPECT_EQ(CultureInfo::Get("vi").Name(), "vi");
  EXPECT_EQ(&CultureInfo::Get(""), &CultureInfo::Invariant());
  EXPECT_TRUE(CultureInfo::Invariant().IsInvariant());
  EXPECT_TRUE(CultureInfo::Get("ar-SA").IsRightToLeft());
  EXPECT_FALSE(en.IsRightToLeft());
  EXPECT_THROW(CultureInfo::Get("xx-YY"), Engine::CultureNotFoundError);
}

TEST(CultureInfo, CurrentStartsInvariantAndResets) {
  EXPECT_TRUE(CultureInfo::Current().IsInvariant());
  CultureInfo::SetCurrent("ja-JP");
  EXPECT_EQ(CultureInfo::Current().Name(), "ja-JP");
  CultureInfo::Reset();
  EXPECT_TRUE(CultureInfo::Current().IsInvariant());
}

TEST(CultureInfo, DeviceCultureFromTheEnvironment) {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // Presence is kept apart from the value, because a variable set to empty text is not the same as
  // an unset one.
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    saved[i] = v ? v : "";
    ::unsetenv(names[i]);
  }
  EXPECT_EQ(CultureInfo::DeviceCultureName(), "");
  ::setenv("LANG", "vi_VN.UTF-8", 1);
  // The encoding suffix is dropped and the underscore becomes a hyphen.
  EXPECT_EQ(CultureInfo::DeviceCultureName(), "vi-VN");
  ::setenv("LC_ALL", "C", 1);  // the plain C locale means no culture
  // LANG still names Vietnamese here, so this also shows that LC_ALL wins.
  EXPECT_EQ(CultureInfo::DeviceCultureName(), "");
  for (int i = 0; i < 3; ++i) {
    if (had[i])
      ::setenv(names[i], saved[i].c_str(), 1);
    else
      ::unsetenv(names[i]);
  }
}

TEST(CultureInfo, NumberAndDateConventions) {
  const auto& vi = CultureInfo::Get("vi-VN");
  EXPECT_EQ(vi.NumberFormat().decimalSeparator, ",");
  EXPECT_EQ(vi.NumberFormat().groupSeparator, ".");
  const auto& ar = CultureInfo::Get("ar-SA").NumberFormat();
  EXPECT_EQ(ar.decimalSeparator, ".");  // Latin digits and their separators
  const auto& inv = CultureInfo::Invariant().DateTimeFormat();
  EXPECT_EQ(inv.shortDatePattern, "MM/dd/yyyy");
  EXPECT_EQ(inv.monthNames[0], "January");
  EXPECT_EQ(inv.abbreviatedDayNames[0], "Sun");
  const auto& en = CultureInfo::Get("en-US").DateTimeFormat();
  EXPECT_EQ(en.shortTimePattern, "h:mm tt");
  EXPECT_EQ(en.amDesignator, "AM");
  // Days count from Sunday as 0, so 1 is Monday.
  EXPECT_EQ(CultureInfo::Get("de-DE").DateTimeFormat().firstDayOfWeek, 1);
}

TEST(CultureInfo, CaseAndCollation) {
  EXPECT_EQ(CultureInfo::Get("vi-VN").ToUpper("trà sữa"), "TRÀ SỮA");
  EXPECT_EQ(CultureInfo::Get("tr-TR").ToUpper("i"), "\u0130");  // dotted capital I
  EXPECT_EQ(CultureInfo::Invariant().ToUpper("i"), "I");
  EXPECT_EQ(CultureInfo::Get("en-US").ToLower("ÄB"), "äb");
  const auto& en = CultureInfo::Get("en-US");
  // Plain byte order would put 'B' before 'a'.
  EXPECT_LT(en.Compare("apple", "Banana"), 0);  // letters before case
  // The accent decides only because the base letters are equal.
  EXPECT_LT(en.Compare("cote", "côte"), 0);
  EXPECT_EQ(en.Compare("tea", "tea"), 0);
}

}  // namespace
