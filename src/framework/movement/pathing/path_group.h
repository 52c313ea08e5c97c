#pragma once
// Several polylines followed one after the other as one open route, the gap from one path's end
// to the next path's start counting as a segment; processed into one chain of path points that
// remember which path and which point they came from.

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/movement/pathing/interpolation.h"
#include "framework/movement/pathing/point.h"

namespace Lumora::Pathing {

struct PathGroup {
  struct Path {
    std::vector<Engine::Vector3> points;
    int Count() const { return static_cast<int>(points.size()); }
    Engine::Vector3& operator[](int i) { return points.at(static_cast<std::size_t>(i)); }
    static void Describe(Engine::TypeBuilder<Path>& type);
  };
  struct PointDetail {
    Engine::Vector3 position;
    int pathIndex = 0;
    int pointIndex = 0;
  };

  int DetailsCount() const;
  // By a flat index across the paths; a negative one counts from the end. Null outside.
  std::unique_ptr<PointDetail> GetDetail(int index) const;
  std::unique_ptr<PointDetail> FirstDetail() const { return GetDetail(0); }
  std::unique_ptr<PointDetail> LastDetail() const { return GetDetail(-1); }
  // Appends every point to the list, which is not emptied first.
  std::vector<PointDetail>& ExplodeGroup(std::vector<PointDetail>& cachedList) const;
  // Blended between flat indices, across the gaps; zero for a group without points.
  Engine::Vector3 GetPosition(float index) const;
  int GetPointsUntilPath(int pathIndex) const;
  static Engine::Vector3 WorldPos(Engine::Vector3 localPos, const Engine::Component* target);
  static Engine::Vector3 LocalPos(Engine::Vector3 worldPos, const Engine::Component* target);
  // An editor aid: each path's points joined in world space in cpoints, and each path's end
  // joined to the next path's start in cpaths.
  void DrawGizmos(const Engine::Component* target, Engine::Color cpoints,
                  Engine::Color cpaths) const;

  static void Describe(Engine::TypeBuilder<PathGroup>& type);

  std::vector<Path> paths;
};

class ProcessedPathGroup {
 public:
  class PPGPoint : public Point {
   public:
    PPGPoint(int index, int pathIndex, int pointIndex, Engine::Vector3 pos, Engine::Vector3 dir,
             Engine::Vector3 up, float totalDist, float pathDist, float deltaDist)
        : Point(index, pos, dir, up, deltaDist, totalDist),
          pathIndex(pathIndex),
          pointIndex(pointIndex),
          pathDist(pathDist) {}
    const int pathIndex;
    const int pointIndex;
    const float pathDist;  // from the start of its own path, the gap before it included
  };

  explicit ProcessedPathGroup(PathGroup group);
  explicit ProcessedPathGroup(const std::vector<Engine::Vector3>& points);
  explicit ProcessedPathGroup(const std::vector<Engine::Vector2>& points);

  // Points numbered from 1, linked as one open chain.
  static std::vector<std::unique_ptr<PPGPoint>> Process(const PathGroup* group);

  std::shared_ptr<Interpolation> Interpolate(float dist, bool clamped) const;
  std::shared_ptr<Interpolation> InterpolateNormalized(float ratio, bool clamped) const;
  std::shared_ptr<Interpolation> InterpolateFromPoint(int pointIndex, float distance,
                                                      bool clamped) const;
  std::shared_ptr<Interpolation> InterpolatePosition(float index, bool clamped) const;
  std::vector<Engine::Vector3> Explode(int steps) const;
  std::vector<Engine::Vector3> SmoothExplode(int steps) const;
  const PathGroup& group() const { return group_; }

  const std::vector<std::unique_ptr<PPGPoint>>& points() const { return points_; }
  int pathCount() const { return static_cast<int>(group_.paths.size()); }
  float length() const { return points_.empty() ? 0.0f : points_.back()->totalDist; }

 private:
  PathGroup group_;
  std::vector<std::unique_ptr<PPGPoint>> points_;
};

}  // namespace Lumora::Pathing
