#include "framework/graphics/mesh_detail.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/render/mesh.h"

#include <cmath>

namespace {

using namespace Engine;
using Lumora::MeshDetail;

// A unit cube from (0,0,0) to (1,1,1), one quad a face, with outward normals per vertex.
Mesh Cube() {
  Mesh mesh;
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  auto face = [&](Vector3 o, Vector3 a, Vector3 b, Vector3 normal) {
    int base = int(v.size());
    v.insert(v.end(), {o, o + a, o + a + b, o + b});
    n.insert(n.end(), 4, normal);
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  face({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});
  face({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  face({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
  face({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
  face({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0});
  face({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  mesh.SetVertices(v);
  mesh.SetNormals(n);
  mesh.SetUv(uv);
  mesh.SetTriangles(t);
  return mesh;
}

// A flat quad in the x-z plane, 2 by 2, with uv equal to (x, z) / 2.
Mesh FlatQuad() {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}});
  mesh.SetNormals(std::vector<Vector3>(4, Vector3(0, 1, 0)));
  mesh.SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

TEST(MeshDetail, FilesEveryUsedVertexOnceInACellWhoseBoxHoldsIt) {
  MeshDetail d(Cube());
  std::vector<int> seen(d.verts.size(), 0);
  for (const auto& cell : d.spatials) {
    EXPECT_FALSE(cell.indexes.empty());
    EXPECT_TRUE(std::is_sorted(cell.tris.begin(), cell.tris.end()));
    for (int v : cell.indexes) {
      seen[std::size_t(v)]++;
      EXPECT_TRUE(cell.bounds.Contains(d.verts[std::size_t(v)])) << v;
    }
  }
  for (int count : seen) EXPECT_EQ(count, 1);
  // Eight corners, so eight occupied cells out of the 12 x 12 x 12.
  EXPECT_EQ(d.spatials.size(), 8u);
}

// Boxes of odd sizes far from the origin, where the float quotient can give an axis a
// thirteenth cell and a cell's corner can land an ulp beside the vertices filed in it.
TEST(MeshDetail, CellBoxesHoldTheirVerticesAtAnySizeAndPlace) {
  Random::InitState(7);
  int thirteen = 0;
  for (int n = 0; n < 300; n++) {
    Mesh mesh = Cube();
    const Vector3 scale(Random::Range(0.01f, 50.0f), Random::Range(0.01f, 50.0f),
                        Random::Range(0.01f, 50.0f));
    const Vector3 offset(Random::Range(-1000.0f, 1000.0f), Random::Range(-1000.0f, 1000.0f),
                         Random::Range(-1000.0f, 1000.0f));
    std::vector<Vector3> v = mesh.Vertices();
    for (Vector3& p : v) p = Vector3::Scale(p, scale) + offset;
    // A few points inside too, on the cells' borders as often as rounding allows.
    for (int k = 0; k <= 10; k++) v.push_back(offset + scale * (float(k) / 10));
    std::vector<int> t = mesh.Triangles();
    for (int k = 24; k + 2 < int(v.size()); k += 3) t.insert(t.end(), {k, k + 1, k + 2});
    mesh.SetVertices(v);
    mesh.SetTriangles(t);
    MeshDetail d(mesh);
    const Vector3 step = mesh.GetBounds().size() * MeshDetail::SpatialStepRatio;
    for (int a = 0; a < 3; a++)
      thirteen += std::ceil((mesh.GetBounds().size()[a] + 2 * step[a]) * (1.0f / step[a])) > 12;
    for (const auto& cell : d.spatials) {
      for (int i : cell.indexes) {
        ASSERT_TRUE(cell.bounds.Contains(d.verts[std::size_t(i)]))
            << "mesh " << n << " vertex " << i << " scale " << scale << " offset " << offset;
      }
    }
  }
  EXPECT_GT(thirteen, 0);  // the case the boxes must survive did come up
}

TEST(MeshDetail, AFlatMeshGetsOneCellAcrossItsFlatAxis) {
  MeshDetail d(FlatQuad());
  EXPECT_EQ(d.spatials.size(), 4u);
  for (const auto& cell : d.spatials) EXPECT_EQ(cell.bounds.extents.y, 0.0f);
  Vector2 uv;
  ASSERT_TRUE(d.CalculateUVCoordinate({0.2f, 1, 0.3f}, uv, -1));
  EXPECT_NEAR(uv.x, 0.1f, 1e-5f);
  EXPECT_NEAR(uv.y, 0.15f, 1e-5f);
  EXPECT_EQ(d.GetClosestPoint({1.9f, 0, 2.2f}), Vector3(2, 0, 2));
}

TEST(MeshDetail, VertexQueriesByRadiusAndBoxIncludeTheBorderAndHonourExcept) {
  MeshDetail d(Cube());
  auto near = d.GetNearbyVertIndices({0, 0, 0}, 0.01f);
  EXPECT_EQ(near.size(), 3u);  // the corner appears on three faces
  auto odd = [](int v) { return v % 2 == 1; };
  for (int v : d.GetNearbyVertIndices({0, 0, 0}, 0.01f, odd)) EXPECT_EQ(v % 2, 0);
  Bounds box;
  box.SetMinMax({1, 1, 1}, {2, 2, 2});
  EXPECT_EQ(d.GetVertIndices(box).size(), 3u);  // the corner on the box's face
  // The same box given in a space shifted by one along x finds the corners at x = 0.
  Matrix4x4 shift = Matrix4x4::TRS({1, 0, 0}, Quaternion::identity, Vector3::one);
  auto shifted = d.GetVertIndices(box, shift);
  EXPECT_EQ(shifted.size(), 6u);  // (0, 1, 1) and (1, 1, 1), three faces each
  for (int v : shifted) {
    EXPECT_EQ(d.verts[std::size_t(v)].y, 1);
    EXPECT_EQ(d.verts[std::size_t(v)].z, 1);
  }
}

TEST(MeshDetail, DistanceToTheSurfaceTellsTheSideAndMeasuresToTheTriangleNotItsLines) {
  MeshDetail d(Cube());
  float dist = 0;
  bool outside = false;
  Vector3 proj;
  ASSERT_TRUE(d.GetDistanceSqr({0.5f, 0.5f, -0.5f}, 0, dist, outside, proj));
  EXPECT_NEAR(dist, 0.25f, 1e-5f);
  EXPECT_TRUE(outside);
  EXPECT_NEAR(proj.z, 0, 1e-6f);
  ASSERT_TRUE(d.GetDistanceSqr({0.5f, 0.5f, 0.4f}, 0, dist, outside, proj));
  EXPECT_FALSE(outside);
  EXPECT_NEAR(dist, 0.16f, 1e-5f);
  // A point far beyond a corner is measured to the corner, never to an endless edge line.
  ASSERT_TRUE(d.GetDistanceSqr({-3, -4, 0}, 0, dist, outside, proj));
  EXPECT_NEAR(dist, 25.0f, 1e-4f);
  EXPECT_EQ(proj, Vector3(0, 0, 0));
  // Only cells within reach are searched: nothing near, nothing found.
  EXPECT_FALSE(d.GetDistanceSqr({10, 10, 10}, 0.5f, dist, outside, proj));
  EXPECT_EQ(dist, -1);
  EXPECT_EQ(proj, Vector3(10, 10, 10));
}

TEST(MeshDetail, ClosestPointOfATriangleIsClampedToItsEdges) {
  Vector3 projected, bary, closest;
  float d = 0;
  MeshDetail::ProjectPointOnTriangle({5, 0, -1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, projected, bary,
                                     closest, d);
  EXPECT_EQ(closest, Vector3(1, 0, 0));
  EXPECT_NEAR(d, 17.0f, 1e-4f);
  EXPECT_EQ(projected, Vector3(5, 0, 0));
}

TEST(MeshDetail, NearbyTrianglesAndAMeshWithoutTriangles) {
  MeshDetail d(FlatQuad());
  EXPECT_EQ(d.GetNearbyTriIndices({1.5f, 0.1f, 0.2f}, 0.5f), (std::unordered_set<int>{3}));
  Mesh empty;
  empty.SetVertices({{0, 0, 0}, {1, 1, 1}});
  MeshDetail none(empty);
  EXPECT_TRUE(none.spatials.empty());
  EXPECT_TRUE(none.GetNearbyVertIndices({0, 0, 0}, 10).empty());
  EXPECT_EQ(none.GetClosestPoint({3, 3, 3}), Vector3(3, 3, 3));
  Vector2 uv;
  EXPECT_FALSE(none.CalculateUVCoordinate({0, 0, 0}, uv, -1));
  float dist = 0;
  bool outside = true;
  Vector3 proj;
  EXPECT_FALSE(none.GetDistanceSqr({1, 2, 3}, 0, dist, outside, proj));
  EXPECT_EQ(dist, -1);
}

}  // namespace
