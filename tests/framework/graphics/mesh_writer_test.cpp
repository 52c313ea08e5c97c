/*
 * Fills a writer's lists by hand and writes them to a mesh, checking that the mask decides which
 * channels reach the mesh.
 */
#include "framework/graphics/mesh_writer.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace {

using namespace Engine;
using namespace Lumora;

MeshWriter Triangle() {
  MeshWriter w;
  w.Verts = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  w.Norms = std::vector<Vector3>(3, Vector3(0, 0, -1));
  w.Tris = {0, 1, 2};
  w.UV1s = {{0, 0}, {0, 1}, {1, 0}};
  w.UV5s = {{5, 5}, {5, 5}, {5, 5}};
  w.Tangents = std::vector<Vector4>(3, Vector4(1, 0, 0, 1));
  return w;
}

TEST(MeshWriter, WritesTheDefaultChannelsOrTheChosenOnes) {
  MeshWriter w = Triangle();
  Mesh mesh;
  w.Write(mesh);
  EXPECT_EQ(mesh.VertexCount(), 3);
  EXPECT_EQ(mesh.Normals().size(), 3u);
  EXPECT_EQ(mesh.GetTriangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.Uv().size(), 3u);
  // Channels count from zero, so index 4 is UV5s; neither it nor the tangents belong to the
  // default set.
  EXPECT_TRUE(mesh.GetUVs(4).empty());
  EXPECT_TRUE(mesh.Tangents().empty());

  w.Write(mesh, MeshProp::Tangents | MeshProp::UV5s);
  EXPECT_EQ(mesh.Tangents().size(), 3u);
  EXPECT_EQ(mesh.GetUVs(4)[0], Vector2(5, 5));

  auto version = mesh.Version();
  w.Write(mesh, MeshProp(0));
  // An empty mask leaves the mesh untouched, so its version does not move.
  EXPECT_EQ(mesh.Version(), version);
}

TEST(MeshWriter, AFreshWriterEmptiesTheMesh) {
  Mesh mesh;
  Triangle().Write(mesh);
  // Empty lists are written too, which clears what the first writer left behind.
  MeshWriter().Write(mesh);
  EXPECT_EQ(mesh.VertexCount(), 0);
  EXPECT_EQ(mesh.TriangleCount(), 0);
}

}  // namespace
