#pragma once
// The geometry of a move, apart from what drives it: a length, and for a distance along it the
// position and rotation there. Kinds: a straight line, a processed polyline, a route through
// graph nodes taken as it stands, and a stretch of a path component in either direction.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "framework/movement/one_way/ow_node.h"
#include "framework/movement/pathing/processed_linear_path.h"
#include "framework/movement/pathing/simple_path.h"

namespace Lumora::Pathing {

class Movement {
 public:
  virtual ~Movement() = default;

  float Length() const { return length_; }
  float Distance() const { return distance_; }
  Engine::Vector3 Position() const { return position_; }
  Engine::Quaternion Rotation() const { return rotation_; }

  virtual void SetToBegin() { SetDistance(0, true); }
  virtual void SetToEnd() { SetDistance(length_, true); }
  // Clamped to 0..Length; the pose is worked out again when it changed or when forced.
  virtual void SetDistance(float d, bool forceUpdate);
  virtual void IncrementDistance(float d) { SetDistance(distance_ + d, false); }
  virtual void UpdateCurrentMovement() = 0;
  virtual void OnDistancedChanged() {}
  virtual bool CanComplete() const { return length_ <= distance_; }

 protected:
  void SetLength(float v) { length_ = v; }
  void SetPosition(Engine::Vector3 v) { position_ = v; }
  void SetRotation(Engine::Quaternion q) { rotation_ = q; }

 private:
  float length_ = 0, distance_ = 0;
  Engine::Vector3 position_;
  Engine::Quaternion rotation_ = Engine::Quaternion::identity;
};

class MovementDirect : public Movement {
 public:
  MovementDirect(Engine::Vector3 from, Engine::Vector3 to,
                 std::optional<Engine::Vector3> up = std::nullopt) {
    SetDirect(from, to, up);
  }
  MovementDirect& SetDirect(Engine::Vector3 from, Engine::Vector3 to,
                            std::optional<Engine::Vector3> up = std::nullopt);
  void UpdateCurrentMovement() override;
  Engine::Vector3 From() const { return from_; }
  Engine::Vector3 To() const { return to_; }
  Engine::Vector3 Up() const { return up_; }

 private:
  Engine::Vector3 from_, to_, up_;
};

class MovementFixedPath : public Movement {
 public:
  MovementFixedPath() = default;
  explicit MovementFixedPath(std::shared_ptr<ProcessedLinearPath> p) { SetPath(std::move(p)); }
  explicit MovementFixedPath(const std::vector<Engine::Vector3>& points);
  MovementFixedPath& SetPath(std::shared_ptr<ProcessedLinearPath> p);
  // Keeps the last pose where the path has no sample.
  void UpdateCurrentMovement() override;
  ProcessedLinearPath* Path() const { return path_.get(); }

 private:
  std::shared_ptr<ProcessedLinearPath> path_;
};

class MovementNodes : public MovementFixedPath {
 public:
  explicit MovementNodes(const std::vector<OWNode*>& nodes) { SetNodes(nodes); }
  // Through the nodes where they stand now; later moves of them are not followed.
  MovementNodes& SetNodes(const std::vector<OWNode*>& nodes);
  static std::shared_ptr<ProcessedLinearPath> NodesToPath(const std::vector<OWNode*>& nodes);

 private:
  std::vector<Engine::Ref<OWNode>> Nodes;
};

class MovementSimplePath : public Movement {
 public:
  explicit MovementSimplePath(SimplePath* p);
  MovementSimplePath& SetFromTo(std::optional<float> from, std::optional<float> to);
  // Fractions of the path's length; 0 and 1 leave the ends unset.
  MovementSimplePath& SetFromToFactor(float fromU, float toU);
  MovementSimplePath& UpdateLength();
  float MoveDistanceToPathDistance(float dist) const;
  void UpdateCurrentMovement() override;

  SimplePath* Path() const { return path_.Get(); }
  std::optional<float> FromPathDist() const { return from_; }
  std::optional<float> ToPathDist() const { return to_; }
  bool IsReverse() const { return reverse_; }

 private:
  float PathLength() const;

  Engine::Ref<SimplePath> path_;
  std::optional<float> from_, to_;
  bool reverse_ = false;
};

}  // namespace Lumora::Pathing
