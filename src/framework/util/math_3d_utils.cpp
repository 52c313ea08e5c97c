/*
 * Projections and closest points are solved with dot products, so directions need no normalising
 * beforehand. ClosestPointOnSegment builds on ProjectPointOnSegment and clamps its result, while
 * the triangle functions share a signed area on x and z. Box functions gather a smallest and a
 * largest corner and convert them to centre and extents, or to corner and span for integers; lazy
 * sequences are first copied to a vector. ChildToParentMatrix climbs the node tree, multiplying
 * local matrices.
 */
#include "framework/util/math_3d_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/scene/transform.h"
#include "framework/util/box_extensions.h"

namespace Lumora::Math3DUtils {

namespace {
constexpr float kEps = Engine::Mathf::Epsilon;

float AngleDegrees(Vector3 a, Vector3 b) {
  const float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (d < 1e-15f) return 0.0f;
  return std::acos(std::clamp(Vector3::Dot(a, b) / d, -1.0f, 1.0f)) * 57.29578f;
}

float SignXZ(Vector3 p1, Vector3 p2, Vector3 p3) {
  // Twice the signed area on the ground plane; its sign tells on which side of the line through p3
  // and p2 the point p1 lies.
  return (p1.x - p3.x) * (p2.z - p3.z) - (p2.x - p3.x) * (p1.z - p3.z);
}

Bounds FromMinMax(Vector3 lo, Vector3 hi) {
  Bounds b;
  b.center = (lo + hi) * 0.5f;
  b.extents = (hi - lo) * 0.5f;
  return b;
}
}  // namespace

Vector3 ProjectForward(Vector3 baseVec, Vector3 projectOn) {
  // Capping at 90 degrees brings the cosine down to about 0 instead of below it. A vector of
  // length 2 at 60 degrees gives length 1.
  const float angle = std::min(AngleDegrees(baseVec, projectOn), 90.0f);
  return projectOn.normalized() * baseVec.magnitude() * std::cos(angle * 0.017453292f);
}

Vector3 ProjectPointOnLine(Vector3 point, Vector3 linePoint, Vector3 lineDir) {
  const float dd = Vector3::Dot(lineDir, lineDir);
  if (dd < kEps) return linePoint;
  // Dividing by dd cancels the length of lineDir, once for the dot product and once for the
  // scaling.
  return linePoint + lineDir * (Vector3::Dot(point - linePoint, lineDir) / dd);
}

Vector3 PointToLine(Vector3 point, Vector3 linePoint, Vector3 lineDir) {
  return ProjectPointOnLine(point, linePoint, lineDir) - point;
}

bool SegmentsApproxIntersect(Vector3 pa1, Vector3 pa2, Vector3 pb1, Vector3 pb2,
                             Vector3& intersect) {
  intersect = Vector3::zero;
  const Vector3 u = pa2 - pa1, v = pb2 - pb1;
  const float a = Vector3::Dot(u, u), e = Vector3::Dot(v, v), b = Vector3::Dot(u, v);
  // Zero when the directions are parallel or a segment has no length; the divisions below need it
  // nonzero.
  const float d = a * e - b * b;
  if (d == 0.0f) return false;
  const Vector3 r = pa1 - pb1;
  const float c = Vector3::Dot(u, r), f = Vector3::Dot(v, r);
  // qa and qb are the closest points of the two unbounded lines. For (0, 0, 0) to (4, 0, 0) and
  // (2, 1, -1) to (2, 1, 1), both parameters are 0.5, giving (2, 0, 0) and (2, 1, 0), and the
  // midpoint (2, 0.5, 0).
  const Vector3 qa = pa1 + u * ((b * f - c * e) / d);
  const Vector3 qb = pb1 + v * ((a * f - c * b) / d);
  // A negative dot product means before the start, and a squared distance above a means past the
  // end.
  if (Vector3::Dot(u, qa - pa1) < 0.0f || (qa - pa1).sqrMagnitude() > a) return false;
  if (Vector3::Dot(v, qb - pb1) < 0.0f || (qb - pb1).sqrMagnitude() > e) return false;
  intersect = (qa + qb) * 0.5f;
  return true;
}

float SegmentsShortestPath(Vector3 s1a, Vector3 s1b, Vector3 s2a, Vector3 s2b, float& r1,
                           float& r2) {
  const Vector3 u = s1b - s1a, v = s2b - s2a, w = s1a - s2a;
  const float a = Vector3::Dot(u, u), b = Vector3::Dot(u, v), c = Vector3::Dot(v, v);
  const float d = Vector3::Dot(u, w), e = Vector3::Dot(v, w);
  if (c < kEps) {
    // The second segment is a point: the nearest point of the first to it.
    r1 = a < kEps ? 0.0f : std::clamp(-d / a, 0.0f, 1.0f);
    r2 = 0.0f;
    return (w + u * r1).sqrMagnitude();
  }
  const float D = a * c - b * b;
  // The parameters stay as numerator and denominator, s = sN / sD and t = tN / tD, so that range
  // checks come before any division.
  float sN, sD = D, tN, tD = D;
  if (D < kEps) {
    // Parallel segments, or a first one of no length, have no single solution, so s starts at 0
    // and t follows from it.
    sN = 0.0f, sD = 1.0f, tN = e, tD = c;
  } else {
    sN = b * e - c * d, tN = a * e - b * d;
    // When s is limited to an end, t is solved again for that end. For (0, 0, 0) to (1, 0, 0) and
    // (3, 0, -1) to (3, 0, 1), sN is 12 against sD 4, so s becomes 1, t is 2 / 4 and the result is
    // 4.
    if (sN < 0.0f) {
      sN = 0.0f, tN = e, tD = c;
    } else if (sN > sD) {
      sN = sD, tN = e + b, tD = c;
    }
  }
  // Limiting t to an end in turn changes the best s, which is solved for that end and limited to 0
  // to 1.
  if (tN < 0.0f) {
    tN = 0.0f;
    if (-d < 0.0f) {
      sN = 0.0f;
    } else if (-d > a) {
      sN = sD;
    } else {
      sN = -d, sD = a;
    }
  } else if (tN > tD) {
    tN = tD;
    if (-d + b < 0.0f) {
      sN = 0.0f;
    } else if (-d + b > a) {
      sN = sD;
    } else {
      sN = -d + b, sD = a;
    }
  }
  // A numerator near zero gives 0 without dividing, which also covers a first segment of no
  // length, where sD can be 0.
  r1 = std::fabs(sN) < kEps ? 0.0f : sN / sD;
  r2 = std::fabs(tN) < kEps ? 0.0f : tN / tD;
  return (w + u * r1 - v * r2).sqrMagnitude();
}

bool ProjectPointOnSegment(Vector3 point, Vector3 sA, Vector3 sB, Vector3& proj, float& factor) {
  const Vector3 along = sB - sA;
  const float length = along.magnitude();
  const Vector3 dir = along.normalized();
  // k is a distance along the unit direction. From (0, 0, 0) to (4, 0, 0), the point (6, 1, 0)
  // gives k 6 and factor 1.5; proj is then (6, 0, 0), beyond the end, and the result is false.
  const float k = Vector3::Dot(point - sA, dir);
  proj = sA + dir * k;
  // A segment of no length is its start point.
  factor = length == 0.0f ? 0.0f : k / length;
  return factor >= 0.0f && factor <= 1.0f;
}

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 sA, Vector3 sB, float& factor) {
  Vector3 proj;
  if (ProjectPointOnSegment(point, sA, sB, proj, factor)) return proj;
  // A foot off the segment moves to the nearer end. A NaN factor is passed on and makes the
  // returned point NaN.
  if (!std::isnan(factor)) factor = std::clamp(factor, 0.0f, 1.0f);
  return sA + (sB - sA) * factor;
}

