#pragma once
// A tween along waypoints: from the value at the start through each point in turn, in straight
// segments or on a smooth curve through them, at an even pace over the path's length.

#include <vector>

#include "engine/base/vector.h"
#include "engine/tween/tween_values.h"

namespace Engine {

enum class PathType { Linear, CatmullRom };

namespace detail {

class PathTweener : public Tweener<Vector3> {
 public:
  PathTweener(TweenManager* owner, Getter get, Setter set, std::vector<Vector3> waypoints,
              PathType pathType);

  std::vector<Vector3> waypoints;
  PathType type;

 protected:
  void Startup() override;
  Vector3 Value(float eased) const override;

 private:
  // The point `t` (0 to 1) along segment i.
  Vector3 OnSegment(std::size_t i, float t) const;

  std::vector<Vector3> points_;  // the start, then the waypoints
  std::vector<float> reach_;     // path length at the end of each segment
};

}  // namespace detail
}  // namespace Engine
