/*
 * Follows a pipe from its path to its mesh. A path keeps the distance, direction and up vector of
 * its points and reports changes to listeners; the pipe mesh listens, holds one ring of vertices
 * per point and joins neighbouring rings with bands of triangles. Changes go first into the mesh
 * writer's lists and reach the target mesh through WriteMesh, or at once when manual rewriting is
 * off. The tests also cover listeners shared with other code and rings that lack vertex slots.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "framework/graphics/pipe_mesh.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace Lumora;
using Flags = PipePoint::ChangeFlags;

void Near(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// Three units along +x and then four along +y: a right-angled bend with a total length of 7.
const std::vector<RawPipePoint> kBend = {{{1, 0, 0}, 0.5f}, {{4, 0, 0}, 0.5f}, {{4, 4, 0}, 0.5f}};

TEST(PipePath, AppendedPointsKeepDistancesDirectionsAndUpInStep) {
  PipePath path;
  path.AppendPoints(kBend);
  PipePoint &a = path.GetPoint(0), &b = path.GetPoint(1), &c = path.GetPoint(2);
  EXPECT_EQ(a.DeltaDist(), 0);
  EXPECT_EQ(b.TotalDist(), 3);
  EXPECT_EQ(c.DeltaDist(), 4);
  EXPECT_EQ(path.Length(), 7);
  EXPECT_EQ(c.Index(), 2);
  Near(a.Dir(), {1, 0, 0});
  Near(b.Dir(), {0.5f, 0.5f, 0});  // the half sum, not normalised again
  Near(c.Dir(), {0, 1, 0});

  PipePath lone;
  lone.AppendPoint({{2, 0, 0}, 1});
  // With no neighbour to point at, the direction depends on the position: a point on the x axis
  // gets +z, and one at the origin gets the zero vector.
  Near(lone.GetPoint(0).Dir(), {0, 0, 1});
  Near(lone.GetPoint(0).Up(), {0, 1, 0});
  PipePath origin;
  origin.AppendPoint({{0, 0, 0}, 1});
  Near(origin.GetPoint(0).Dir(), {0, 0, 0});
}

TEST(PipePath, ChangesReachListenersOnceAsAUnion) {
  PipePath path;
  path.AppendPoint(kBend[0]);
  std::vector<int> reports;
  path.GetPoint(0).OnChanged.Add([&](PipePoint&, Flags f) { reports.push_back(int(f)); });
  path.AppendPoint(kBend[1]);
  // Appending gives the first point both a next point and a new direction, yet the listener is
  // called once with the two flags combined.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0] & int(Flags::Next));
  EXPECT_TRUE(reports[0] & int(Flags::Dir));

  reports.clear();
  path.GetPoint(0).SetPos(Vector3(1, 0, 0) + Vector3(1e-6f, 0, 0));
  EXPECT_TRUE(reports.empty());  // below the tolerance
  path.GetPoint(0).IsMassModifying = true;
  path.GetPoint(0).SetPos({2, 0, 0});
  path.GetPoint(0).InvokeChanged(PipePoint::All);
  EXPECT_TRUE(reports.empty());
  // The points are now only 2 apart; the neighbour keeps its old 3 because the flag holds back the
  // recalculation as well as the report.
  EXPECT_EQ(path.GetPoint(1).DeltaDist(), 3);  // nothing recomputed while mass-modifying
}

TEST(PipePath, MovingAMiddlePointLeavesTheNextOneUntilItIsRefreshed) {
  PipePath path;
  path.AppendPoints(kBend);
  path.GetPoint(1).SetPos({1, 4, 0});
  EXPECT_EQ(path.GetPoint(1).DeltaDist(), 4);
  Near(path.GetPoint(0).Dir(), {0, 1, 0});
  // The moved point is now 3 away from the last one, which still holds its old 4. Moving a point
  // refreshes its own distance and the direction before it, so the following distance needs the
  // explicit call below.
  EXPECT_EQ(path.GetPoint(2).DeltaDist(), 4);
  path.GetPoint(2).ManualRecalculateAll();
  EXPECT_EQ(path.GetPoint(2).DeltaDist(), 3);
}

// Members are destroyed in reverse order, so the mesh goes before the path it listens to. Keep the
// path declared first.
struct Tube {
  PipePath path;
  PipeMesh mesh;
  std::shared_ptr<Mesh> target = std::make_shared<Mesh>();
  explicit Tube(const std::vector<RawPipePoint>& points, bool manual = true) {
    path.AppendPoints(points);
    mesh.TargetMesh = target;
    // Eight sides to a ring; the second value chooses whether changes wait for WriteMesh.
    mesh.Setup({8, manual}, &path);
  }
};

TEST(PipeMesh, BuildsRingsAndBandsThatFaceOutward) {
  Tube tube(kBend);
  // Three rings of 8 vertices make 24. Two bands of 8 quads, with 6 indexes to a quad, make 96.
  EXPECT_EQ(tube.mesh.MeshWriter.Verts.size(), 24u);
  EXPECT_EQ(tube.mesh.MeshWriter.Tris.size(), 96u);
  EXPECT_EQ(tube.mesh.Rings[0]->Indexes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Setup fills only the writer's lists and marks the channels it touched; WriteMesh sends them to
  // the target and clears the marks.
  EXPECT_EQ(int(tube.mesh.UnwrittenMeshProps), 39);
  tube.mesh.WriteMesh();
  EXPECT_EQ(tube.target->VertexCount(), 24);
  EXPECT_EQ(int(tube.mesh.UnwrittenMeshProps), 0);
  // Every band's triangle faces away from the tube's axis: (b - a) x (c - a) points to the side
  // from which the triangle runs clockwise, its front.
  const auto& v = tube.mesh.MeshWriter.Verts;
  const auto& n = tube.mesh.MeshWriter.Norms;
  const auto& t = tube.mesh.MeshWriter.Tris;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // The vertex normals point away from the axis, so their sum serves as the outward direction of
    // the whole triangle.
    Vector3 outward = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
    EXPECT_GT(Vector3::Dot(face, outward), 0) << i;
  }

  Tube one({{{1, 0, 0}, 1}});
  // A single point makes a ring, but a band needs two.
  EXPECT_EQ(one.mesh.Rings.size(), 1u);
  EXPECT_TRUE(one.mesh.MeshWriter.Tris.empty());
}

TEST(PipeMesh, MovingOnePointRewritesOnlyItsRings) {
  Tube tube(kBend);
  tube.mesh.WriteMesh();
  // Copied, because the writer's list is changed in place when the point moves.
  std::vector<Vector3> before = tube.mesh.MeshWriter.Verts;
  auto version = tube.target->Version();
  tube.path.GetPoint(2).SetPos({4, 5, 0});
  // The last point and the one before it (whose direction sees it) change; the first stays.
  for (int i = 0; i < 8; i++) EXPECT_EQ(tube.mesh.MeshWriter.Verts[i], before[i]) << i;
  bool lastMoved = false;
  // Each ring owns eight consecutive slots, so the third point's vertices are 16 to 23.
  for (int i = 16; i < 24; i++) lastMoved |= !(tube.mesh.MeshWriter.Verts[i] == before[i]);
  EXPECT_TRUE(lastMoved);
  EXPECT_EQ(tube.target->Version(), version);  // manual rewrite: nothing until WriteMesh
  EXPECT_EQ(tube.mesh.MeshWriter.Tris.size(), 96u);
  tube.mesh.WriteMesh();
  EXPECT_EQ(tube.target->Vertices()[20], tube.mesh.MeshWriter.Verts[20]);

  Tube automatic(kBend, false);
  automatic.mesh.WriteMesh();
  auto autoVersion = automatic.target->Version();
  automatic.path.GetPoint(0).SetRadius(2);
  // Without manual rewriting the radius change reaches the target with no call to WriteMesh.
  EXPECT_NE(automatic.target->Version(), autoVersion);
}

TEST(PipeMesh, ASecondSetupLeavesNoOldGeometryAndAppendsGrowTheTube) {
  Tube tube(kBend);
  PipePath shorter;
  shorter.AppendPoints({kBend[0], kBend[1]});
  tube.mesh.Setup({8, true}, &shorter);
  // Two rings and one band remain; leftovers of the first path would keep the counts at 24 and 96.
  EXPECT_EQ(tube.mesh.MeshWriter.Verts.size(), 16u);
  EXPECT_EQ(tube.mesh.MeshWriter.Tris.size(), 48u);
  tube.mesh.WriteMesh();
  EXPECT_EQ(tube.target->VertexCount(), 16);
  shorter.AppendPoint({{9, 0, 0}, 1});
  EXPECT_EQ(tube.mesh.Rings.size(), 3u);
  EXPECT_EQ(tube.mesh.MeshWriter.Tris.size(), 96u);
  tube.mesh.WriteMesh();
  EXPECT_EQ(tube.target->TriangleCount(), 32);
  // The shorter path is declared after the tube and so is destroyed first; cleaning up ends the
  // mesh's tie to it in time.
  tube.mesh.CleanUp();  // before the path it follows goes
}

TEST(PipeMesh, AMeshSharesItsPathAndPointsWithOtherListeners) {
  Tube tube(kBend);
  std::vector<int> moves, appends;
  tube.path.GetPoint(2).OnChanged.Add([&](PipePoint&, Flags f) { moves.push_back(int(f)); });
  tube.path.OnPointAppended.Add([&](PipePoint& p) { appends.push_back(p.Index()); });
  tube.mesh.WriteMesh();
  // Slot 20 lies in the third ring, which belongs to the point changed next.
  const Vector3 lastBefore = tube.mesh.MeshWriter.Verts[20];
  tube.path.GetPoint(2).SetRadius(2);
  EXPECT_EQ(moves, (std::vector<int>{int(Flags::Radius)}));
  EXPECT_FALSE(tube.mesh.MeshWriter.Verts[20] == lastBefore);  // the ring heard it too
  tube.path.AppendPoint({{4, 8, 0}, 1});
  EXPECT_EQ(appends, (std::vector<int>{3}));
  EXPECT_EQ(tube.mesh.Rings.size(), 4u);

  // A second setup replaces the mesh's own subscriptions and leaves the others.
  tube.mesh.Setup({8, true}, &tube.path);
  tube.path.AppendPoint({{4, 12, 0}, 1});
  // Setup rebuilt four rings and the append added one. A subscription left over from the first
  // setup would have handled the append a second time.
  EXPECT_EQ(tube.mesh.Rings.size(), 5u);
  EXPECT_EQ(appends, (std::vector<int>{3, 4}));
  tube.path.GetPoint(2).SetRadius(3);
  EXPECT_EQ(moves.size(), 3u);  // the radius, the link to the point after it, the radius
  tube.mesh.CleanUp();
}

TEST(PipeMesh, ARingWithoutSlotsLogsAndWritesNothing) {
  Tube tube(kBend);
  PipeMeshRing& ring = *tube.mesh.Rings[1];
  // Takes the ring's vertex slots away, so the next change of its point finds nowhere to write.
  ring.AssignIndexes({});
  TestSupport::ExpectLogError("Ring.Indexes not assigned", 2);  // positions and normals
  tube.path.GetPoint(1).SetRadius(3);
  // Three slots for eight sides: the -1 is reported once in each of the two passes, positions and
  // normals, and the five missing slots give 5 * 2 = 10 reports.
  ring.AssignIndexes({8, 9, -1});
  TestSupport::ExpectLogError("ApplierIndex < 0", 2);
  TestSupport::ExpectLogError("doesnt have enough assigned", 10);
  tube.path.GetPoint(1).SetRadius(4);
}

}  // namespace
