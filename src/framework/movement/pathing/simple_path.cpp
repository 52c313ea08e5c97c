/*
 * Answers pose and nearest-point questions about a polyline kept in local space. Pose and
 * nearest-distance queries go through the processed form, while the squared-distance query, the
 * gizmo and the world corners read the raw corners in path. After an edit to path the two groups
 * can therefore disagree until RefreshProcessedPath drops the processed form and the next query
 * builds it again.
 */
#include "framework/movement/pathing/simple_path.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/transform.h"
#include "framework/util/math_3d_utils.h"
#include "framework/util/math_utils.h"

namespace Lumora::Pathing {

using Engine::Vector3;

namespace {

// Both pose queries call this before they look for a point or sample, so a false return still
// leaves the outputs defined.
void Defaults(Vector3& pos, Vector3& forward, Vector3& up) {
  pos = Vector3::zero;
  forward = Vector3::forward;
  up = Vector3::up;
}

// Calls f(start, end) for every processed segment, the closing one included.
template <class F>
void Segments(const ProcessedLinearPath& p, F f) {
  // Going by next() rather than by index + 1 brings in the closing segment and skips the last
  // point of an open path.
  for (const auto& point : p.points)
    if (point->next()) f(*point, *point->next());
}

// The coroutine keeps only the raw pointer and looks up the transform again for each corner, so
// the component must outlive the enumeration.
Engine::Generator<Vector3> World(const SimplePath* path) {
  for (const Vector3& v : path->path.CompletePoints())
    co_yield path->GetTransform().TransformPoint(v);
}

}  // namespace

// A caller holding the shared pointer keeps its shape through a refresh; the raw pointer from
// ProcessedPath is good only while some owner remains.
std::shared_ptr<ProcessedLinearPath> SimplePath::ProcessedPathShared() {
  if (!_plp) _plp = std::make_shared<ProcessedLinearPath>(path);
  return _plp;
}

std::shared_ptr<Interpolation> SimplePath::GetInterpolation(float distance) {
  ProcessedLinearPath* p = ProcessedPath();
  if (!p || p->points.empty()) return nullptr;
  return p->Interpolate(distance);
}

// The position goes through as a point and the other two as directions, so the object's own
// position does not shift forward or up.
void SimplePath::ToWorld(bool worldSpace, Vector3& pos, Vector3& forward, Vector3& up) const {
  if (!worldSpace) return;
  const Engine::Transform& t = GetTransform();
  pos = t.TransformPoint(pos);
  forward = t.TransformDirection(forward);
  up = t.TransformDirection(up);
}

bool SimplePath::GetPathPosition(float distance, bool worldSpace, Vector3& pos, Vector3& forward,
                                 Vector3& up, bool lerpDirection) {
  Defaults(pos, forward, up);
  std::shared_ptr<Interpolation> sample = GetInterpolation(distance);
  if (!sample) return false;
  pos = sample->position();
  forward = lerpDirection ? sample->direction() : sample->snapDirection();
  up = lerpDirection ? sample->up() : sample->snapUp();
  ToWorld(worldSpace, pos, forward, up);
  return true;
}

bool SimplePath::PointPose(int index, bool worldSpace, Vector3& pos, Vector3& forward,
                           Vector3& up) {
  Defaults(pos, forward, up);
  ProcessedLinearPath* p = ProcessedPath();
  if (!p || p->points.empty()) return false;
  const int n = static_cast<int>(p->points.size());
  // Repeat wraps the index into the list: with 4 points, -1 becomes 3, which is how GetPathEnd
  // asks for the last point. On a closed path that is the point before the closing segment, not
  // the start again.
  const Point& point = *p->points[static_cast<std::size_t>(MathUtils::Repeat(index, n))];
  pos = point.pos;
  forward = point.dir;
  up = point.up;
  ToWorld(worldSpace, pos, forward, up);
  return true;
}

bool SimplePath::GetPathStart(bool worldSpace, Vector3& pos, Vector3& forward, Vector3& up) {
  return PointPose(0, worldSpace, pos, forward, up);
}

bool SimplePath::GetPathEnd(bool worldSpace, Vector3& pos, Vector3& forward, Vector3& up) {
  return PointPose(-1, worldSpace, pos, forward, up);
}

float SimplePath::GetNearestPathPoint(Vector3 position, bool isWorldSpace) {
  // The processed points are local, so the search and its idea of nearest are in local units.
  if (isWorldSpace) position = GetTransform().InverseTransformPoint(position);
  float best = -1, bestSqr = 0;
  Segments(*ProcessedPath(), [&](const Point& a, const Point& b) {
    float factor;
    Vector3 q = Math3DUtils::ClosestPointOnSegment(position, a.pos, b.pos, factor);
    float sqr = (q - position).sqrMagnitude();
    // Distances along the path are not negative, so best = -1 doubles as "nothing found yet". The
    // strict comparison lets the earlier segment win a tie.
    if (best >= 0 && !(sqr < bestSqr)) return;
    bestSqr = sqr;
    // b.deltaDist is the length of the segment ending at b: with a at 10, a length of 4 and a
    // factor of 0.25 the result is 11. Blending the two totalDist values would fail on the closing
    // segment, where b is the first point.
    best = a.totalDist + factor * b.deltaDist;
  });
  return best;
}

// Tries every pair of segments, so the cost grows with the product of the two segment counts.
bool SimplePath::GetNearestPathPoint(SimplePath& toPath, float& fromDistance, float& toDistance) {
  fromDistance = toDistance = -1;
  bool first = true;
  float bestSqr = 0;
  const Engine::Transform& mine = GetTransform();
  const Engine::Transform& theirs = toPath.GetTransform();
  Segments(*ProcessedPath(), [&](const Point& a, const Point& b) {
    Segments(*toPath.ProcessedPath(), [&](const Point& c, const Point& d) {
      float r1, r2;
      // The two paths may have different transforms, so segments are compared in world space. The
      // ratios also hold along the local segments, and the distances below are built from each
      // path's local lengths.
      float sqr = Math3DUtils::SegmentsShortestPath(
          mine.TransformPoint(a.pos), mine.TransformPoint(b.pos), theirs.TransformPoint(c.pos),
          theirs.TransformPoint(d.pos), r1, r2);
      if (!first && !(sqr < bestSqr)) return;
      first = false;
      bestSqr = sqr;
      fromDistance = a.totalDist + r1 * b.deltaDist;
      toDistance = c.totalDist + r2 * d.deltaDist;
    });
  });
  // Both stay -1 when either path has no segment, as the inner callback then never runs.
  return fromDistance >= 0 && toDistance >= 0;
}

float SimplePath::DistanceToPath(Vector3 localPos, Vector3& localProj) const {
  localProj = localPos;
  float result = -1;
  const int count = path.Count();
  // An empty path gives 0 or -1 here, so the loop and its modulo by count are not reached. On a
  // closed triangle i = 2 joins corner 2 to corner 0.
  const int segments = path.isClosed ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    Vector3 a = path[i];
    Vector3 b = path[(i + 1) % count];
    Vector3 proj;
    float factor;
    // When the projection falls outside the segment, the sign of factor tells which end is nearer.
    if (!Math3DUtils::ProjectPointOnSegment(localPos, a, b, proj, factor))
      proj = factor < 0 ? a : b;
    float sqr = (proj - localPos).sqrMagnitude();
    // On a tie the later segment wins, unlike in GetNearestPathPoint.
    if (result < 0 || sqr <= result) {
      localProj = proj;
      result = sqr;
      if (result == 0) break;
    }
  }
  return result;
}

