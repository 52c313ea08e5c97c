/*
 * Checks ObjectUtils on small scenes whose answers can be worked out by hand: united bounds,
 * component searches, row layout and pixel reads. Positions, scales and box sizes are set
 * explicitly, with Block supplying renderers whose mesh box is known, so expected centres and
 * extents follow by arithmetic. Physics and the render system keep static state: the fixture
 * resets physics after each test, and the texture test resets the render system around its camera
 * work. Moved transforms are synced to physics before collider bounds are read.
 */
#include "framework/core/scene/object_bounds.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera_component.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/dummy_mono.h"
#include "framework/core/scene/object_utils.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

class ObjectBoundsTest : public CoreTesting::RuntimeTest {
 protected:
  void TearDown() override {
    // The base teardown runs first and physics is reset last, so colliders from one test do not
    // carry over into the next.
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
  // The child was moved after creation, so its new position is passed to physics before the bounds
  // are asked for.
  Engine::Physics::SyncTransforms();
  Engine::Bounds both = ObjectUtils::GetColliderBounds(root, false);
  // The root's unit box covers x from -0.5 to 0.5 and the child's covers 3.5 to 4.5. Their union
  // runs from -0.5 to 4.5, which gives centre 2 and extent 2.5.
  EXPECT_EQ(both.center, (Engine::Vector3{2, 0, 0}));
  EXPECT_EQ(both.extents.x, 2.5f);
  second.SetEnabled(false);
  Engine::Bounds one = ObjectUtils::GetColliderBounds(root, false);
  EXPECT_EQ(one.center, (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(one.extents, (Engine::Vector3{0.5f, 0.5f, 0.5f}));
  // There are colliders but no renderers in this subtree, and an empty search yields a box with
  // zero extents.
  Engine::Bounds none = ObjectUtils::GetRendererBounds(root, true);
  EXPECT_EQ(none.extents, Engine::Vector3::zero);
}

TEST_F(ObjectBoundsTest, SceneSearchesAndTheObjectBehindAComponent) {
  Engine::SceneObject& hidden = Engine::SceneObject::Create("hidden");
  DummyMono& a = hidden.AddComponent<DummyMono>();
  hidden.SetActive(false);
  DummyMono& b = DummyMono::Create("shown");
  // Both scene searches also see the component on the inactive object, and the one created first
  // comes first.
  EXPECT_EQ(ObjectUtils::GetSceneObjectOfType<DummyMono>(), &a);
  EXPECT_EQ(ObjectUtils::GetSceneObjectsOfType<DummyMono>(), (std::vector<DummyMono*>{&a, &b}));
  // With true, only the active component is found, paired with the text "scene". With false the
  // result is empty, although both objects exist.
  auto active = ObjectUtils::GetObjectsOfType<DummyMono>(true);
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0].first, &b);
  EXPECT_EQ(active[0].second, "scene");
  EXPECT_TRUE(ObjectUtils::GetObjectsOfType<DummyMono>(false).empty());
  EXPECT_EQ(ObjectUtils::GetSceneObject(&a), &hidden);
  EXPECT_EQ(ObjectUtils::GetSceneObject(&hidden), &hidden);
  EXPECT_EQ(ObjectUtils::GetSceneObject(nullptr), nullptr);
}

// A mesh renderer whose mesh's own box has that size, about its object's origin.
Engine::SceneObject& Block(const char* name, Engine::Vector3 size, Engine::Transform* parent) {
  Engine::SceneObject& go = Engine::SceneObject::Create(name);
  if (parent) go.GetTransform().SetParent(parent, false);
  auto mesh = std::make_shared<Engine::Mesh>();
  // The box is set directly, so the mesh needs no vertices.
  mesh->SetBounds(Engine::Bounds({0, 0, 0}, size));
  go.AddComponent<Engine::MeshFilter>().sharedMesh = mesh;
  go.AddComponent<Engine::MeshRenderer>();
  return go;
}

TEST_F(ObjectBoundsTest, AccurateMeshBoundsAreTakenInTheObjectsOwnSpace) {
  // The root's offset of 10 and scale of 2 must cancel out, because the box is measured in the
  // root's own space. With world coordinates the centre would be at 16 instead of 3.
  Engine::SceneObject& root = Engine::SceneObject::Create("root");
  root.GetTransform().SetPosition({10, 0, 0});
  root.GetTransform().SetLocalScale({2, 2, 2});
  Engine::SceneObject& turned = Block("turned", {2, 1, 1}, &root.GetTransform());
  turned.GetTransform().SetLocalPosition({3, 0, 0});
  // A quarter turn about y swaps the x and z sizes: (2, 1, 1) becomes (1, 1, 2), hence extents of
  // 0.5 in x and 1 in z.
  turned.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
  Engine::SceneObject::Create("sprite").AddComponent<Engine::SpriteRenderer>();
  Engine::SceneObject& hidden = Block("hidden", {1, 1, 1}, &root.GetTransform());
  hidden.GetTransform().SetLocalPosition({-5, 0, 0});
  hidden.SetActive(false);

  Engine::Bounds box = ObjectUtils::GetAccurateLocalMeshBounds(root, false);
  EXPECT_NEAR(box.center.x, 3, 1e-4f);
  EXPECT_NEAR(box.extents.x, 0.5f, 1e-4f);
  EXPECT_NEAR(box.extents.z, 1, 1e-4f);
  // Counting inactive objects brings in the block at -5, whose half width of 0.5 puts the lowest x
  // at -5.5.
  EXPECT_NEAR(ObjectUtils::GetAccurateLocalMeshBounds(root, true).min().x, -5.5f, 1e-4f);
  EXPECT_EQ(ObjectUtils::GetAccurateLocalMeshBounds(hidden, false).extents, Engine::Vector3::zero);
}

TEST_F(ObjectBoundsTest, DistributeObjectsFillsRowsAndCentresTheGroupOnTheParent) {
  Engine::SceneObject& parent = Engine::SceneObject::Create("shelf");
  parent.GetTransform().SetPosition({10, 0, 0});
  std::vector<Engine::MeshRenderer*> items;
  for (const char* name : {"a", "b", "c", "d"}) {
    Engine::SceneObject& item = Block(name, {1, 1, 1}, &parent.GetTransform());
    // All four items start at the same odd spot, so the layout has to replace their positions
    // rather than add to them.
    item.GetTransform().SetLocalPosition({7, -3, 0});
    items.push_back(item.GetComponent<Engine::MeshRenderer>());
  }
  // Two a row: 1.5 per item against a limit of 3. The group spans (2.5, 2.25) before centring.
  ObjectUtils::DistributeObjects(items, parent.GetTransform(), {0.5f, 0.25f}, 3);
  // Two unit items and a 0.5 gap make a width of 2.5, and two rows with a 0.25 gap make a height
  // of 2.25. Moving back by half of each, 1.25 and 1.125, centres the group on the parent at x =
  // 10.
  const Engine::Vector3 shift = Engine::Vector3(10, 0, 0) - Engine::Vector3(1.25f, 1.125f, 0);
  // Lowest corners before centring. The next item in a row starts 1.5 further on, and the second
  // row starts at 1 + 0.25 = 1.25. Depth is not laid out, so z stays at -0.5.
  const Engine::Vector3 mins[] = {
      {0, 0, -0.5f}, {1.5f, 0, -0.5f}, {0, 1.25f, -0.5f}, {1.5f, 1.25f, -0.5f}};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Engine::Vector3 min = items[i]->bounds().min();
    EXPECT_NEAR((min - (mins[i] + shift)).magnitude(), 0, 1e-4f) << i;
  }

