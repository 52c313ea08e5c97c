/*
 * Flattens a group of polylines into one open route and measures it. PathGroup maps flat indices
 * across its paths to single points; ProcessedPathGroup holds its own group, lists the points
 * through ExplodeGroup and turns the list into linked points with running distances. This happens
 * once, in the constructor, and the sampling methods then hand those points to PathProcessUtils
 * without reading the group again. The samples they return refer to the points by raw pointer, so
 * the points must outlive them.
 */
#include "framework/movement/pathing/path_group.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/transform.h"
#include "framework/movement/pathing/path_process_utils.h"

namespace Lumora::Pathing {

using Engine::Vector3;

int PathGroup::DetailsCount() const {
  int n = 0;
  for (const Path& p : paths) n += p.Count();
  return n;
}

// Takes each path's size off the index until it falls inside one. With paths of 2 and 3 points, -1
// becomes 4, then 4 - 2 = 2, the third point of the second path; an empty path takes off nothing
// and is passed over.
std::unique_ptr<PathGroup::PointDetail> PathGroup::GetDetail(int index) const {
  const int count = DetailsCount();
  if (index < 0) index += count;
  if (count == 0 || index < 0 || index >= count) return nullptr;
  for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
    const int n = paths[static_cast<std::size_t>(p)].Count();
    if (index < n)
      return std::make_unique<PointDetail>(PointDetail{
          paths[static_cast<std::size_t>(p)].points[static_cast<std::size_t>(index)], p, index});
    index -= n;
  }
  return nullptr;
}

std::vector<PathGroup::PointDetail>& PathGroup::ExplodeGroup(
    std::vector<PointDetail>& cachedList) const {
  for (int p = 0; p < static_cast<int>(paths.size()); ++p)
    for (int i = 0; i < paths[static_cast<std::size_t>(p)].Count(); ++i)
      cachedList.push_back(PointDetail{
          paths[static_cast<std::size_t>(p)].points[static_cast<std::size_t>(i)], p, i});
  return cachedList;
}

Vector3 PathGroup::GetPosition(float index) const {
  const int count = DetailsCount();
  if (count == 0) return Vector3::zero;
  if (!(index >= 0)) return GetDetail(0)->position;  // a NaN too: there is nothing to blend
  // Returning here keeps i + 1 inside the group, since GetDetail gives null outside it and the
  // result is dereferenced below. With 4 points, 2.25 blends a quarter of the way from point 2 to
  // point 3, and 3 or more stops on the last.
  if (index >= static_cast<float>(count - 1)) return GetDetail(-1)->position;
  int i = static_cast<int>(std::floor(index));
  return Vector3::Lerp(GetDetail(i)->position, GetDetail(i + 1)->position,
                       index - static_cast<float>(i));
}

// Also the flat index of that path's first point, if it has one; a pathIndex past the end gives
// the full count, a negative one 0.
int PathGroup::GetPointsUntilPath(int pathIndex) const {
  int n = 0;
  for (int p = 0; p < pathIndex && p < static_cast<int>(paths.size()); ++p)
    n += paths[static_cast<std::size_t>(p)].Count();
  return n;
}

Vector3 PathGroup::WorldPos(Vector3 localPos, const Engine::Component* target) {
  return target ? target->GetTransform().TransformPoint(localPos) : localPos;
}

Vector3 PathGroup::LocalPos(Vector3 worldPos, const Engine::Component* target) {
  return target ? target->GetTransform().InverseTransformPoint(worldPos) : worldPos;
}

void PathGroup::DrawGizmos(const Engine::Component* target, Engine::Color cpoints,
                           Engine::Color cpaths) const {
  // Moves on only over paths with points, so the joining line spans an empty path just as the
  // flattened route does.
  const Path* previous = nullptr;
  for (const Path& path : paths) {
    if (path.points.empty()) continue;
    if (previous) {
      Engine::DebugDraw::SetGizmoColor(cpaths);
      Engine::DebugDraw::GizmoLine(WorldPos(previous->points.back(), target),
                                   WorldPos(path.points.front(), target));
    }
    Engine::DebugDraw::SetGizmoColor(cpoints);
    for (std::size_t i = 1; i < path.points.size(); ++i)
      Engine::DebugDraw::GizmoLine(WorldPos(path.points[i - 1], target),
                                   WorldPos(path.points[i], target));
    previous = &path;
  }
}

// group_ is declared before points_, so it is already filled when Process reads it; swapping the
// two members would break this.
ProcessedPathGroup::ProcessedPathGroup(PathGroup group)
    : group_(std::move(group)), points_(Process(&group_)) {}

