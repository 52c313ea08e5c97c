#include "framework/graphics/mesh_drawers.h"

#include <cmath>

#include "engine/scene/destroy.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora;

class MeshDrawersTest : public GraphicsTesting::SceneTest {
 protected:
  void TearDown() override {
    SceneTest::TearDown();
    CachedMeshDrawer::CachedDict.clear();
    CachedMeshDrawer::UsersDict.clear();
  }
  template <class T = SimpleMeshDrawer>
  T& Drawer(std::vector<Vector3> outline, std::vector<std::vector<Vector3>> holes = {}) {
    SceneObject& o = SceneObject::Create("Drawer");
    o.AddComponent<MeshFilter>();
    o.AddComponent<MeshRenderer>();
    T& d = o.AddComponent<T>();
    d.path.points = std::move(outline);
    for (auto& h : holes) d.holes.push_back({std::move(h), true});
    return d;
  }
};

const std::vector<Vector3> kSquare = {{0, 5, 0}, {4, 5, 0}, {4, 5, 4}, {0, 5, 4}};
const std::vector<Vector3> kHole = {{1, 0, 1}, {3, 0, 1}, {3, 0, 3}, {1, 0, 3}};

float Area(const Mesh& m) {
  float a = 0;
  const auto& v = m.Vertices();
  const auto& t = m.GetTriangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    a += Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y * 0.5f;
  }
  return a;
}

TEST_F(MeshDrawersTest, OutlinesBecomeFlatMeshesWithHolesLeftOpen) {
  auto& tri = Drawer({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  tri.Bake();
  EXPECT_EQ(tri.BakedMesh()->TriangleCount(), 1);
  EXPECT_EQ(tri.MF()->sharedMesh, tri.BakedMesh());
  auto& line = Drawer({{0, 0, 0}, {1, 0, 0}});
  line.Bake();
  EXPECT_EQ(line.BakedMesh()->VertexCount(), 0);

  auto& holed = Drawer(kSquare, {kHole, {{0, 0, 0}, {1, 0, 0}}});
  holed.Bake();
  const Mesh& m = *holed.BakedMesh();
  for (const Vector3& v : m.Vertices()) EXPECT_EQ(v.y, 0);  // the outline's heights are ignored
  // The default winding runs counter-clockwise seen from above; reversing flips every face.
  EXPECT_NEAR(Area(m), -12, 1e-4f);
  holed.reverseTriangles = true;
  holed.Bake();
  EXPECT_NEAR(Area(*holed.BakedMesh()), 12, 1e-4f);
}

// Outlines typed by hand can hold a point that is not a number, or cross themselves: the mesh
// covers what the other points enclose and has no vertex that is not a number.
TEST_F(MeshDrawersTest, ABrokenOutlineIsRepairedIntoTheAreaItEncloses) {
  struct Case {
    std::vector<Vector3> outline;
    std::vector<std::vector<Vector3>> holes;
    float area;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {NAN, 0, 0}, {4, 0, 4}, {0, 0, 4}}, {}, 8},  // the point is left out
      {kSquare, {{{1, 0, 1}, {NAN, 0, 1}, {3, 0, 3}}}, 16},     // so is a hole without area
      {{{0, 0, 0}, {4, 0, 4}, {4, 0, 0}, {0, 0, 4}}, {}, 8},    // a bow tie: two triangles
  };
  for (const Case& c : cases) {
    auto& drawer = Drawer(c.outline, c.holes);
    drawer.Bake();
    const Mesh& m = *drawer.BakedMesh();
    for (const Vector3& v : m.Vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
    EXPECT_NEAR(std::abs(Area(m)), c.area, 1e-3f);
  }
}

TEST_F(MeshDrawersTest, CachedDrawersShareOneMeshUntilTheLastLetsGo) {
  auto& a = Drawer<CachedMeshDrawer>(kSquare);
  auto& b = Drawer<CachedMeshDrawer>(kSquare);
  a.Bake();
  b.Bake();
  EXPECT_EQ(a.BakedMesh(), b.BakedMesh());
  std::weak_ptr<Mesh> shared = a.BakedMesh();
  Engine::Destroy(&a.Owner());
  Frame();
  EXPECT_FALSE(CachedMeshDrawer::CachedDict.empty());
  b.ClearBaked();
  EXPECT_TRUE(CachedMeshDrawer::CachedDict.empty());
  EXPECT_TRUE(shared.expired());

  auto& c = Drawer<CachedMeshDrawer>(kSquare);
  c.reverseTriangles = true;
  EXPECT_NE(CachedMeshDrawer::GetDictKey(c), CachedMeshDrawer::GetDictKey(b));
}

TEST_F(MeshDrawersTest, HashesTreatBothZerosAlikeAndCollisionsDoNotShareAMesh) {
  EXPECT_EQ(CachedMeshDrawer::Hash({{0, 0, 0}}), CachedMeshDrawer::Hash({{-0.0f, 0, 0}}));
  EXPECT_EQ(CachedMeshDrawer::Hash({}), 0);
  auto& a = Drawer<CachedMeshDrawer>(kSquare);
  auto& b = Drawer<CachedMeshDrawer>({{0, 0, 0}, {9, 0, 0}, {9, 0, 9}});
  a.Bake();
  // Planted under b's key as if the two outlines hashed alike.
  CachedMeshDrawer::CachedDict[CachedMeshDrawer::GetDictKey(b)] =
      CachedMeshDrawer::CachedDict[CachedMeshDrawer::GetDictKey(a)];
  b.Bake();
  EXPECT_NE(a.BakedMesh(), b.BakedMesh());
  EXPECT_NEAR(std::abs(Area(*b.BakedMesh())), 40.5f, 1e-3f);

  // A drawer whose outline changed after its bake still frees the mesh it baked.
  std::weak_ptr<Mesh> old = b.BakedMesh();
  b.path.points.push_back({0, 0, 9});
  b.ClearBaked();
  EXPECT_TRUE(old.expired());
}

}  // namespace
