/*
 * Checks the path from a bitmap to a triangle mesh. CreateTexMeshData splits the uncarved pixels
 * into regions, each with an outer loop and, where there are holes, inner loops. TexToMeshBuilder
 * then triangulates a region, as flat normalized triangles from BuildRaw or as a mesh on top of a
 * box from Build. Small hand-drawn grids pin down areas and loops exactly, while seeded random
 * bitmaps compare the triangles with an independent point-in-loop test.
 */
#include "framework/graphics/tex_to_mesh.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "engine/render/texture_2d.h"
#include "framework/graphics/tex_to_mesh_builder.h"

namespace {

using namespace Engine;
using namespace Lumora;
using Loop = TexMeshData::Loop;

// Rows from the top down, '#' carved: the picture reads as it is drawn.
Array2D<bool> Grid(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and none shorter than the
  // first. The top line is y = h - 1: in {"#..#", "####"} the fully carved row is y = 0.
  const int h = int(rows.size()), w = int(rows[0].size());
  Array2D<bool> grid(w, h);
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) grid(x, y) = rows[std::size_t(h - 1 - y)][std::size_t(x)] == '#';
  }
  return grid;
}

TEST(TexToMesh, AnUncarvedBitmapIsOneRegionWithItsFourCorners) {
  TexMeshData data = TexToMesh::CreateTexMeshData(Array2D<bool>(5, 4));
  ASSERT_EQ(data.regions.size(), 1u);
  const auto& r = data.regions[0];
  EXPECT_EQ(r.area, 20);
  EXPECT_EQ(r.outLoop, (Loop{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
  // 2 × (5 + 4) - 4 = 14, as each corner lies on two sides but is listed once.
  EXPECT_EQ(r.outLoopRaw.size(), 14u);  // every border pixel
  EXPECT_EQ(r.outLoopRaw[1], Vector2Int(1, 0));
  EXPECT_FALSE(r.inLoops);
  EXPECT_FALSE(r.inLoopsRaw);
  auto normalized = r.PixelToNormalized(r.outLoop).ToVector();
  EXPECT_EQ(normalized[0], Vector2(0, 0));
  // The last pixel, (4, 3), maps to (1, 1), so the scale is the bitmap's size less one.
  EXPECT_EQ(normalized[2], Vector2(1, 1));
}

TEST(TexToMesh, SmallThinAndEmptyBitmapsGiveNoRegions) {
  EXPECT_TRUE(TexToMesh::CreateTexMeshData(Array2D<bool>(0, 5)).regions.empty());
  EXPECT_TRUE(TexToMesh::CreateTexMeshData(Array2D<bool>(1, 9)).regions.empty());
  EXPECT_TRUE(TexToMesh::CreateTexMeshData(Grid({"##", "##"})).regions.empty());
  // The open pixels form a strip 2 wide but only 1 high, which is too thin for a region; the 2 × 2
  // block below is enough.
  EXPECT_TRUE(TexToMesh::CreateTexMeshData(Grid({"#..#", "####"})).regions.empty());
  EXPECT_EQ(TexToMesh::CreateTexMeshData(Grid({"..", ".."})).regions.size(), 1u);
}

TEST(TexToMesh, ACorridorOnePixelWideSplitsTwoBlocksAndAHoleBecomesAnInnerLoop) {
  auto split = TexToMesh::CreateTexMeshData(Grid({"...#...", ".......", "...#..."}));
  ASSERT_EQ(split.regions.size(), 2u);
  // Of the 21 pixels 19 are open: two blocks of 3 × 3 and the corridor pixel at (3, 1). Both areas
  // together must give 19, so that pixel is counted once.
  EXPECT_EQ(split.regions[0].area, 10);  // the first block takes the corridor pixel
  EXPECT_EQ(split.regions[1].area, 9);

  // The hole stands off the border, so that tracing the border does not step onto its rim.
  auto ring =
      TexToMesh::CreateTexMeshData(Grid({"..........", "..........", "..........", "....##....",
                                         "....##....", "..........", "..........", ".........."}));
  ASSERT_EQ(ring.regions.size(), 1u);
  ASSERT_TRUE(ring.regions[0].inLoops);
  EXPECT_EQ(ring.regions[0].inLoops->size(), 1u);
  // 10 × 8 = 80 pixels less the 4 of the hole.
  EXPECT_EQ(ring.regions[0].area, 76);
}

TEST(TexToMesh, TheTextureVariantReadsRedAsCarvedAndGreenAsInside) {
  auto tex = std::make_shared<Texture2D>(3, 3);
  std::vector<Color> pixels(9, Color(0.4f, 0.6f, 0, 1));
  // One carved corner; the other eight pixels have too little red to be carved and enough green to
  // be inside, so both areas are 8.
  pixels[8] = Color(0.6f, 0, 0, 1);
  tex->SetPixels(pixels);
  TexMeshData data = TexToMesh::CreateTexMeshData(tex);
  ASSERT_EQ(data.regions.size(), 1u);
  EXPECT_EQ(data.rawTexture, tex);
  EXPECT_EQ(data.regions[0].area, 8);
  EXPECT_EQ(data.regions[0].innerArea, 8);
  // The value 0.5 itself passes neither test.
  EXPECT_FALSE(TexToMesh::IsCarvedColor(Color(0.5f, 0, 0, 1)));
  EXPECT_FALSE(TexToMesh::IsInsideColor(Color(0, 0.5f, 0, 1)));
}

TEST(TexToMesh, OrderedOffsetsRunCounterClockwiseFromTheWayBack) {
  EXPECT_EQ(TexToMesh::orderedOffsets({0, 1}),
            (std::vector<Vector2Int>{
                {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}));
  Loop stairs{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {4, 1}, {4, 4}};
  TexToMesh::OptimizeLoop(stairs);
  EXPECT_GE(stairs.size(), 3u);
  Loop three{{0, 0}, {1, 0}, {2, 0}};
  // All three points lie on one line, so dropping the middle one as redundant would leave two,
  // which is no longer a loop.
  TexToMesh::OptimizeLoop(three);
  EXPECT_EQ(three.size(), 3u);
}

// Even-odd test: counts the edges that a ray from the point toward +x crosses, and an odd count
// means inside. Starting j at the last point closes the loop. Comparing both ends with the same
// strict > skips level edges, which keeps the divisor from being zero, and counts a corner shared
// by two edges consistently.
bool InLoop(const std::vector<Vector2>& l, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) {
    if ((l[i].y > y) != (l[j].y > y) &&
        x < (l[j].x - l[i].x) * (y - l[i].y) / (double(l[j].y) - l[i].y) + l[i].x) {
      in = !in;
    }
  }
  return in;
}

// Blobs of carved pixels on an open field, so that regions have holes and ragged edges.
Array2D<bool> RandomBitmap(int seed) {
  // Seeds the shared generator, so a seed always draws the same bitmap and a failure can be
  // repeated from the seed it prints.
  Random::InitState(seed);
  Array2D<bool> grid(40, 30);
  for (int blob = 0; blob < 7; blob++) {
    float cx = Random::Range(0.0f, 40.0f), cy = Random::Range(0.0f, 30.0f);
    float r = Random::Range(1.5f, 5.0f);
    for (int x = 0; x < 40; x++) {
      for (int y = 0; y < 30; y++) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) grid(x, y) = true;
      }
    }
  }
  return grid;
}

TEST(TexToMeshBuilder, TrianglesCoverEachRegionAndLeaveItsHolesEmpty) {
  int holes = 0;
  for (int seed = 1; seed <= 12; seed++) {
    TexMeshData data = TexToMesh::CreateTexMeshData(RandomBitmap(seed));
    ASSERT_FALSE(data.regions.empty()) << seed;
    for (const auto& region : data.regions) {
      auto outer = region.PixelToNormalized(region.outLoop).ToVector();
      std::vector<std::vector<Vector2>> inner;
      if (region.inLoops) {
        for (const auto& l : *region.inLoops)
          inner.push_back(region.PixelToNormalized(l).ToVector());
      }
      holes += int(inner.size());
      auto raw = TexToMeshBuilder::BuildRaw(region);
      ASSERT_TRUE(raw);
      for (const auto& t : raw->triangles) {
        const auto &a = raw->vertices[t[0]], &b = raw->vertices[t[1]], &c = raw->vertices[t[2]];
        // Twice the signed area: above zero means counterclockwise and not degenerate. The
        // coverage check below relies on this winding.
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 0) << seed;
      }
      // A point belongs to the region when it is inside the outer loop and in no hole (a hole
      // inside another takes nothing more away); it must be under exactly one triangle then,
      // and under none otherwise.
      const int n = 97;
      // The uneven offsets 0.37 and 0.61 keep the samples from lining up with the loops' points.
      // On a shared edge the inclusive side tests would count a sample under both triangles.
      for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
          double x = (i + 0.37) / n, y = (j + 0.61) / n;
          bool in = InLoop(outer, x, y);
          for (const auto& hole : inner) in = in && !InLoop(hole, x, y);
          int under = 0;
          for (const auto& t : raw->triangles) {
            const auto &a = raw->vertices[t[0]], &b = raw->vertices[t[1]], &c = raw->vertices[t[2]];
            auto side = [&](const auto& p, const auto& q) {
              return (q.x - p.x) * (y - p.y) - (x - p.x) * (q.y - p.y);
            };
            if (side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0) under++;
          }
          EXPECT_EQ(under, in ? 1 : 0) << "seed " << seed << " at " << x << ", " << y;
        }
      }
    }
  }
  // Makes sure the seeds did produce holes; otherwise the hole half of the check would pass
  // without having looked at one.
  EXPECT_GT(holes, 0);
}

