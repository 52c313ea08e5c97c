/*
 * Checks light volumes, first as shapes sampled at single points and then baked into a 3D texture.
 * Each shape gives a value from 0 to 1, and VolumeLights adds up the lights below its object,
 * clamps the sum and stores it as a byte per voxel. Texture and bounds are passed in and filled by
 * Bake, and passing them again with a region renews only that part.
 */
#include "framework/graphics/volume_lights.h"

#include "engine/render/texture_3d.h"
#include "framework/graphics/vol_lights.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora;
using GraphicsTesting::BoxMesh;

class VolumeLightsTest : public GraphicsTesting::SceneTest {
 protected:
  template <class T>
  static T& Light(Vector3 at, SceneObject* parent = nullptr) {
    SceneObject& o = SceneObject::Create("Light");
    if (parent) o.GetTransform().SetParent(&parent->GetTransform());
    // The position is set after the parent and in world space, so a light lands at the same place
    // with or without a parent.
    o.GetTransform().SetPosition(at);
    return o.AddComponent<T>();
  }
};

TEST_F(VolumeLightsTest, ShapesFadeInsideTheirSoftEdge) {
  auto& box = Light<VolLightBox>({10, 0, 0});
  EXPECT_EQ(box.GetValue({10, 0, 0}), 1);
  // The point is 0.1 inside the face at 12.5. With a soft edge of 0.25 the fade is squared: (0.1 /
  // 0.25)² = 0.16.
  EXPECT_NEAR(box.GetValue({12.4f, 0, 0}), 0.16f, 1e-4f);
  EXPECT_EQ(box.GetValue({12.5f, 0, 0}), 0);
  EXPECT_EQ(box.GetValue({13, 0, 0}), 0);
  EXPECT_EQ(box.GetWorldBounds().center, Vector3(10, 0, 0));

  auto& capsule = Light<VolLightCapsule>({});
  // The radius is 1 and the long axis runs along x. The fade uses squared distances: (1 - 0.99²) /
  // 0.25² = 0.3184. The next point lies on the axis, so it is fully lit although it is more than a
  // radius from the centre.
  EXPECT_NEAR(capsule.GetValue({0, 0.99f, 0}), 0.3184f, 1e-3f);
  EXPECT_EQ(capsule.GetValue({1.4f, 0, 0}), 1);
  capsule.length = -1;  // a sphere
  EXPECT_EQ(capsule.GetLocalBounds().extents, Vector3(1, 1, 1));

  auto& cone = Light<VolLightCone>({});
  EXPECT_EQ(cone.GetValue({0, -0.1f, 0}), 0);
  EXPECT_EQ(cone.GetValue({0, 2.1f, 0}), 0);
  EXPECT_NEAR(cone.GetValue({1.15f, 1, 0}),
              std::clamp((1.2002f * 1.2002f - 1.3225f) / 0.0625f, 0.0f, 1.0f), 1e-3f);
  cone.softAtEnd = true;
  EXPECT_NEAR(cone.GetValue({0, 1.9f, 0}), 0.16f, 1e-3f);
  // Without softness the fade would divide by zero; the value must then be a plain 0 or 1.
  cone.softness = 0;
  for (float y : {0.5f, 1.9f}) {
    float v = cone.GetValue({0.3f, y, 0});
    EXPECT_TRUE(v == 0 || v == 1);
  }
  EXPECT_NEAR(cone.GetLocalBounds().max().y, 2, 1e-5f);

  auto& mesh = Light<VolLightMesh>({-10, 0, 0});
  EXPECT_EQ(mesh.GetValue({-10, 0, 0}), 0);  // no mesh yet
  mesh.mesh = BoxMesh({-1, -1, -1}, {1, 1, 1});
  EXPECT_EQ(mesh.GetValue({-10, 0.9f, 0}), 1);
  // A mesh fades outward from its surface: 0.125 outside, half of the 0.25 softness, gives 0.5.
  EXPECT_NEAR(mesh.GetValue({-10, 1.125f, 0}), 0.5f, 1e-4f);
  EXPECT_EQ(mesh.GetValue({-10, 5, 0}), 0);

  // Another mesh, or new geometry in the same one, is measured afresh.
  mesh.mesh = BoxMesh({-2, -2, -2}, {2, 2, 2});
  EXPECT_EQ(mesh.GetValue({-10, 1.5f, 0}), 1);
  // A copy, so the mesh changes only through SetVertices. The mesh pointer stays the same, and a
  // measurement kept by pointer alone would still return 1 here, as the point lies inside the old
  // box.
  std::vector<Vector3> shrunk = mesh.mesh->Vertices();
  for (Vector3& v : shrunk) v = v * 0.25f;  // a box from -0.5 to 0.5
  mesh.mesh->SetVertices(shrunk);
  mesh.mesh->RecalculateNormals();
  EXPECT_NEAR(mesh.GetValue({-10, 0.625f, 0}), 0.5f, 1e-4f);
  mesh.mesh = nullptr;
  EXPECT_EQ(mesh.GetValue({-10, 0, 0}), 0);
}