  // One item wider than the limit opens a new row, and still ends centred on the parent.
  Engine::SceneObject& wide = Block("wide", {4, 1, 1}, &parent.GetTransform());
  parent.GetTransform().SetPosition({0, 0, 0});
  std::vector<Engine::MeshRenderer*> alone{wide.GetComponent<Engine::MeshRenderer>()};
  Engine::SceneObject& lone = Engine::SceneObject::Create("lone");
  // The item moves to a parent of its own, so the expected centre is simply the origin. With a
  // limit of 0 it is too wide even for an empty row.
  wide.GetTransform().SetParent(&lone.GetTransform(), false);
  ObjectUtils::DistributeObjects(alone, lone.GetTransform(), {0.5f, 0.25f}, 0);
  EXPECT_NEAR(alone[0]->bounds().center.magnitude(), 0, 1e-4f);
}

TEST_F(ObjectBoundsTest, TexturePixelsComeFromMemoryOrBackFromTheDevice) {
  Engine::Texture2D plain(2, 1);
  plain.SetPixel(1, 0, Engine::Color::red);
  // In a 2 by 1 texture, index 1 is the pixel at x = 1, y = 0.
  EXPECT_EQ(ObjectUtils::GetTexturePixelsSafe(plain)[1], Engine::Color::red);

  Engine::RenderSystem::Reset();
  auto target = std::make_shared<Engine::RenderTexture>(3, 2, 0);
  Engine::CameraComponent& camera =
      Engine::SceneObject::Create("cam").AddComponent<Engine::CameraComponent>();
  camera.targetTexture = target;
  camera.backgroundColor = Engine::Color::green;
  // Nothing is in view, so rendering only clears the target to green. Its 3 by 2 pixels make 6
  // entries, and index 5 is the last, which shows that the whole image was read back.
  camera.Render();
  const std::vector<Engine::Color> pixels = ObjectUtils::GetTexturePixelsSafe(*target);
  ASSERT_EQ(pixels.size(), 6u);
  EXPECT_EQ(pixels[5], Engine::Color::green);
  Engine::RenderSystem::Reset();
}

}  // namespace
}  // namespace Lumora
