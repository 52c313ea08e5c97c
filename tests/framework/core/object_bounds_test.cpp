#include "framework/core/scene/object_bounds.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/dummy_mono.h"
#include "framework/core/scene/object_utils.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

class ObjectBoundsTest : public CoreTesting::RuntimeTest {
 protected:
  void TearDown() override {
    RuntimeTest::TearDown();
    Engine::Physics::Reset();
  }
};

TEST_F(ObjectBoundsTest, ColliderBoundsUniteEnabledCollidersOfTheSubtree) {
  Engine::SceneObject& root = Engine::SceneObject::Create("root");
  Engine::SceneObject& child = Engine::SceneObject::Create("child");
  child.GetTransform().SetParent(&root.GetTransform(), false);
  child.GetTransform().SetLocalPosition({4, 0, 0});
  root.AddComponent<Engine::BoxCollider>();
  Engine::BoxCollider& second = child.AddComponent<Engine::BoxCollider>();
  Engine::Physics::SyncTransforms();
  Engine::Bounds both = ObjectUtils::GetColliderBounds(root, false);
  EXPECT_EQ(both.center, (Engine::Vector3{2, 0, 0}));
  EXPECT_EQ(both.extents.x, 2.5f);
  second.SetEnabled(false);
  Engine::Bounds one = ObjectUtils::GetColliderBounds(root, false);
  EXPECT_EQ(one.center, (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(one.extents, (Engine::Vector3{0.5f, 0.5f, 0.5f}));
  Engine::Bounds none = ObjectUtils::GetRendererBounds(root, true);
  EXPECT_EQ(none.extents, Engine::Vector3::zero);
}

TEST_F(ObjectBoundsTest, SceneSearchesAndTheObjectBehindAComponent) {
  Engine::SceneObject& hidden = Engine::SceneObject::Create("hidden");
  DummyMono& a = hidden.AddComponent<DummyMono>();
  hidden.SetActive(false);
  DummyMono& b = DummyMono::Create("shown");
  EXPECT_EQ(ObjectUtils::GetSceneObjectOfType<DummyMono>(), &a);
  EXPECT_EQ(ObjectUtils::GetSceneObjectsOfType<DummyMono>(), (std::vector<DummyMono*>{&a, &b}));
  auto active = ObjectUtils::GetObjectsOfType<DummyMono>(true);
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0].first, &b);
  EXPECT_EQ(active[0].second, "scene");
  EXPECT_TRUE(ObjectUtils::GetObjectsOfType<DummyMono>(false).empty());
  EXPECT_EQ(ObjectUtils::GetSceneObject(&a), &hidden);
  EXPECT_EQ(ObjectUtils::GetSceneObject(&hidden), &hidden);
  EXPECT_EQ(ObjectUtils::GetSceneObject(nullptr), nullptr);
}

}  // namespace
}  // namespace Lumora