Engine::LazySequence<Vector3> SimplePath::WorldPoints() const {
  return Engine::LazySequence<Vector3>::Of(&World, this);
}

void SimplePath::OnDrawGizmos() {
  // The gizmo matrix is shared state, so it is put back at the end; otherwise later drawing would
  // land in this object's space.
  const Engine::Matrix4x4 before = Engine::DebugDraw::GizmoMatrix();
  Engine::DebugDraw::SetGizmoMatrix(GetTransform().localToWorldMatrix());
  Engine::DebugDraw::SetGizmoColor(Engine::Color(1, 0, 1, 0.5f));
  std::vector<Vector3> corners = path.CompletePoints().ToVector();
  for (std::size_t i = 1; i < corners.size(); ++i)
    Engine::DebugDraw::GizmoLine(corners[i - 1], corners[i]);
  Engine::DebugDraw::SetGizmoMatrix(before);
}

// GetNearestPathPoint is overloaded, so the cast is needed to pick the form that takes a position.
void SimplePath::Describe(Engine::TypeBuilder<SimplePath>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("label", &SimplePath::label)
      .Field("path", &SimplePath::path)
      .Method("RefreshProcessedPath", &SimplePath::RefreshProcessedPath)
      .Method("GetNearestPathPoint",
              static_cast<float (SimplePath::*)(Vector3, bool)>(&SimplePath::GetNearestPathPoint));
}

}  // namespace Lumora::Pathing
