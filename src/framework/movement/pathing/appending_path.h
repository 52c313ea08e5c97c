#pragma once
// A growing trail: positions are appended one by one, exactly straight continuations are merged
// into one longer segment, and the start can be cut off by a distance. It can be sampled from
// either end. A sample shares the points it lies between: it sees later changes to them while
// they are in the trail, and keeps them as they were last when they are cut off or cleared.

#include <limits>
#include <memory>
#include <vector>

#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/movement/pathing/interpolation.h"
#include "framework/movement/pathing/point.h"

namespace Lumora::Pathing {

class AppendingPath {
 public:
  // Only exact repeats and exactly straight continuations count as such.
  static constexpr float DistanceSqrEpsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float AngleEpsilon = std::numeric_limits<float>::denorm_min();

  void Append(Engine::Vector3 v);
  void TrimStart(float distance);
  void Clear();
  std::shared_ptr<Interpolation> Interpolate(float dist) const;
  std::shared_ptr<Interpolation> InterpolateFromEnd(float dist) const;

  const std::vector<std::shared_ptr<Point>>& Points() const { return points; }
  float Length() const { return points.empty() ? 0.0f : points.back()->totalDist; }

  Engine::Vector3 upVec = Engine::Vector3::up;

 private:
  // The trail's own entry for a point of a sample.
  std::shared_ptr<const Point> Shared(const Point* p) const;
  // A sample of the trail that keeps its points.
  std::shared_ptr<Interpolation> Keeping(std::shared_ptr<Interpolation> sample) const;

  std::vector<std::shared_ptr<Point>> points;
};

// A control point of a curved path with optional handles; the path only stores them.
struct ComplexControlPoint {
  enum class HandleType { None = 0, Free = 1 };

  Engine::Vector3 Position() const { return _position; }
  void SetPosition(Engine::Vector3 v) { _position = v; }
  // Zero while that side has no handle.
  Engine::Vector3 PrevHandle() const;
  void SetPrevHandle(Engine::Vector3 v) { _prevHandle = v; }
  Engine::Vector3 NextHandle() const;
  void SetNextHandle(Engine::Vector3 v) { _nextHandle = v; }

  static void Describe(Engine::TypeBuilder<ComplexControlPoint>& type);

  Engine::Vector3 _position, _prevHandle, _nextHandle;
  HandleType prevHandleType = HandleType::None;
  HandleType nextHandleType = HandleType::None;
};

struct ComplexPath {
  std::vector<ComplexControlPoint> controlPoints;
  bool loop = false;
  static void Describe(Engine::TypeBuilder<ComplexPath>& type);
};

}  // namespace Lumora::Pathing
