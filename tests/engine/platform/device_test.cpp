#include "engine/platform/device.h"

#include <gtest/gtest.h>

namespace {

TEST(Device, CultureComesFromTheLocaleName) {
  struct Case {
    const char* locale;
    const char* culture;
  };
  for (Case c :
       {Case{"pt_BR.UTF-8", "pt-BR"}, Case{"th_TH", "th-TH"}, Case{"de_DE@euro", "de-DE"},
        Case{"ar", "ar"}, Case{"C.UTF-8", "en-US"}, Case{"POSIX", "en-US"}, Case{"", "en-US"}}) {
    EXPECT_EQ(Engine::Device::CultureFromLocale(c.locale), c.culture) << c.locale;
  }
}

TEST(Device, IdentifierIsStableAndCanBeRestored) {
  std::string id = Engine::Device::Identifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Engine::Device::Identifier(), id);
  Engine::Device::SetIdentifier("stored");
  EXPECT_EQ(Engine::Device::Identifier(), "stored");
}

}  // namespace
