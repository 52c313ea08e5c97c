#include "framework/core/runtime/register_types.h"

#include <gtest/gtest.h>

#include "engine/reflect/type.h"

namespace Lumora {
namespace {

TEST(CoreTypesTest, RegisteredTypesAreFoundByTheirGivenNames) {
  CoreTypes::RegisterTypes();
  const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  for (const char* name : {"Lumora.Updater", "Lumora.RoutineRunner", "Lumora.DummyMono",
                           "Lumora.IntEvent", "Lumora.SingletonRoutineRunner", "Lumora.UpdateType"})
    EXPECT_NE(registry.Find(name), nullptr) << name;
  const Engine::Type* marker = registry.Find("Lumora.DummyMono");
  ASSERT_NE(marker, nullptr);
  EXPECT_NE(marker->FindMember("label"), nullptr);
  EXPECT_EQ(marker->Module(), "Lumora.Core");
}

}  // namespace
}  // namespace Lumora