TEST_F(VolumeLightsTest, ABakeSumsClampsAndFillsTheGrid) {
  SceneObject& root = SceneObject::Create("Root");
  auto& baker = root.AddComponent<VolumeLights>();
  Light<VolLightBox>({}, &root);
  Light<VolLightBox>({}, &root);  // overlapping: the sum is clamped
  std::shared_ptr<Texture3D> tex;
  Bounds bounds;
  int calls = 0;
  baker.Bake(tex, bounds, {}, [&](int, float) { calls++; });
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->Width(), 34);
  EXPECT_EQ(tex->Depth(), 34);
  // One call for each voxel and one more.
  EXPECT_EQ(calls, 34 * 34 * 34 + 1);
  // Two full lights add up to 2, which is stored as the byte limit 255 and not wrapped.
  EXPECT_EQ(tex->GetPixel(17, 17, 17), 255);
  EXPECT_LT(tex->GetPixel(0, 0, 0), 255);

  // A voxel size of zero falls back to a single voxel instead of a division by zero.
  baker.voxelSize = Vector3(0, 0, 0);
  std::shared_ptr<Texture3D> one;
  baker.Bake(one, bounds);
  EXPECT_EQ(one->Width() * one->Height() * one->Depth(), 1);
}

TEST_F(VolumeLightsTest, APartialBakeKeepsTheRestAndAMovedLightLeavesNoGhost) {
  SceneObject& root = SceneObject::Create("Root");
  auto& baker = root.AddComponent<VolumeLights>();
  baker.voxelSize = Vector3(0.08f, 0.08f, 0.08f);
  auto& a = Light<VolLightBox>({-6, 0, 0}, &root);
  auto& b = Light<VolLightBox>({6, 0, 0}, &root);
  a.localBounds = b.localBounds = Bounds(Vector3(), Vector3(2, 2, 2));
  std::shared_ptr<Texture3D> tex;
  Bounds bounds;
  baker.Bake(tex, bounds);
  // Stops here if the grid is smaller than kMergeFromVoxels, so that the partial bake below runs
  // on a grid of the intended size.
  ASSERT_GE(long(tex->Width()) * tex->Height() * tex->Depth(), VolumeLights::kMergeFromVoxels);
  EXPECT_EQ(tex->GetPixel(5, 10, 10), 255);               // inside the first light
  EXPECT_EQ(tex->GetPixel(tex->Width() / 2, 10, 10), 0);  // the gap between them

  // Only the right half again, with the right light moved down: the left half keeps its light.
  const Texture3D* same = tex.get();
  b.localBounds = Bounds(Vector3(0, -0.5f, 0), Vector3(2, 1, 2));
  // The region covers the light's old extent, not just its new lower half. Voxels outside it are
  // kept, so light left in the upper half would stay.
  baker.Bake(tex, bounds, Bounds(Vector3(6, 0, 0), Vector3(2, 2, 2)));
  EXPECT_EQ(tex.get(), same);
  EXPECT_EQ(tex->GetPixel(5, 10, 10), 255);
  EXPECT_EQ(tex->GetPixel(tex->Width() - 5, 18, 10), 0);  // where the light was
}

}  // namespace