bool IsPointInTriangle(Vector3 p, Vector3 t1, Vector3 t2, Vector3 t3) {
  const bool b1 = SignXZ(p, t1, t2) < 0.0f;
  const bool b2 = SignXZ(p, t2, t3) < 0.0f;
  const bool b3 = SignXZ(p, t3, t1) < 0.0f;
  // Equal signs mean the point is on the same side of all three edges, whichever way the triangle
  // winds.
  return b1 == b2 && b2 == b3;
}

Vector3 RandomPointInTriangle(Vector3 a, Vector3 b, Vector3 c) {
  const float u = Engine::Random::value();
  const float v = Engine::Random::value();
  // The draws cover a parallelogram of which the triangle is half. A point in the other half is
  // mirrored through the middle of edge b to c, so weights 0.75 and 0.75 become 0.25 and 0.25, and
  // no redraw is needed.
  const Vector3 p = a + (b - a) * u + (c - a) * v;
  if (IsPointInTriangle(p, a, b, c)) return p;
  return (b + c) * 0.5f * 2.0f - p;
}

Vector3 GetCatmullRomPosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  // Coefficients of a cubic in t, doubled until the final half. At t = 1 they add up to 2 * p2,
  // and the slope at t = 0 is half of p2 - p0.
  const Vector3 a = p1 * 2.0f;
  const Vector3 b = p2 - p0;
  const Vector3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
  const Vector3 d = -p0 + p1 * 3.0f - p2 * 3.0f + p3;
  return (a + b * t + c * (t * t) + d * (t * t * t)) * 0.5f;
}

