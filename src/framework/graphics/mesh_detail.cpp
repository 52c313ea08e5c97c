/*
 * Copies a mesh's lists, sorts its triangles and the vertices they use into a box grid once, and
 * answers nearness questions from that grid. Queries work in two stages: cell boxes give a cheap
 * first choice, then the vertices or triangles filed in the chosen cells are measured exactly.
 * Triangle questions all go through the same projection onto a triangle. The cells hold indexes
 * into the copied lists, so changing vertices or triangles after construction would leave the
 * filing out of step.
 */
#include "framework/graphics/mesh_detail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "framework/util/barycentric.h"
#include "framework/util/math_3d_utils.h"
#include "framework/util/vector_extensions.h"

using namespace Engine;

namespace Lumora {

// The lists must be copied before the grid is built, because the filing reads verts and tris from
// the members.
MeshDetail::MeshDetail(const Mesh& mesh)
    : verts(mesh.Vertices()),
      tris(mesh.Triangles()),
      norms(mesh.Normals()),
      uvs(mesh.Uv()),
      uv2s(mesh.Uv2()) {
  CalculateSpatials(mesh.GetBounds());
}

namespace {

// The cell index along one axis; a flat axis has one cell, and a vertex outside the grid (only
// with bounds that miss the mesh) lands in the nearest border cell.
int CellOf(float offset, float step, int count) {
  if (!(step > 0)) return 0;
  // Offset 3.7 with step 1 gives cell 3. The two checks below come before the conversion, since
  // turning NaN or a float beyond int's range into an int is undefined; the first also catches
  // NaN.
  float f = std::floor(offset / step);
  if (!(f >= 0)) return 0;
  if (f >= float(count)) return count - 1;
  return int(f);
}

// Grows a cell's box just enough to hold a vertex filed in it: a box kept as centre and extents
// can miss its own corner by rounding, most of all far from the origin.
void Hold(Bounds& box, Vector3 p) {
  if (box.Contains(p)) return;
  box.Encapsulate(p);
  for (int a = 0; a < 3; a++) {
    // Starts near the smallest change that matters at this distance from the origin. The
    // denorm_min floor keeps the growth above 0 for a box of no size at the origin, and doubling
    // gets past steps too small to alter the sum.
    float grow = std::numeric_limits<float>::epsilon() * (std::abs(box.center[a]) + box.extents[a]);
    grow = std::max(grow, std::numeric_limits<float>::denorm_min());
    while (!(box.center[a] - box.extents[a] <= p[a] && p[a] <= box.center[a] + box.extents[a])) {
      box.extents[a] += grow;
      grow *= 2;
    }
  }
}

int CellCount(float size, float step) {
  if (!(step > 0)) return 1;
  // A size of 12 with step 1 gives 12 cells; a quotient just above 12 rounds up to 13.
  float n = std::ceil(size * (1.0f / step));
  return n >= 1 ? int(n) : 1;
}

}  // namespace

void MeshDetail::CalculateSpatials(const Bounds& bounds) {
  // The step is a tenth of the mesh's size, and the grid gains one step on both sides. A mesh from
  // 0 to 10 on an axis gets step 1, a grid from -1 to 11 and 12 cells; a vertex at 0 falls in cell
  // 1, one at 10 in cell 11.
  Vector3 step = bounds.size() * SpatialStepRatio;
  Bounds grid = bounds;
  grid.SetMinMax(bounds.min() - step, bounds.max() + step);
  Vector3 gsize = grid.size();
  const int cx = CellCount(gsize.x, step.x), cy = CellCount(gsize.y, step.y),
            cz = CellCount(gsize.z, step.z);
  const Vector3 gmin = grid.min();
  std::vector<Spatial> cells;
  cells.reserve(std::size_t(cx) * std::size_t(cy) * std::size_t(cz));
  for (int i = 0; i < cx; i++) {
    for (int j = 0; j < cy; j++) {
      for (int k = 0; k < cz; k++) {
        // Each box starts a whole number of steps from the grid's corner, as the filing below
        // counts, so a cell's box holds its vertices also when rounding adds a thirteenth cell
        // (up to rounding, which the filing mends).
        Vector3 corner = gmin + Vector3(step.x * float(i), step.y * float(j), step.z * float(k));
        Spatial cell;
        cell.bounds = Bounds(corner + step * 0.5f, step);
        cell.indexes.reserve(4);
        cell.tris.reserve(4);
        cells.push_back(std::move(cell));
      }
    }
  }
  auto at = [&](Vector3Int c) -> Spatial& {
    // Must match the nesting of the loops above, x outermost and z innermost. With 12 cells per
    // axis, cell (1, 2, 3) is at (1 * 12 + 2) * 12 + 3 = 171.
    return cells[(std::size_t(c.x) * std::size_t(cy) + std::size_t(c.y)) * std::size_t(cz) +
                 std::size_t(c.z)];
  };
  std::unordered_map<int, Vector3Int> cellOfVert;
  // Pointers into cells stay valid here because the vector no longer grows once the loops above
  // have filled it.
  std::vector<Spatial*> touched;
  // s is the position of a triangle's first corner in tris, so the second triangle is 3, not 1.
  // The bound leaves out an incomplete triple at the end.
  for (std::size_t s = 0; s + 2 < tris.size(); s += 3) {
    touched.clear();
    for (std::size_t n = 0; n < 3; n++) {
      int v = tris[s + n];
      // A vertex shared by several triangles is filed once. One that no triangle uses gets no
      // cell, so the vertex queries do not return it.
      auto found = cellOfVert.find(v);
      if (found == cellOfVert.end()) {
        Vector3 d = verts[std::size_t(v)] - gmin;
        Vector3Int c(CellOf(d.x, step.x, cx), CellOf(d.y, step.y, cy), CellOf(d.z, step.z, cz));
        found = cellOfVert.emplace(v, c).first;
        Spatial& cell = at(c);
        cell.indexes.push_back(v);
        Hold(cell.bounds, verts[std::size_t(v)]);
      }
      Spatial* cell = &at(found->second);
      // Two corners in the same cell must not list the triangle there twice.
      if (std::find(touched.begin(), touched.end(), cell) == touched.end()) touched.push_back(cell);
    }
    for (Spatial* cell : touched) cell->tris.push_back(int(s));
  }
  spatials.clear();
  // Dropping unoccupied cells means the queries loop over filled ones only, and GetNearestSpatial
  // cannot settle on a cell with nothing to measure.
  for (Spatial& cell : cells) {
    if (!cell.indexes.empty() && !cell.tris.empty()) spatials.push_back(std::move(cell));
  }
}

// Cannot miss a vertex within the radius: its cell's box holds it, so the box is no farther away
// than the vertex. The reverse does not hold, hence the exact tests in the callers.
std::vector<const MeshDetail::Spatial*> MeshDetail::GetNearbySpatials(Vector3 pos,
                                                                      float radiusSqr) const {
  std::vector<const Spatial*> found;
  for (const Spatial& cell : spatials) {
    if (cell.bounds.SqrDistance(pos) <= radiusSqr) found.push_back(&cell);
  }
  return found;
}

std::vector<const MeshDetail::Spatial*> MeshDetail::GetIntersectingSpatials(
    const Bounds& bounds) const {
  std::vector<const Spatial*> found;
  for (const Spatial& cell : spatials) {
    if (cell.bounds.Intersects(bounds)) found.push_back(&cell);
  }
  return found;
}

const MeshDetail::Spatial* MeshDetail::GetNearestSpatial(Vector3 pos,
                                                         std::optional<float> within) const {
  const Spatial* best = nullptr;
  float bestDist = std::numeric_limits<float>::infinity();
  // A negative limit means no limit, the same as leaving it out. The limit is compared with
  // squared distances.
  const bool limited = within && *within >= 0;
  for (const Spatial& cell : spatials) {
    float d = cell.bounds.SqrDistance(pos);
    if (limited && d > *within) continue;
    if (!best || d < bestDist) {
      best = &cell;
      bestDist = d;
    }
  }
  return best;
}

std::unordered_set<int> MeshDetail::GetNearbyVertIndices(Vector3 pos, float radiusSqr,
                                                         const Except& except) const {
  std::unordered_set<int> found;
  for (const Spatial* cell : GetNearbySpatials(pos, radiusSqr)) {
    for (int v : cell->indexes) {
      // An empty std::function tests false; calling it would throw.
      if (except && except(v)) continue;
      if ((verts[std::size_t(v)] - pos).sqrMagnitude() <= radiusSqr) found.insert(v);
    }
  }
  return found;
}

std::unordered_set<int> MeshDetail::GetVertIndices(const Bounds& bounds,
                                                   const Except& except) const {
  std::unordered_set<int> found;
  for (const Spatial* cell : GetIntersectingSpatials(bounds)) {
    for (int v : cell->indexes) {
      if (except && except(v)) continue;
      if (bounds.Contains(verts[std::size_t(v)])) found.insert(v);
    }
  }
  return found;
}

std::unordered_set<int> MeshDetail::GetVertIndices(const Bounds& bounds,
                                                   const Matrix4x4& vertToBounds,
                                                   const Except& except) const {
  // The box is brought into mesh space only to choose cells. The deciding test below carries each
  // vertex into the box's own space, so a loose search box costs time but adds no wrong vertices.
  Bounds search =
      Math3DUtils::ApproxTransformBounds(bounds, Matrix4x4::identity, vertToBounds.inverse());
  std::unordered_set<int> found;
  for (const Spatial* cell : GetIntersectingSpatials(search)) {
    for (int v : cell->indexes) {
      if (except && except(v)) continue;
      if (bounds.Contains(vertToBounds.MultiplyPoint3x4(verts[std::size_t(v)]))) found.insert(v);
    }
  }
  return found;
}

// Drops the point onto the triangle's plane, then keeps that foot or moves it to the nearest edge.
// For the triangle (0,0,0), (1,0,0), (0,1,0) and the point (2,0,3), the foot is (2,0,0), its
// coordinates (-1,2,0), the closest point (1,0,0) and the squared distance 1 + 9 = 10. Reversing
// the corner order flips the normal but not the foot.
void MeshDetail::ProjectPointOnTriangle(Vector3 point, Vector3 p1, Vector3 p2, Vector3 p3,
                                        Vector3& projectedPoint, Vector3& barycentricCoords,
                                        Vector3& closestPointInTri, float& distanceSqr) {
  Vector3 normal = Vector3::Cross(p2 - p1, p3 - p1).normalized();
  float offset = -Vector3::Dot(normal, p1);
  projectedPoint = point - normal * (Vector3::Dot(normal, point) + offset);
  Barycentric bary(p1, p2, p3, projectedPoint);
  barycentricCoords = bary.BaryVec();
  if (bary.IsInside()) {
    closestPointInTri = projectedPoint;
  } else {
    // The nearest point of the three edges, each clamped to its ends: the foot on an endless
    // edge line can lie far beyond the triangle.
    const Vector3 edges[3][2] = {{p1, p2}, {p1, p3}, {p2, p3}};
    float best = std::numeric_limits<float>::infinity();
    for (const auto& edge : edges) {
      float factor = 0;
      Vector3 onEdge = Math3DUtils::ClosestPointOnSegment(projectedPoint, edge[0], edge[1], factor);
      // Comparing distances from the foot is enough: the height above the plane adds the same
      // amount to the distance of every point in it.
      float d = (onEdge - projectedPoint).sqrMagnitude();
      if (d < best) {
        best = d;
        closestPointInTri = onEdge;
      }
    }
  }
  distanceSqr = (point - closestPointInTri).sqrMagnitude();
}

void MeshDetail::Measure(int s, Vector3 pos, Vector3& bary, Vector3& closest,
                         float& distanceSqr) const {
  Vector3 projected;
  ProjectPointOnTriangle(
      pos, verts[std::size_t(tris[std::size_t(s)])], verts[std::size_t(tris[std::size_t(s) + 1])],
      verts[std::size_t(tris[std::size_t(s) + 2])], projected, bary, closest, distanceSqr);
}

std::unordered_set<int> MeshDetail::GetNearbyTriIndices(Vector3 pos, float radiusSqr) const {
  std::unordered_set<int> found;
  for (const Spatial* cell : GetNearbySpatials(pos, radiusSqr)) {
    for (int s : cell->tris) {
      Vector3 bary, closest;
      float d = 0;
      Measure(s, pos, bary, closest, d);
      // A chosen cell can list triangles that lie farther off, so the true distance decides. The
      // set merges a triangle met through several cells.
      if (d <= radiusSqr) found.insert(s);
    }
  }
  return found;
}

// Returns false, with minDistSqr -1 and projPos equal to pos, when no triangle was looked at. The
// limit chooses cells, not triangles, so a true result can carry a distance above maxDistSqr.
bool MeshDetail::GetDistanceSqr(Vector3 pos, float maxDistSqr, float& minDistSqr, bool& outside,
                                Vector3& projPos) const {
  minDistSqr = -1;
  outside = false;
  projPos = pos;
  bool result = false;
  auto consider = [&](int s) {
    Vector3 bary, closest;
    float d = 0;
    Measure(s, pos, bary, closest, d);
    // On equal distances the later triangle wins, and its normals then decide the side.
    if (result && d > minDistSqr) return;
    minDistSqr = d;
    projPos = closest;
    result = true;
    // Without a normal for every vertex there is no side to tell: every point is inside.
    if (norms.size() < verts.size()) return void(outside = false);
    // The sum is left unnormalized since only the sign of the dot product counts. A point on the
    // surface gives 0 and is not outside.
    Vector3 normal = norms[std::size_t(tris[std::size_t(s)])] +
                     norms[std::size_t(tris[std::size_t(s) + 1])] +
                     norms[std::size_t(tris[std::size_t(s) + 2])];
    outside = Vector3::Dot(normal, pos - closest) > 0;
  };
  if (maxDistSqr > 0) {
    for (const Spatial* cell : GetNearbySpatials(pos, maxDistSqr)) {
      for (int s : cell->tris) consider(s);
    }
  } else {
    for (std::size_t s = 0; s + 2 < tris.size(); s += 3) consider(int(s));
  }
  return result;
}

bool MeshDetail::CalculateUVCoordinate(Vector3 point, Vector2& uv, float radiusSqr) const {
  uv = Vector2(0, 0);
  if (uvs.size() < verts.size()) return false;  // a mesh without texture coordinates
  const Spatial* cell = GetNearestSpatial(point, radiusSqr);
  if (!cell) return false;
  bool taken = false;
  float best = 0;
  for (int s : cell->tris) {
    Vector3 bary, closest;
    float d = 0;
    Measure(s, point, bary, closest, d);
    if (taken && !(d < best)) continue;
    taken = true;
    best = d;
    // Blends the corners' coordinates by the foot's weights: (0.5, 0.5, 0) gives the midpoint of
    // the first two. A foot beyond the triangle has weights outside 0..1, which carries the result
    // past the corners.
    uv = uvs[std::size_t(tris[std::size_t(s)])] * bary.x +
         uvs[std::size_t(tris[std::size_t(s) + 1])] * bary.y +
         uvs[std::size_t(tris[std::size_t(s) + 2])] * bary.z;
  }
  return taken;
}

Vector3 MeshDetail::GetClosestPoint(Vector3 from) const {
  const Spatial* cell = GetNearestSpatial(from);
  // With no cells, as for a mesh without triangles, the input comes back unchanged.
  if (!cell || cell->indexes.empty()) return from;
  Vector3 best = verts[std::size_t(cell->indexes[0])];
  float bestDist = (best - from).sqrMagnitude();
  for (int v : cell->indexes) {
    float d = (verts[std::size_t(v)] - from).sqrMagnitude();
    if (d < bestDist) {
      bestDist = d;
      best = verts[std::size_t(v)];
    }
  }
  return best;
}

}  // namespace Lumora
