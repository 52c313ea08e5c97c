/*
 * Builds the ground mesh from a grid of slot heights and checks it at each stage: neighbouring
 * slots of equal height merge into regions, regions of different height get walls between them,
 * and tops, walls and skirts become quads. The last test puts a hub in a scene and casts rays at
 * the ground, which shows that the filter and the physics both follow a rebuild.
 */
#include "framework/graphics/gmg_builder.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "scene_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace Lumora;
using namespace Lumora::GMGMeshBuilder;

// Every triangle's winding shows the side its normals name: the ground faces outward.
void ExpectOutward(const Mesh& m) {
  const auto& v = m.Vertices();
  const auto& n = m.Normals();
  const auto& t = m.GetTriangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    EXPECT_GT(Vector3::Dot(face, n[t[i]]), 0) << "triangle " << i / 3;
  }
}

TEST(GMGMeshBuilder, DefaultGroundIsOneTopAndFourSkirts) {
  GMGBuilder::Data data;
  auto mesh = Build(data);
  // Five quads with four vertices of their own give 20 vertices, and two triangles each give 5 * 2
  // * 3 = 30 indexes.
  EXPECT_EQ(mesh->VertexCount(), 20);
  EXPECT_EQ(mesh->GetTriangles().size(), 30u);
  EXPECT_EQ(mesh->Uv()[0], Vector2(0.5f, 0.8f));
  mesh->RecalculateBounds();
  // The ten by ten grid is centred on the origin, with its top at the default height 1 and its
  // skirts reaching down to 0.
  EXPECT_EQ(mesh->GetBounds().min(), Vector3(-5, 0, -5));
  EXPECT_EQ(mesh->GetBounds().max(), Vector3(5, 1, 5));
  ExpectOutward(*mesh);
}

TEST(GMGMeshBuilder, ARaisedSlotSplitsTheGroundAndIsWalledOnFourSides) {
  GMGBuilder::Data data;
  data.SetHeight(5, 5, 2);
  auto regions = GetRegions(data);
  // Slot bounds are inclusive, so the five regions hold 50 + 25 + 1 + 20 + 4 = 100 slots: the
  // whole grid, with none covered twice.
  ASSERT_EQ(regions.size(), 5u);
  struct Expected {
    Vector3Int min, max;
  } expected[] = {{{0, 1, 0}, {9, 1, 4}},
                  {{0, 1, 5}, {4, 1, 9}},
                  {{5, 2, 5}, {5, 2, 5}},
                  {{5, 1, 6}, {9, 1, 9}},
                  {{6, 1, 5}, {9, 1, 5}}};
  for (std::size_t i = 0; i < 5; i++) {
    EXPECT_EQ(regions[i].minSlot, expected[i].min) << i;
    EXPECT_EQ(regions[i].maxSlot, expected[i].max) << i;
  }
  auto walls = GetRegionEdges(regions);
  ASSERT_EQ(walls.size(), 4u);
  for (const auto& w : walls) {
    // Each wall faces away from the raised slot's centre (5.5, 5.5).
    Vector3 mid = (Vector3(w.edgeMin) + Vector3(w.edgeMax)) * 0.5f;
    // Slot 5 spans 5 to 6, so the wall at x = 5 has its middle 0.5 to the left of the centre, and
    // only a normal toward -x gives a positive product.
    EXPECT_GT(Vector3::Dot(w.normal, mid - Vector3(5.5f, mid.y, 5.5f)), 0);
  }
  ExpectOutward(*Build(data));

  Region a{{0, 1, 0}, {1, 1, 1}}, b{{2, 2, 2}, {3, 2, 3}};
  EXPECT_FALSE(TryCreateEdge(a, b));  // touching at a corner only
}

TEST(GMGMeshBuilder, HeightsClampAndReturnToTheDefault) {
  GMGBuilder::Data data;
  data.SetHeight(1, 1, 9);
  EXPECT_EQ(data.GetHeight(1, 1), 2);
  EXPECT_EQ(data.GetMaxHeight(), 2);
  data.SetHeight(1, 1, -1);
  EXPECT_EQ(data.GetHeight(1, 1), 1);
  // A height equal to the default is not stored, so clamping -1 to 1 removes the entry made above.
  EXPECT_TRUE(data.Heights().empty());
  EXPECT_EQ(data.GetMaxHeight(), 1);
  // Slots run from 0 to 9; the flag decides whether the far border, 10, still counts as inside.
  EXPECT_TRUE(data.IsInGrid({10, 0, 0}, true));
  EXPECT_FALSE(data.IsInGrid({10, 0, 0}, false));
  EXPECT_EQ(data.FlatTopBounds().size(), Vector3(10, 0, 10));
}

class GMGHubTest : public GraphicsTesting::SceneTest {};

TEST_F(GMGHubTest, TheHubShowsAndCollidesWithTheNewMeshAndDropsTheOldOne) {
  SceneObject& o = SceneObject::Create("Ground");
  auto& hub = o.AddComponent<GMGHub>();
  hub.Setup();
  ASSERT_TRUE(hub.builder);
  ASSERT_TRUE(hub.mf);
  // Held weakly, so that the test itself does not keep the mesh alive when the rebuild replaces
  // it.
  std::weak_ptr<Mesh> first = hub.builder->Build();
  EXPECT_EQ(hub.mf->sharedMesh, first.lock());
  EXPECT_TRUE(GMGBuilder::IsMeshFromBuilder(first.lock()));
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, Vector3::down), hit));
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  hub.builder->data.defaultHeight = 2;
  hub.builder->Build();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, Vector3::down), hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-3f);

  auto& lone = SceneObject::Create("Lone").AddComponent<GMGBuilder>();
  TestSupport::ExpectLogError("No GMGHub");
  EXPECT_FALSE(lone.Build());
}

}  // namespace
