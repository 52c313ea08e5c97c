/*
 * Exercises type lookup by name and by base class, the rewriting of an event's wired calls, and
 * the listing and making of derived types. The lookups run on the engine and core types that the
 * first test registers at its start, while the enumerator test registers a small family of its own
 * inside a module scope. The event test keeps one event throughout, so each step starts from the
 * calls the step before left behind.
 */
#include "framework/core/reflection/type_utils.h"

#include <gtest/gtest.h>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "framework/core/reflection/reflective_enumerator.h"
#include "framework/core/runtime/register_types.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/core/runtime/updater.h"

namespace Lumora {
namespace {

TEST(TypeUtilsTest, FindsTypesOverItsModulesInOrder) {
  Engine::SceneTypes::RegisterTypes();
  CoreTypes::RegisterTypes();
  EXPECT_EQ(TypeUtils::GetType("Lumora.Updater"), &Engine::TypeOf<Updater>());
  EXPECT_EQ(TypeUtils::GetType("Engine.SceneObject"), &Engine::TypeOf<Engine::SceneObject>());
  EXPECT_EQ(TypeUtils::GetType("Nowhere.Nothing"), nullptr);
  const auto& all = TypeUtils::GetAllTypes();
  // Compares addresses, so a second call has to hand back the same list object, not an equal copy.
  EXPECT_EQ(&TypeUtils::GetAllTypes(), &all);
  auto components = TypeUtils::GetSubTypes<Engine::Component>();
  EXPECT_NE(std::find(components.begin(), components.end(), &Engine::TypeOf<Updater>()),
            components.end());
  EXPECT_EQ(std::find(components.begin(), components.end(), &Engine::TypeOf<IntEvent>()),
            components.end());
}

TEST(EventUtilsTest, RewritesTheWiredCallsOnlyWhenTheModificationAccepts) {
  IntEvent event;
  event.Add({nullptr, "A", {}});
  event.Add({nullptr, "B", {}});
  // The callback empties the list it is given but returns false, and the event still counts 2
  // calls: edits reach the event only when the callback returns true.
  EventUtils::ModifyCallList(event, [](std::vector<Engine::PersistentCall>& calls) {
    calls.clear();
    return false;
  });
  EXPECT_EQ(event.Count(), 2u);
  EventUtils::ModifyCallList(event, [](std::vector<Engine::PersistentCall>& calls) {
    std::swap(calls[0], calls[1]);
    return true;
  });
  ASSERT_EQ(event.Count(), 2u);
  EXPECT_EQ(event.calls[0].method, "B");
  EventUtils::ModifyCallList(event, [](auto& calls) {
    calls.clear();
    return true;
  });
  EXPECT_EQ(event.Count(), 0u);
  int notAnEvent = 0;
  // An int has no wired calls, and passing one raises an error instead of being ignored.
  EXPECT_THROW(EventUtils::ModifyCallList(notAnEvent, nullptr), Engine::ReflectionError);
}

struct Dish {
  virtual ~Dish() = default;
  virtual int Order() const = 0;
  // Sort key for the made objects. Soup (2) is registered before Bun (1), so a sorted result
  // differs from registration order.
  bool operator<(const Dish& other) const { return Order() < other.Order(); }
  static void Describe(Engine::TypeBuilder<Dish>& type) { type.Abstract(); }
};
struct Soup : Dish {
  int Order() const override { return 2; }
  static void Describe(Engine::TypeBuilder<Soup>& type) { type.Base<Dish>().Constructor<>(); }
};
struct Bun : Dish {
  int Order() const override { return 1; }
  static void Describe(Engine::TypeBuilder<Bun>& type) { type.Base<Dish>().Constructor<>(); }
};
// Leaves Order unimplemented, so it is abstract in C++ too and has no constructor to describe.
struct Sauce : Dish {
  static void Describe(Engine::TypeBuilder<Sauce>& type) { type.Base<Dish>().Abstract(); }
};

TEST(ReflectiveEnumeratorTest, FindsDerivedTypesAndMakesConcreteOnesSorted) {
  {
    Engine::TypeRegistry::ModuleScope module("Probe.Dishes");
    Engine::Register<Dish>();
    Engine::Register<Soup>();
    Engine::Register<Sauce>();
    Engine::Register<Bun>();
  }
  auto classes = ReflectiveEnumerator::GetAllSubclasses<Dish>();
  // The list holds the base itself and abstract types, in the order they were registered.
  EXPECT_EQ(classes,
            (std::vector<const Engine::Type*>{&Engine::TypeOf<Dish>(), &Engine::TypeOf<Soup>(),
                                              &Engine::TypeOf<Sauce>(), &Engine::TypeOf<Bun>()}));
  auto made = ReflectiveEnumerator::GetEnumerableOfType<Dish>();
  ASSERT_EQ(made.size(), 2u);  // neither the base nor the abstract sauce
  EXPECT_EQ(made[0]->Order(), 1);
  EXPECT_EQ(made[1]->Order(), 2);
  // Soup has no derived types and is not counted as its own, so the result is empty even though
  // Soup can be made.
  EXPECT_TRUE(ReflectiveEnumerator::GetEnumerableOfType<Soup>().empty());
}

}  // namespace
}  // namespace Lumora
