#pragma once
// Helpers on axis-aligned boxes, float and integer: growing, interpolation inside, corners,
// edges and face planes, boxes carried between a node's local space and world space, and where
// a ray from inside leaves.

#include <utility>

#include "engine/base/bounds.h"
#include "engine/base/lazy_sequence.h"
#include "engine/base/plane.h"
#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"

namespace Engine {
class Transform;
}

namespace Lumora::MathExtensions {

using Engine::Bounds;
using Engine::BoundsInt;
using Engine::Vector3;
using Engine::Vector3Int;

// In place: the point lands on the max face.
void Encapsulate(BoundsInt& b, Vector3Int v);
BoundsInt Grown(BoundsInt b, int i);
// max raised by i, then min lowered by i.
BoundsInt Grown(BoundsInt b, Vector3Int i);
// The 8 corners, z fastest, then y, then x, from (min, min, min) to (max, max, max).
Engine::LazySequence<Vector3Int> GetCorners(BoundsInt b);

Bounds Grown(Bounds b, float h);  // extents + h, centre kept
Bounds Grown(Bounds b, Vector3 half);
Bounds Offset(Bounds b, Vector3 v);
// The box between the points at relative positions from and to; extents are negative on an
// axis where to lies below from.
Bounds Extract(Bounds b, Vector3 from, Vector3 to, bool clamped);
Engine::Rect AsRect(Bounds b);                           // the x-y face
Engine::Rect AsRectTopDown(Bounds b);                    // the x-z footprint
Vector3 InnerLerp(Bounds r, float x, float y, float z);  // each t clamped to [0, 1]
Vector3 InnerLerpUnclamped(Bounds r, float x, float y, float z);
Vector3 InnerInverseLerp(Bounds r, Vector3 pos, bool clamped);
Vector3 RandomPosition(Bounds r);  // drawn x, y, z
Vector3 Clamp(Bounds b, Vector3 v);
bool Contains(Bounds b, Bounds another);  // faces included
// The world-axis box around the 8 corners carried from transform's local space to world space,
// and the reverse.
Bounds ToEnvelopedWorld(Bounds bounds, const Engine::Transform& transform);
Bounds ToEnvelopedLocal(Bounds bounds, const Engine::Transform& transform);
// Where a ray starting inside the box (faces included) leaves it, in units of the direction's
// length. False, dist 0, from outside; true with dist 0 when no face is ahead.
bool IntersectRayFromInside(Bounds b, const Engine::Ray& ray, float& dist);
// left, back, down through min; right, forward, up through max; normals out unless inside.
Engine::LazySequence<Engine::Plane> GetPlanes(Bounds b, bool normalsInside);
Engine::LazySequence<Vector3> GetCorners(Bounds b);
// The 12 edges as pairs of corners. Every pass keeps its own corners.
Engine::LazySequence<std::pair<Vector3, Vector3>> GetEdges(Bounds b);
// The distance to the nearest face plane.
float InsideDistance(Bounds b, Vector3 pos);
// pos itself; the box is not consulted.
Vector3 ClosestPointToOutside(Bounds b, Vector3 pos);

}  // namespace Lumora::MathExtensions
