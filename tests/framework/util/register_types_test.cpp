// The utilities' settings reach content by their given names: flag enums parse from names and
// value types list their fields.

#include "framework/util/register_types.h"

#include <gtest/gtest.h>

#include "engine/reflect/type_builder.h"
#include "framework/util/ranges.h"
#include "framework/util/update_type.h"

namespace {

TEST(UtilTypes, EnumsAndValueTypesAreDescribedByName) {
  Lumora::Util::RegisterTypes();
  const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  const Engine::Type* update = registry.Find("Lumora.UpdateType");
  ASSERT_NE(update, nullptr);
  std::int64_t value = 0;
  EXPECT_TRUE(update->ParseEnum("Normal|Fixed", value));
  EXPECT_EQ(value, 5);
  // The axis flags are setting fields of modules that know nothing of the graphics module.
  const Engine::Type* axis = registry.Find("Lumora.Axis");
  ASSERT_NE(axis, nullptr);
  EXPECT_TRUE(axis->ParseEnum("X|Z", value));
  EXPECT_EQ(value, 5);
  const Engine::Type* range = registry.Find("Lumora.RangeFloat");
  ASSERT_NE(range, nullptr);
  EXPECT_NE(range->FindAttribute("Serializable"), nullptr);
  Lumora::RangeFloat r(1, 2);
  range->FindMember("b")->Set(Engine::Value::Borrow(r), Engine::Value::From(7.5f));
  EXPECT_EQ(r.b, 7.5f);
  for (const char* name :
       {"Lumora.IncrementValue", "Lumora.Side8", "Lumora.RectPivot", "Lumora.SerializableVector3",
        "Lumora.LifecycleStage", "Lumora.ToIntType"}) {
    EXPECT_NE(registry.Find(name), nullptr) << name;
  }
}

}  // namespace
