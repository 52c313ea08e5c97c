/*
 * Pins down when a value holder notifies its listeners: on each SetValue by default, and only on a
 * real change once checkEquals is set. It also covers what counts as equal for each value type,
 * writes through the untyped Value, and callbacks that write again. The cases use holders
 * directly, without a scene, so those that need registered types register them first.
 */
#include "framework/data/values/evented_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/data/register_types.h"

namespace Lumora::DataArchitecture {
namespace {

TEST(EventedValueTest, NotifiesOnEveryWriteUnlessItChecksEquality) {
  EventedInt value(3);
  int heard = 0;
  value.OnValueChanged.Add([&] { ++heard; });
  value.SetValue(3);
  EXPECT_EQ(heard, 1);  // no equality check by default
  value.checkEquals = true;
  value.SetValue(3);
  EXPECT_EQ(heard, 1);
  value.ForceSet(3);
  EXPECT_EQ(heard, 2);
  // Stored without a word to the listeners, yet it is the value the next equality check compares
  // with, so writing 9 again stays silent.
  value.SilentSet(9);
  EXPECT_EQ(int(value), 9);
  value.SetValue(9);
  EXPECT_EQ(heard, 2);
}

TEST(EventedValueTest, EqualityFollowsTheValueType) {
  EventedDouble d(std::numeric_limits<double>::quiet_NaN());
  d.checkEquals = true;
  int heard = 0;
  d.OnValueChanged.Add([&] { ++heard; });
  // NaN counts as equal to NaN here, unlike under ==, or each such write would notify.
  d.SetValue(std::nan(""));
  EXPECT_EQ(heard, 0);
  d.SilentSet(0.0);
  d.SetValue(-0.0);
  EXPECT_EQ(heard, 0);
  // The write of -0.0 was dropped altogether, not just left unannounced: the stored zero keeps its
  // positive sign.
  EXPECT_FALSE(std::signbit(d.Value()));

  EventedString s;
  s.checkEquals = true;
  s.OnValueChanged.Add([&] { ++heard; });
  s.SetValue(std::nullopt);
  EXPECT_EQ(heard, 0);
  // No string and a string without characters are different values, so this one notifies.
  s.SetValue(std::string());
  EXPECT_EQ(heard, 1);

  EventedBigInt big(BigInt::Parse("123456789012345678901234567890"));
  big.checkEquals = true;
  big.OnValueChanged.Add([&] { ++heard; });
  // The plus sign and the leading zeros vanish in parsing, so this is the same number.
  big.SetValue(BigInt::Parse("+000123456789012345678901234567890"));
  EXPECT_EQ(heard, 1);
  big.SetValue(big.Value() * BigInt(-2));
  EXPECT_EQ(big.Value().ToString(), "-246913578024691357802469135780");
  EXPECT_EQ(heard, 2);
}

TEST(EventedValueTest, DynamicWritesTakeOnlyTheExactType) {
  Data::RegisterTypes();
  EventedLong l;
  EventedString s(std::string("a"));
  // A 32-bit integer is ignored rather than widened to the 64-bit one the holder keeps.
  l.SetObjectValue(Engine::Value::From(std::int32_t(5)));
  EXPECT_EQ(l.Value(), 0);
  l.SetObjectValue(Engine::Value::From(std::int64_t(5)));
  EXPECT_EQ(l.Value(), 5);
  s.SetObjectValue({});
  EXPECT_EQ(s.Value(), "a");
  s.SetObjectValue(Engine::Value::From("b"));
  EXPECT_EQ(s.GetObjectValue().As<std::string>(), "b");
}

TEST(EventedValueTest, ChainedCallbacksRunInOrderAndReentryNests) {
  EventedInt value;
  std::vector<int> seen;
  value.AddCallback([&] { seen.push_back(value.Value()); }).AddCallback([&] {
    // Writes while the notification for 1 is still running. Both callbacks run again for 2 before
    // the outer call ends, and the test for 1 stops the recursion.
    if (value.Value() == 1) value.SetValue(2);
  });
  value.SetValue(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(EventedValueTest, TypedHoldersAreRegisteredByTheirNames) {
  Data::RegisterTypes();
  for (const char* name : {"EventedBool", "EventedInt", "EventedLong", "EventedBigInt",
                           "EventedFloat", "EventedDouble", "EventedString"}) {
    const Engine::Type* type =
        Engine::TypeRegistry::Instance().Find(std::string("Lumora.DataArchitecture.") + name);
    // Stops here on a missing type, because the next line dereferences it.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_NE(type->FindMember("checkEquals"), nullptr) << name;
  }
}

}  // namespace
}  // namespace Lumora::DataArchitecture
