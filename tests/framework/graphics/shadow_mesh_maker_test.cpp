/*
 * Checks how shadows are baked into flat meshes, from the projection of a single point up to whole
 * bakes. The bake tests get a component from Maker, fill its targets, call Bake and read
 * BakedMesh. Bake takes a light direction or, without one, follows the light in the scene. The
 * playing flag matters: a bake during play turns off the real shadow casting of its target, while
 * one in the editor leaves it on.
 */
#include "framework/graphics/shadow_mesh_maker.h"

#include "engine/graphics/light.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora;
using GraphicsTesting::BoxMesh;
using GraphicsTesting::MeshObject;

class ShadowMeshMakerTest : public GraphicsTesting::SceneTest {
 protected:
  ShadowMeshMaker& Maker(int resolution = 32) {
    SceneObject& o = SceneObject::Create("Shadow");
    o.AddComponent<MeshFilter>();
    o.AddComponent<MeshRenderer>();
    auto& maker = o.AddComponent<ShadowMeshMaker>();
    maker.resolution = resolution;
    return maker;
  }
};

TEST_F(ShadowMeshMakerTest, WithoutALightAPointMovesDiagonallyByItsHeight) {
  Plane ground(Vector3(0, 1, 0), Vector3(0, 0, 0));
  // The point is 2 above the plane and the light drops 1 for each 1 it moves along x and z, so the
  // point travels two steps: (1 + 2, 2 - 2, 3 + 2) = (3, 0, 5).
  Vector3 p = ShadowMeshMakerUtils::Project({1, 2, 3}, {1, -1, 1}, ground);
  EXPECT_NEAR(p.x, 3, 1e-5f);
  EXPECT_NEAR(p.y, 0, 1e-5f);
  EXPECT_NEAR(p.z, 5, 1e-5f);
  // A light along the plane leaves the point where it is.
  EXPECT_EQ(ShadowMeshMakerUtils::Project({1, 2, 3}, {1, 0, 0}, ground), Vector3(1, 2, 3));
}

TEST_F(ShadowMeshMakerTest, BakesAFlatUpFacingShadowOfItsTargetsJustAboveThePlane) {
  SceneObject& box = MeshObject("Box", BoxMesh({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}), {0, 0.2f, 0});
  ShadowMeshMaker& maker = Maker();
  maker.targets.push_back(Ref<SceneObject>(&box));
  maker.Bake({0, -1, 0});
  const Mesh& mesh = *maker.BakedMesh();
  ASSERT_GT(mesh.TriangleCount(), 0);
  EXPECT_EQ(mesh.name.rfind("baked_shadow_mesh_Shadow_", 0), 0u) << mesh.name;
  EXPECT_EQ(maker.MF()->sharedMesh, maker.BakedMesh());
  for (const Vector3& v : mesh.Vertices()) {
    EXPECT_NEAR(v.y, 0.05f, 1e-5f);
    EXPECT_LE(std::abs(v.x), 0.5f + 1e-4f);
  }
  const auto& v = mesh.Vertices();
  const auto& t = mesh.GetTriangles();
  float area = 0;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // The cross product is twice the triangle's area along its normal, hence the half below. Its y
    // is enough because the mesh is flat.
    Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    EXPECT_GT(face.y, 0) << "front faces up";
    area += face.y * 0.5f;
  }
  EXPECT_NEAR(area, 1.0f, 0.1f);  // the box's footprint, to a cell or so
  EXPECT_EQ(mesh.Normals()[0], Vector3(0, 1, 0));
  EXPECT_FALSE(box.GetComponent<MeshRenderer>()->castShadows);

  // Held weakly so that the test does not keep the mesh alive itself; the maker and its filter
  // both have to let go of it. The references mesh, v and t point into this first mesh and must
  // not be read after the next bake.
  std::weak_ptr<Mesh> first = maker.BakedMesh();
  maker.Bake({0, -1, 0});
  EXPECT_TRUE(first.expired());  // a new bake leaves one mesh alive
}

TEST_F(ShadowMeshMakerTest, IgnoresItsOwnTreeDisabledRenderersAndFlatFootprints) {
  ShadowMeshMaker& maker = Maker();
  SceneObject& child = MeshObject("Child", BoxMesh({0, 0, 0}, {1, 1, 1}));
  child.GetTransform().SetParent(&maker.Owner().GetTransform());
  SceneObject& off = MeshObject("Off", BoxMesh({0, 0, 0}, {1, 1, 1}));
  off.GetComponent<MeshRenderer>()->SetEnabled(false);
  // The owner is named as a target and the child hangs below it, yet neither may add to the
  // shadow. BakedMesh still returns a mesh, only an empty one.
  maker.targets = {Ref<SceneObject>(&maker.Owner()), Ref<SceneObject>(&off)};
  maker.Bake();
  EXPECT_EQ(maker.BakedMesh()->VertexCount(), 0);

  // A light straight along a wall squashes its shadow to a line: no shadow, and no hang.
  auto wall = std::make_shared<Mesh>();
  wall->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  wall->SetTriangles({0, 1, 2});
  SceneObject& w = MeshObject("Wall", wall);
  maker.targets = {Ref<SceneObject>(&w)};
  maker.Bake({0, -1, 0});
  EXPECT_EQ(maker.BakedMesh()->VertexCount(), 0);

  // At resolution 1 the result is empty too, although this box has a footprint of a full square
  // unit.
  ShadowMeshMaker& one = Maker(1);
  one.targets = {Ref<SceneObject>(&MeshObject("B", BoxMesh({0, 0, 0}, {1, 1, 1})))};
  one.Bake({0, -1, 0});
  EXPECT_EQ(one.BakedMesh()->VertexCount(), 0);
}

TEST_F(ShadowMeshMakerTest, BakeFollowsTheSceneLightAndKeepsShadowsInTheEditor) {
  SceneObject& sun = SceneObject::Create("Sun");
  sun.AddComponent<Light>();
  sun.GetTransform().SetEulerAngles({90, 0, 0});  // pointing straight down
  // The box hangs 2 to 3 units up so that a slanted light would show: along (1, -1, 1) its shadow
  // would shift by at least 2 in z, far past the 0.5 allowed below.
  SceneObject& box = MeshObject("Box", BoxMesh({-0.5f, 2, -0.5f}, {0.5f, 3, 0.5f}));
  ShadowMeshMaker& maker = Maker();
  maker.targets = {Ref<SceneObject>(&box)};
  ContentFlags::SetPlaying(false);
  maker.Bake();
  for (const Vector3& v : maker.BakedMesh()->Vertices()) EXPECT_LE(std::abs(v.z), 0.5f + 1e-4f);
  EXPECT_TRUE(box.GetComponent<MeshRenderer>()->castShadows);
}

TEST_F(ShadowMeshMakerTest, DisableShadowCastingReachesTheWholeTree) {
  SceneObject& root = MeshObject("Root", BoxMesh({0, 0, 0}, {1, 1, 1}));
  SceneObject& leaf = MeshObject("Leaf", BoxMesh({0, 0, 0}, {1, 1, 1}));
  leaf.GetTransform().SetParent(&root.GetTransform());
  // The component sits on the root alone, so the leaf can only be reached through the hierarchy.
  auto& d = root.AddComponent<DisableShadowCasting>();
  d.disableShadowReceiving = true;
  d.DoDisable();
  EXPECT_FALSE(leaf.GetComponent<MeshRenderer>()->castShadows);
  EXPECT_FALSE(leaf.GetComponent<MeshRenderer>()->receiveShadows);
}

}  // namespace
