/*
 * Covers the scene helpers for ray casts, animation curves, input, asset paths and asset searches.
 * The ray cast and search tests share a fixture that places box colliders along the z axis and
 * resets physics after each test. The data path is static state, so the path test puts the old one
 * back at its end. Searches must see inactive objects too, whether asked by template argument or
 * by a runtime type.
 */
#include "framework/core/scene/engine_utils.h"

#include "framework/core/scene/asset_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/register_types.h"
#include "engine/reflect/type_of.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

class EngineUtilsTest : public CoreTesting::RuntimeTest {
 protected:
  void TearDown() override {
    RuntimeTest::TearDown();
    // Physics state is not tied to one test's objects, so it is cleared as well, after the base
    // tear-down.
    Engine::Physics::Reset();
  }
  Engine::Collider* Box(const char* name, float z) {
    Engine::SceneObject& go = Engine::SceneObject::Create(name);
    go.GetTransform().SetPosition({0, 0, z});
    return &go.AddComponent<Engine::BoxCollider>();
  }
};

TEST_F(EngineUtilsTest, RaycastShortestKeepsTheNearestAndTheFirstOfEqualOnes) {
  Engine::Collider* far = Box("far", 10);
  Engine::Collider* near = Box("near", 5);
  Engine::Collider* twin = Box("twin", 5);
  Engine::Collider* behind = Box("behind", -5);
  // Box sets positions on the transforms; physics has to take them over before a ray is cast.
  Engine::Physics::SyncTransforms();
  Engine::Ray ray({0, 0, 0}, {0, 0, 1});
  Engine::RaycastHit hit;
  // Boxes reach half a unit from their centre, so those at z 5 are hit at 4.5 and far at 9.5. near
  // and twin tie, and near wins because it comes first in the list.
  ASSERT_TRUE(PhysicsUtils::RaycastShortest(ray, hit, 100, {far, near, twin}));
  EXPECT_EQ(hit.collider.Get(), near);
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  // hit still holds the earlier result here, so the checks below show that a miss clears it.
  EXPECT_FALSE(PhysicsUtils::RaycastShortest(ray, hit, 100, {behind}));
  EXPECT_EQ(hit.collider.Get(), nullptr);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.point, Engine::Vector3::zero);
  EXPECT_FALSE(PhysicsUtils::RaycastShortest(ray, hit, 3, {near}));  // beyond maxDist
}

TEST(AnimUtilsTest, MakeCurveReadsWholeKeysOnly) {
  // Simple takes two floats per key, time then value: five floats give (0, 1) and (1, 2), and the
  // leftover 5 is dropped.
  const std::vector<float> simple{0, 1, 1, 2, 5};
  auto curve = AnimUtils::MakeCurve(AnimUtils::MakeCurveMode::Simple, simple);
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[1], (Engine::Keyframe{1, 2}));
  // WithWeights takes six floats per key, the out weight last.
  const std::vector<float> weighted{0, 1, 0.5f, 0.5f, 0.2f, 0.3f};
  auto w = AnimUtils::MakeCurve(AnimUtils::MakeCurveMode::WithWeights, weighted);
  ASSERT_EQ(w.keys().size(), 1u);
  EXPECT_EQ(w.keys()[0].outWeight, 0.3f);
  EXPECT_THROW(AnimUtils::MakeCurve(AnimUtils::MakeCurveMode(3), simple), std::invalid_argument);
}

TEST(InputUtilsTest, WithoutInputStateNothingIsHeld) {
  EXPECT_FALSE(InputUtils::IsPressing());
  EXPECT_FALSE(InputUtils::GetKeyDown(Engine::Key{}));
  // There is nothing to compare: the test passes when a null image is accepted and the call
  // returns.
  ClipboardUtils::CopyImage(nullptr);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST(AssetUtilsTest, PathsConvertBothWaysWithForwardSlashes) {
  const std::string saved = AssetUtils::DataPath();
  AssetUtils::SetDataPath("/home/me/shop/Assets");
  EXPECT_EQ(AssetUtils::ConvertPathToRelative("\\home\\me\\shop\\Assets\\art\\cup.svg"),
            "Assets/art/cup.svg");
  // For a path outside the data path, the cut is made at the last "Assets" folder, not at the
  // first.
  EXPECT_EQ(AssetUtils::ConvertPathToRelative("/elsewhere/Assets/x/Assets/y.png"), "Assets/y.png");
  EXPECT_EQ(AssetUtils::ConvertPathToAbsolute("Assets\\art\\cup.svg"),
            "/home/me/shop/Assets/art/cup.svg");
  AssetUtils::SetDataPath(saved);
}

TEST_F(EngineUtilsTest, FindAllAssetsListsAssetsAndInactiveObjects) {
  Engine::Collider* hidden = Box("hidden", 0);
  hidden->Owner().SetActive(false);
  Engine::Collider* shown = Box("shown", 1);
  const auto& controller = Engine::TypeOf<Engine::AnimatorController>();
  const std::size_t before = AssetUtils::FindAllAssets(controller).size();  // kept by the store
  Engine::AnimatorController& asset = Engine::Resources::Create<Engine::AnimatorController>();
  const std::vector<Engine::BoxCollider*> boxes = AssetUtils::FindAllAssets<Engine::BoxCollider>();
  EXPECT_EQ(boxes.size(), 2u);
  // Looks each box up, so the test does not depend on the order of the result.
  for (Engine::Collider* c : {hidden, shown})
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), c), boxes.end());
  EXPECT_EQ(AssetUtils::FindAllAssets(Engine::TypeOf<Engine::BoxCollider>()).size(), 2u);
  const std::vector<Engine::Object*> assets = AssetUtils::FindAllAssets(controller);
  EXPECT_EQ(assets.size(), before + 1);
  EXPECT_NE(std::find(assets.begin(), assets.end(), &asset), assets.end());
}

TEST_F(EngineUtilsTest, FindAllAssetComponentsByTypeMatchesTheTypedForm) {
  // Matching by a base type reads what the registry knows of the colliders' bases.
  Engine::PhysicsTypes::RegisterTypes();
  Engine::Collider* hidden = Box("hidden", 0);
  hidden->Owner().SetActive(false);
  Box("shown", 1);
  const std::vector<Engine::BoxCollider*> typed =
      AssetUtils::FindAllAssetComponents<Engine::BoxCollider>();
  ASSERT_EQ(typed.size(), 2u);
  // Asked by a base type, the same components come back, in the same order.
  const std::vector<Engine::Component*> byType =
      AssetUtils::FindAllAssetComponents(Engine::TypeOf<Engine::Collider>());
  ASSERT_EQ(byType.size(), 2u);
  for (std::size_t i = 0; i < typed.size(); ++i) EXPECT_EQ(byType[i], typed[i]);
  // SphereCollider shares a base with the boxes, but asking for it must not match them.
  EXPECT_TRUE(AssetUtils::FindAllAssetComponents(Engine::TypeOf<Engine::SphereCollider>()).empty());
}

}  // namespace
}  // namespace Lumora
