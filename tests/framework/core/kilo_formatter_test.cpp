// Short money text under the device's culture, and half-to-even rounding.

#include <gtest/gtest.h>

#include "engine/base/culture.h"
#include "framework/core/widgets/kilo_formatter.h"

namespace {

class KiloFormatterTest : public testing::Test {
 protected:
  // SetCurrent changes static state that outlives a test, so the invariant culture goes back here.
  // Without it the "de-DE" set below would still apply to the next test, and "1.5K" would come out
  // as "1,5K".
  void TearDown() override { Engine::CultureInfo::SetCurrent(Engine::CultureInfo::Invariant()); }
};

TEST_F(KiloFormatterTest, ShortFormByThreshold) {
  // The unit is chosen before rounding: 999999 is under a million, becomes 999.999 and rounds up
  // to "1000K". Billions are the largest unit here, so 1e12 gives "1000B", and -5000 stays plain
  // because it lies below the first threshold.
  struct Case {
    double number;
    const char* text;
  } cases[] = {
      {0, "0"},           {999, "999"},    {1000, "1K"},     {1500, "1.5K"},    {999999, "1000K"},
      {1234567, "1.23M"}, {2.5e9, "2.5B"}, {-5000, "-5000"}, {12.345, "12.35"}, {1e12, "1000B"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lumora::KiloFormatter::ToKMB(c.number, "0.##"), c.text) << c.number;
  EXPECT_EQ(Lumora::KiloFormatter::ToKMB(2500, "0.##"), "2.5K");
  // The limit decides whether to shorten at all: 5000 is under 10000 and stays plain.
  EXPECT_EQ(Lumora::KiloFormatter::ToKMBLimit(5000.0, 10000, "0.##"), "5000");
  EXPECT_EQ(Lumora::KiloFormatter::ToKMBLimit(15000.0, 10000, "0.##"), "15K");
}

TEST_F(KiloFormatterTest, FollowsTheCurrentCulture) {
  Engine::CultureInfo::SetCurrent("de-DE");
  EXPECT_EQ(Lumora::KiloFormatter::ToKMB(1500.0, "0.##"), "1,5K");
  // The period form ignores the device's culture.
  EXPECT_EQ(Lumora::KiloFormatter::FormatNumberWithPeriods(1234567), "1.234.567");
}

TEST_F(KiloFormatterTest, RoundsHalfToEven) {
  EXPECT_EQ(Lumora::KiloFormatter::ToRoundValue(2.5), 2);
  EXPECT_EQ(Lumora::KiloFormatter::ToRoundValue(3.5), 4);
  EXPECT_EQ(Lumora::KiloFormatter::ToRoundValue(-2.5), -2);
  EXPECT_EQ(Lumora::KiloFormatter::ToRoundString(7.5), "8");
}

}  // namespace