TEST(TexToMeshBuilder, BuildLaysTheRegionOnTheBoxTopFacingUp) {
  TexMeshData data = TexToMesh::CreateTexMeshData(Array2D<bool>(4, 4));
  // The region covers the whole bitmap, so its four corners give two triangles that fill the box
  // in x and z at its top, y = 0.5. Counterclockwise triangles with y laid straight onto z would
  // face down, since (1, 0, 0) × (0, 0, 1) = (0, -1, 0), so the winding has to be turned round on
  // the way from BuildRaw.
  auto mesh = TexToMeshBuilder::Build(data.regions[0], {-1, 0, -2}, {1, 0.5f, 2});
  ASSERT_EQ(mesh->TriangleCount(), 2);
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->GetBounds().min(), Vector3(-1, 0.5f, -2));
  EXPECT_EQ(mesh->GetBounds().max(), Vector3(1, 0.5f, 2));
  const auto& v = mesh->Vertices();
  const auto& t = mesh->GetTriangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // Front faces are clockwise: the winding's normal is the side the face shows.
    Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    EXPECT_GT(face.y, 0);
  }
  EXPECT_EQ(mesh->Normals()[0], Vector3(0, 1, 0));

  // A region without loops gives no raw triangles, but Build still returns a mesh, with no
  // vertices.
  TexMeshData::PixelRegion empty;
  EXPECT_FALSE(TexToMeshBuilder::BuildRaw(empty));
  EXPECT_EQ(TexToMeshBuilder::Build(empty, {}, {})->VertexCount(), 0);
}

}  // namespace
