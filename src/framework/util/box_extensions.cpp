/*
 * Computes on axis-aligned boxes passed by value, so apart from Encapsulate, which edits its
 * argument, the box functions return new values. Corners fixes an order of the eight corners that
 * the corner walks, the edge table and the enveloping boxes share. Positions inside a box go
 * through InnerLerpUnclamped, which the clamped, random and extracting variants build on. Corners,
 * edges and planes are handed out as lazy sequences over coroutines, and the ray test reads the
 * plane sequence to find its exit.
 */
#include "framework/util/box_extensions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/scene/transform.h"
#include "framework/util/math_utils.h"

namespace Lumora::MathExtensions {

namespace {
// The index of a corner is a bit pattern: 4 picks the high x, 2 the high y and 1 the high z, so
// corner 5 is (hi.x, lo.y, hi.z). The edge table in EdgeWalk depends on this order.
template <class V>
std::array<V, 8> Corners(V lo, V hi) {
  return {V(lo.x, lo.y, lo.z), V(lo.x, lo.y, hi.z), V(lo.x, hi.y, lo.z), V(lo.x, hi.y, hi.z),
          V(hi.x, lo.y, lo.z), V(hi.x, lo.y, hi.z), V(hi.x, hi.y, lo.z), V(hi.x, hi.y, hi.z)};
}

template <class V>
Engine::Generator<V> CornerWalk(V lo, V hi) {
  for (const V& c : Corners(lo, hi)) co_yield c;
}

// Each plane is built from a normal and a point on its face: b.min() lies on the three low faces
// and b.max() on the three high ones. A sign of -1 turns the outward normals inward.
Engine::Generator<Engine::Plane> PlaneWalk(Bounds b, bool normalsInside) {
  const float s = normalsInside ? -1.0f : 1.0f;
  co_yield Engine::Plane(Vector3(-1, 0, 0) * s, b.min());
  co_yield Engine::Plane(Vector3(0, 0, -1) * s, b.min());
  co_yield Engine::Plane(Vector3(0, -1, 0) * s, b.min());
  co_yield Engine::Plane(Vector3(1, 0, 0) * s, b.max());
  co_yield Engine::Plane(Vector3(0, 0, 1) * s, b.max());
  co_yield Engine::Plane(Vector3(0, 1, 0) * s, b.max());
}

Engine::Generator<std::pair<Vector3, Vector3>> EdgeWalk(Bounds b) {
  // The two corner numbers of a pair differ in exactly one bit, so they are neighbours along one
  // axis: 3 and 1 differ by 2, an edge along y. Corners 0, 3, 6 and 5 start three edges each and
  // no two of them are neighbours, which gives 12 edges without repeats.
  static constexpr int kEdges[12][2] = {{0, 1}, {0, 2}, {0, 4}, {3, 1}, {3, 2}, {3, 7},
                                        {6, 2}, {6, 4}, {6, 7}, {5, 1}, {5, 4}, {5, 7}};
  // The corners belong to this pass, so that passes read in turn never mix two boxes.
  const std::array<Vector3, 8> corners = Corners(b.min(), b.max());
  for (const auto& edge : kEdges) co_yield std::pair(corners[edge[0]], corners[edge[1]]);
}

template <class Map>
Bounds Enveloped(Bounds bounds, Map&& map) {
  // The limits start inverted, so the first mapped corner replaces both. All eight corners are
  // mapped because a rotation can make a different one the extreme on each axis.
  Vector3 lo = Vector3::positiveInfinity, hi = Vector3::negativeInfinity;
  for (const Vector3& c : Corners(bounds.min(), bounds.max())) {
    const Vector3 p = map(c);
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  Bounds out;
  out.center = (lo + hi) / 2.0f;
  out.extents = (hi - lo) / 2.0f;
  return out;
}

float Clamp01(float t) { return Engine::Mathf::Clamp01(t); }
float ClampOne(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }
float InverseClamped(float lo, float hi, float v) {
  // A flat axis would divide by zero, so it reads as 0 wherever v lies.
  return lo == hi ? 0.0f : Clamp01((v - lo) / (hi - lo));
}
}  // namespace

void Encapsulate(BoundsInt& b, Vector3Int v) {
  // The old max is taken before SetMin, so the second step works from the box as it came in,
  // whatever SetMin does to its far side.
  const Vector3Int oldMax = b.max();
  b.SetMin(Vector3Int::Min(b.min(), v));
  b.SetMax(Vector3Int::Max(oldMax, v));
}

BoundsInt Grown(BoundsInt b, int i) { return Grown(b, Vector3Int(i, i, i)); }

BoundsInt Grown(BoundsInt b, Vector3Int i) {
  b.SetMax(b.max() + i);
  b.SetMin(b.min() - i);
  return b;
}

Engine::LazySequence<Vector3Int> GetCorners(BoundsInt b) {
  // The box is captured by value, so the sequence does not depend on the caller's copy staying
  // alive.
  return Engine::LazySequence<Vector3Int>(
      [b]() { return CornerWalk<Vector3Int>(b.min(), b.max()); });
}

Bounds Grown(Bounds b, float h) { return Grown(b, Vector3(h, h, h)); }
Bounds Grown(Bounds b, Vector3 half) {
  b.extents += half;
  return b;
}

Bounds Offset(Bounds b, Vector3 v) {
  b.center += v;
  return b;
}

// Both relative points are turned into positions, then into centre and half size. On an axis from
// 0 to 10, relative 0.2 and 0.6 give 2 and 6, so the extent is 2 and the centre 4.
Bounds Extract(Bounds b, Vector3 from, Vector3 to, bool clamped) {
  auto point = [&](Vector3 n) {
    return clamped ? InnerLerp(b, n.x, n.y, n.z) : InnerLerpUnclamped(b, n.x, n.y, n.z);
  };
  const Vector3 a = point(from), c = point(to);
  Bounds out;
  out.extents = (c - a) * 0.5f;
  out.center = a + out.extents;
  return out;
}

Engine::Rect AsRect(Bounds b) {
  return {b.center.x - b.extents.x, b.center.y - b.extents.y, 2 * b.extents.x, 2 * b.extents.y};
}

Engine::Rect AsRectTopDown(Bounds b) {
  return {b.center.x - b.extents.x, b.center.z - b.extents.z, 2 * b.extents.x, 2 * b.extents.z};
}

Vector3 InnerLerp(Bounds r, float x, float y, float z) {
  return InnerLerpUnclamped(r, Clamp01(x), Clamp01(y), Clamp01(z));
}

Vector3 InnerLerpUnclamped(Bounds r, float x, float y, float z) {
  const Vector3 lo = r.min(), hi = r.max();
  return {lo.x + (hi.x - lo.x) * x, lo.y + (hi.y - lo.y) * y, lo.z + (hi.z - lo.z) * z};
}

Vector3 InnerInverseLerp(Bounds r, Vector3 pos, bool clamped) {
  const Vector3 lo = r.min(), hi = r.max();
  if (clamped) {
    return {InverseClamped(lo.x, hi.x, pos.x), InverseClamped(lo.y, hi.y, pos.y),
            InverseClamped(lo.z, hi.z, pos.z)};
  }
  return {MathUtils::InverseLerpUnclamped(lo.x, hi.x, pos.x),
          MathUtils::InverseLerpUnclamped(lo.y, hi.y, pos.y),
          MathUtils::InverseLerpUnclamped(lo.z, hi.z, pos.z)};
}

Vector3 RandomPosition(Bounds r) {
  // The draws are separate statements because the order in which call arguments are evaluated is
  // unspecified; this way x, y and z take successive random values on every platform.
  const float u = Engine::Random::value();
  const float v = Engine::Random::value();
  const float w = Engine::Random::value();
  return InnerLerp(r, u, v, w);
}

Vector3 Clamp(Bounds b, Vector3 v) {
  const Vector3 lo = b.min(), hi = b.max();
  return {ClampOne(v.x, lo.x, hi.x), ClampOne(v.y, lo.y, hi.y), ClampOne(v.z, lo.z, hi.z)};
}

// Two opposite corners are enough, since both boxes lie along the same axes.
bool Contains(Bounds b, Bounds another) {
  return b.Contains(another.min()) && b.Contains(another.max());
}

// The result is loose under rotation: a unit cube turned 45 degrees about one axis gets a box
// about 1.41 wide on the other two. Going to world space and back can therefore return a larger
// box than the one given.
Bounds ToEnvelopedWorld(Bounds bounds, const Engine::Transform& transform) {
  return Enveloped(bounds, [&](Vector3 p) { return transform.TransformPoint(p); });
}

Bounds ToEnvelopedLocal(Bounds bounds, const Engine::Transform& transform) {
  return Enveloped(bounds, [&](Vector3 p) { return transform.InverseTransformPoint(p); });
}

bool IntersectRayFromInside(Bounds b, const Engine::Ray& ray, float& dist) {
  dist = 0.0f;
  if (!b.Contains(ray.origin)) return false;
  float best = -1.0f;
  // Each face is met where dot(normal, origin + t * direction) + distance is 0. In a box from 0 to
  // 10, an origin at x = 4 heading along +x meets the face x = 10, with normal (-1, 0, 0) and
  // distance 10, at t = (4 - 10) / -1 = 6.
  for (const Engine::Plane& plane : GetPlanes(b, true)) {
    const float v = Vector3::Dot(plane.normal, ray.direction());
    // A ray parallel to the face never meets it, and dividing by a v near zero would give a
    // meaningless t.
    if (std::fabs(v) < std::max(1e-6f * std::fabs(v), Engine::Mathf::Epsilon * 8.0f)) continue;
    const float t = (-Vector3::Dot(plane.normal, ray.origin) - plane.distance) / v;
    // The nearest face ahead is the exit. Faces behind give a negative t, and a face the origin
    // lies on gives 0, so neither is taken.
    if (t > 0.0f && (best < 0.0f || t < best)) best = t;
  }
  if (best >= 0.0f) dist = best;
  return true;
}

Engine::LazySequence<Engine::Plane> GetPlanes(Bounds b, bool normalsInside) {
  return Engine::LazySequence<Engine::Plane>::Of(&PlaneWalk, b, normalsInside);
}

Engine::LazySequence<Vector3> GetCorners(Bounds b) {
  return Engine::LazySequence<Vector3>([b]() { return CornerWalk<Vector3>(b.min(), b.max()); });
}

Engine::LazySequence<std::pair<Vector3, Vector3>> GetEdges(Bounds b) {
  return Engine::LazySequence<std::pair<Vector3, Vector3>>::Of(&EdgeWalk, b);
}

float InsideDistance(Bounds b, Vector3 pos) {
  const Vector3 lo = b.min(), hi = b.max();
  float best = Engine::Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    // Absolute differences are used, so a position outside still gets its distance to the nearest
    // plane, not to the box: (20, 5, 5) against a cube from 0 to 10 gives 5, from the y and z
    // planes.
    best = std::min({best, std::fabs(pos[axis] - lo[axis]), std::fabs(pos[axis] - hi[axis])});
  }
  return best;
}

Vector3 ClosestPointToOutside(Bounds, Vector3 pos) { return pos; }

}  // namespace Lumora::MathExtensions
