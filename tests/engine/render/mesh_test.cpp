#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Engine;

// One quad facing -z (towards a camera at the origin looking +z), clockwise from the front.
Mesh Quad() {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}});
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

TEST(Mesh, NormalsFaceTheSideFromWhichTrianglesRunClockwise) {
  Mesh mesh = Quad();
  mesh.RecalculateNormals();
  for (const Vector3& n : mesh.Normals()) {
    EXPECT_NEAR(n.x, 0, 1e-6);
    EXPECT_NEAR(n.y, 0, 1e-6);
    EXPECT_NEAR(n.z, -1, 1e-6);
  }
  EXPECT_EQ(mesh.GetBounds().center, Vector3(0.5f, 0.5f, 1));
  EXPECT_EQ(mesh.GetBounds().extents, Vector3(0.5f, 0.5f, 0));
}

TEST(Mesh, SharedVertexNormalIsWeightedByArea) {
  // A big triangle facing -z and a small one facing +y meet at vertex 0.
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  mesh.SetTriangles({0, 1, 2, 0, 3, 4});
  mesh.RecalculateNormals();
  Vector3 n = mesh.Normals()[0];
  EXPECT_LT(n.z, -0.9f);
  EXPECT_GT(n.y, 0.01f);
}

TEST(Mesh, EveryChangeMovesTheVersionAndArraysFollowTheVertexCount) {
  Mesh mesh = Quad();
  mesh.SetColors(std::vector<Color>(4, Color(1, 0, 0, 1)));
  std::uint32_t v = mesh.Version();
  mesh.SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  EXPECT_GT(mesh.Version(), v);

  // Same count keeps the colours; a different one drops arrays that no longer fit.
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  EXPECT_EQ(mesh.Colors().size(), 4u);
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  EXPECT_TRUE(mesh.Colors().empty());
  EXPECT_TRUE(mesh.Uv().empty());

  Mesh copy = mesh;
  EXPECT_NE(copy.ResourceId(), mesh.ResourceId());
}

TEST(Mesh, BadInputThrows) {
  Mesh mesh = Quad();
  EXPECT_THROW(mesh.SetTriangles({0, 1, 4}), std::out_of_range);
  EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
  EXPECT_THROW(mesh.SetTriangles({0, 1, 2}, 1), std::out_of_range);
  EXPECT_THROW(mesh.SetColors({Color()}), std::invalid_argument);
  EXPECT_THROW(mesh.SetSubMeshCount(0), std::out_of_range);
  mesh.SetSubMeshCount(2);
  mesh.SetTriangles({0, 2, 3}, 1);
  EXPECT_EQ(mesh.TriangleCount(), 3);
  EXPECT_EQ(mesh.Triangles().size(), 9u);
}

}  // namespace