ProcessedPathGroup::ProcessedPathGroup(const std::vector<Vector3>& points)
    : ProcessedPathGroup(PathGroup{{PathGroup::Path{points}}}) {}

namespace {
std::vector<Vector3> Flat(const std::vector<Engine::Vector2>& points) {
  std::vector<Vector3> out;
  for (Engine::Vector2 p : points) out.emplace_back(p.x, p.y, 0);
  return out;
}
}  // namespace

ProcessedPathGroup::ProcessedPathGroup(const std::vector<Engine::Vector2>& points)
    : ProcessedPathGroup(Flat(points)) {}

std::vector<std::unique_ptr<ProcessedPathGroup::PPGPoint>> ProcessedPathGroup::Process(
    const PathGroup* group) {
  std::vector<std::unique_ptr<PPGPoint>> out;
  if (!group) return out;
  std::vector<PathGroup::PointDetail> details;
  group->ExplodeGroup(details);
  float total = 0, pathDist = 0;
  for (std::size_t i = 0; i < details.size(); ++i) {
    const PathGroup::PointDetail& d = details[i];
    // Reset before the delta is added, so a new path starts with the gap leading to it. For paths
    // (0,0,0), (3,0,0) and (3,4,0), (3,6,0), total runs 0, 3, 7, 9 and pathDist 0, 3, 4, 6.
    if (i > 0 && d.pathIndex != details[i - 1].pathIndex) pathDist = 0;
    float delta = i > 0 ? Vector3::Distance(details[i - 1].position, d.position) : 0;
    pathDist += delta;
    total += delta;
    // Toward the next point, across a gap too; the last point keeps the direction it was reached
    // by.
    Vector3 dir = i + 1 < details.size() ? details[i + 1].position - d.position
                  : i > 0                ? d.position - details[i - 1].position
                                         : Vector3::zero;
    out.push_back(std::make_unique<PPGPoint>(static_cast<int>(i) + 1, d.pathIndex, d.pointIndex,
                                             d.position, dir.normalized(), Vector3::up, total,
                                             pathDist, delta));
  }
  // Linked in a second pass, once all points exist; each has its own allocation, so the links stay
  // valid when the vector is moved.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i]->UpdateLinked(i > 0 ? out[i - 1].get() : nullptr,
                         i + 1 < out.size() ? out[i + 1].get() : nullptr);
  return out;
}

std::shared_ptr<Interpolation> ProcessedPathGroup::Interpolate(float dist, bool clamped) const {
  return PathProcessUtils::Interpolate(points_, clamped ? std::clamp(dist, 0.0f, length()) : dist);
}

std::shared_ptr<Interpolation> ProcessedPathGroup::InterpolateNormalized(float ratio,
                                                                         bool clamped) const {
  return Interpolate(ratio * length(), clamped);
}

std::shared_ptr<Interpolation> ProcessedPathGroup::InterpolateFromPoint(int pointIndex,
                                                                        float distance,
                                                                        bool clamped) const {
  // Only the starting point is clamped, and it is a list position from 0, not Point::index. A
  // distance that runs off either end still gives null.
  if (clamped && !points_.empty())
    pointIndex = std::clamp(pointIndex, 0, static_cast<int>(points_.size()) - 1);
  return PathProcessUtils::InterpolateFromPoint(points_, pointIndex, distance);
}

std::shared_ptr<Interpolation> ProcessedPathGroup::InterpolatePosition(float index,
                                                                       bool clamped) const {
  return PathProcessUtils::InterpolatePosition(points_, index, clamped);
}

std::vector<Vector3> ProcessedPathGroup::Explode(int steps) const {
  return PathProcessUtils::Explode(points_, steps, length());
}

std::vector<Vector3> ProcessedPathGroup::SmoothExplode(int steps) const {
  return PathProcessUtils::SmoothExplode(points_, steps, length());
}

void PathGroup::Path::Describe(Engine::TypeBuilder<Path>& type) {
  type.Name("Lumora.Pathing.PathGroup.Path")
      .Attr("Serializable")
      .Constructor<>()
      .Field("points", &Path::points);
}

void PathGroup::Describe(Engine::TypeBuilder<PathGroup>& type) {
  type.Name("Lumora.Pathing.PathGroup")
      .Attr("Serializable")
      .Constructor<>()
      .Field("paths", &PathGroup::paths);
}

}  // namespace Lumora::Pathing
