/*
 * Checks the data rules of two resources without any device: a mesh's texture coordinate channels,
 * with the vertex renumbering that has to carry them along, and the layout and clamping of a 3D
 * texture. Both raise a version number when their contents change.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/mesh.h"
#include "engine/render/texture_3d.h"

using namespace Engine;

TEST(MeshChannels, EveryTextureChannelKeepsItsOwnValuesAndItsLength) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  for (int c = 0; c < Mesh::kUvChannels; c++) {
    // The channel number is written into the values, so a channel that overwrote another would
    // show.
    mesh.SetUVs(c, {{float(c), 0}, {0, float(c)}, {1, 1}});
  }
  EXPECT_EQ(mesh.Uv()[0].x, 0);
  EXPECT_EQ(mesh.Uv2()[0].x, 1);
  EXPECT_EQ(mesh.GetUVs(7)[1].y, 7);
  // One coordinate for three vertices is refused; a filled channel has one entry a vertex.
  EXPECT_THROW(mesh.SetUVs(5, {{0, 0}}), std::invalid_argument);
  // Channels run from 0 to 7, and the index is checked even when the list is empty.
  EXPECT_THROW(mesh.SetUVs(8, {}), std::out_of_range);
  EXPECT_THROW((void)mesh.GetUVs(-1), std::out_of_range);
  // Positions of another count drop the channels that no longer match.
  mesh.SetVertices({{0, 0, 0}});
  EXPECT_TRUE(mesh.GetUVs(4).empty());
}

TEST(MeshChannels, OptimizeRenumbersVerticesByFirstUseAndKeepsTheShape) {
  Mesh mesh;
  mesh.SetVertices({{9, 9, 9}, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  mesh.SetUVs(3, {{9, 9}, {2, 0}, {0, 0}, {1, 0}});
  mesh.SetTriangles({2, 3, 1});
  auto version = mesh.Version();
  mesh.Optimize();
  // The triangle named vertices 2, 3, 1 in that order, so they become 0, 1, 2. The corners and
  // their order stay the same, which keeps the facing.
  EXPECT_EQ(mesh.GetTriangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.Vertices()[0], Vector3(0, 0, 0));
  EXPECT_EQ(mesh.Vertices()[2], Vector3(2, 0, 0));
  EXPECT_EQ(mesh.Vertices()[3], Vector3(9, 9, 9));  // unused, moved last
  EXPECT_EQ(mesh.GetUVs(3)[1], Vector2(1, 0));
  EXPECT_NE(mesh.Version(), version);
}

TEST(Texture3D, HoldsOneByteATexelInXThenYThenZOrder) {
  Texture3D tex(2, 3, 4);
  EXPECT_EQ(tex.GetPixels().size(), 24u);
  std::vector<std::uint8_t> texels(24);
  // The index is x + (y + z * height) * width: 1 + (2 + 9) * 2 = 23, the last of the 24 texels.
  texels[1 + (2 + 3 * 3) * 2] = 200;  // (1, 2, 3)
  auto version = tex.Version();
  tex.SetPixels(texels);
  tex.Apply();
  EXPECT_NE(tex.Version(), version);
  EXPECT_EQ(tex.GetPixel(1, 2, 3), 200);
  EXPECT_EQ(tex.GetPixel(9, 9, 9), 200);  // clamped to the far corner
  EXPECT_THROW(tex.SetPixels(std::vector<std::uint8_t>(5)), std::invalid_argument);
  EXPECT_THROW(Texture3D(0, 1, 1), std::invalid_argument);
}