Bounds GetBounds(const std::vector<Vector3>& vs) {
  if (vs.empty()) return Bounds();
  // Seeding from the first point keeps the origin out of the box unless the points reach it.
  Vector3 lo = vs[0], hi = vs[0];
  for (const Vector3& v : vs) lo = Vector3::Min(lo, v), hi = Vector3::Max(hi, v);
  return FromMinMax(lo, hi);
}

Bounds GetBounds(const Engine::LazySequence<Vector3>& vs) { return GetBounds(vs.ToVector()); }

BoundsInt GetBounds(const std::vector<Vector3Int>& vs) {
  if (vs.empty()) return BoundsInt();
  Vector3Int lo = vs[0], hi = vs[0];
  for (const Vector3Int& v : vs) lo = Vector3Int::Min(lo, v), hi = Vector3Int::Max(hi, v);
  return BoundsInt(lo, hi - lo);
}

Bounds UnionBounds(const std::vector<Bounds>& bounds) {
  if (bounds.empty()) return Bounds();
  Vector3 lo = bounds[0].min(), hi = bounds[0].max();
  for (std::size_t i = 1; i < bounds.size(); ++i) {
    for (const Vector3 p : {bounds[i].min(), bounds[i].max()}) {
      lo = Vector3::Min(lo, p), hi = Vector3::Max(hi, p);
    }
  }
  return FromMinMax(lo, hi);
}

Bounds UnionBounds(const Engine::LazySequence<Bounds>& bounds) {
  return UnionBounds(bounds.ToVector());
}

Bounds ApproxTransformBounds(Bounds bounds, const Matrix4x4& from, const Matrix4x4& to) {
  // The product applies from first, then to. Since the result is axis-aligned, a turned box grows:
  // a unit cube turned 45 degrees about y becomes about 1.414 wide in x and z.
  const Matrix4x4 m = to * from;
  std::vector<Vector3> corners;
  for (const Vector3& c : MathExtensions::GetCorners(bounds)) corners.push_back(m.MultiplyPoint(c));
  return GetBounds(corners);
}

Vector3 AverageVectors(const std::vector<Vector3>& vs) {
  if (vs.empty()) return Vector3::zero;
  Vector3 sum;
  for (const Vector3& v : vs) sum += v;
  return sum / static_cast<float>(vs.size());
}

Vector3 AverageVectors(const Engine::LazySequence<Vector3>& vs) {
  return AverageVectors(vs.ToVector());
}

static Matrix4x4 LocalMatrix(const Engine::Transform& t, bool excludeScales) {
  return Matrix4x4::TRS(t.localPosition(), t.localRotation(),
                        excludeScales ? Vector3::one : t.localScale());
}

Matrix4x4 ChildToParentMatrix(const Engine::Transform& child, const Engine::Transform& parent,
                              bool includeChild, bool excludeScales) {
  // The same node gives identity, whatever the two flags say.
  if (&child == &parent) return Matrix4x4::identity;
  // This check also guards the climb below, which ends only on meeting parent. The route through
  // world space ignores both flags.
  if (!child.IsChildOf(parent)) return parent.worldToLocalMatrix() * child.localToWorldMatrix();
  Matrix4x4 m = includeChild ? LocalMatrix(child, excludeScales) : Matrix4x4::identity;
  for (const Engine::Transform* a = child.parent(); a != &parent; a = a->parent()) {
    // Ancestors multiply on the left because they act after the nodes beneath them. For a child C
    // under B under parent, the result is B's matrix times C's, or B's alone without includeChild.
    m = LocalMatrix(*a, excludeScales) * m;
  }
  return m;
}

}  // namespace Lumora::Math3DUtils
