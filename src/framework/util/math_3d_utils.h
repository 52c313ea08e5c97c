#pragma once
// Space geometry on float vectors: projections onto lines and segments, closest points of two
// segments, point-in-triangle and random points on the ground plane (x, z), the Catmull-Rom
// spline point, boxes around points and boxes, the nearest point over a set of segments, and the
// matrix from a child node's space to an ancestor's.

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/lazy_sequence.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Engine {
class Transform;
}

namespace Lumora::Math3DUtils {

using Engine::Bounds;
using Engine::BoundsInt;
using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector3Int;

// baseVec's length along projectOn's direction; never backwards (angles past 90 count as 90).
Vector3 ProjectForward(Vector3 baseVec, Vector3 projectOn);
// The foot of point on the line; linePoint for a zero direction.
Vector3 ProjectPointOnLine(Vector3 point, Vector3 linePoint, Vector3 lineDir);
// From the point to its foot on the line.
Vector3 PointToLine(Vector3 point, Vector3 linePoint, Vector3 lineDir);
// The midpoint of the closest points of the two lines when both lie on their segments; the
// distance between them is not tested. False for parallel lines.
bool SegmentsApproxIntersect(Vector3 pa1, Vector3 pa2, Vector3 pb1, Vector3 pb2,
                             Vector3& intersect);
// The squared distance between the closest points of two segments, at parameters r1 and r2 in
// [0, 1] along each.
float SegmentsShortestPath(Vector3 s1a, Vector3 s1b, Vector3 s2a, Vector3 s2b, float& r1,
                           float& r2);
// The foot on the segment's line and its parameter; true when it falls on the segment. A
// segment shorter than 1e-5 gives its start and factor 0.
bool ProjectPointOnSegment(Vector3 point, Vector3 sA, Vector3 sB, Vector3& proj, float& factor);
// The nearest point of the segment, factor clamped to [0, 1].
Vector3 ClosestPointOnSegment(Vector3 point, Vector3 sA, Vector3 sB, float& factor);
// The triangle test on x and z; y is ignored.
bool IsPointInTriangle(Vector3 p, Vector3 t1, Vector3 t2, Vector3 t3);
// Uniform over the triangle seen from above (two random draws).
Vector3 RandomPointInTriangle(Vector3 a, Vector3 b, Vector3 c);
// p1 at t = 0, p2 at t = 1; t is not clamped.
Vector3 GetCatmullRomPosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
// The zero box for no points.
Bounds GetBounds(const std::vector<Vector3>& vs);
Bounds GetBounds(const Engine::LazySequence<Vector3>& vs);
BoundsInt GetBounds(const std::vector<Vector3Int>& vs);
// The first box grown to take in each following box's min and max corners.
Bounds UnionBounds(const std::vector<Bounds>& bounds);
Bounds UnionBounds(const Engine::LazySequence<Bounds>& bounds);
// The box around the 8 corners mapped by to * from (with the division by w).
Bounds ApproxTransformBounds(Bounds bounds, const Matrix4x4& from, const Matrix4x4& to);
Vector3 AverageVectors(const std::vector<Vector3>& vs);  // zero for no points
Vector3 AverageVectors(const Engine::LazySequence<Vector3>& vs);

// The point nearest to from over every segment of every object; ties go to the later segment.
// False, with pos zero, segment default and factor -1, when there is no segment or no function.
template <class T, class Objects>
bool GetNearestPositionOnSegments(
    Vector3 from, const Objects* objects,
    const std::function<std::vector<std::pair<T, T>>(const T&)>& segmentFunc,
    const std::function<Vector3(const T&)>& posFunc, Vector3& pos, std::pair<T, T>& segment,
    float& factor) {
  pos = Vector3::zero;
  segment = {};
  factor = -1.0f;
  if (!objects || !segmentFunc || !posFunc) return false;
  float best = -1.0f;
  for (const T& o : *objects) {
    for (const auto& [x, y] : segmentFunc(o)) {
      float f = 0.0f;
      const Vector3 q = ClosestPointOnSegment(from, posFunc(x), posFunc(y), f);
      const float d = (from - q).sqrMagnitude();
      if (best < 0.0f || d <= best) pos = q, segment = {x, y}, factor = f, best = d;
    }
  }
  return factor >= 0.0f;
}

// Carries points from child's local space into parent's: the chain of local matrices when child
// lies under parent (child's own only with includeChild; scales left out with excludeScales),
// otherwise through world space.
Matrix4x4 ChildToParentMatrix(const Engine::Transform& child, const Engine::Transform& parent,
                              bool includeChild, bool excludeScales);

}  // namespace Lumora::Math3DUtils
