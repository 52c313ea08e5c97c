#pragma once
// Animation curves: keyframes with tangents, evaluated as cubic Hermite segments (or weighted
// Bezier segments where a key's weights are on). Outside the keys the curve clamps, loops or
// ping-pongs as its wrap modes say.

#include <vector>

namespace Engine {

// Which of a key's tangent weights are in use; without weights a segment is plain Hermite.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

// How time outside a curve's or a clip's range is mapped into it.
enum class WrapMode {
  Default = 0,  // as Clamp
  Once = 1,
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
};

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per time) arriving at and leaving the key. An infinite tangent makes the
  // segment a step that holds the left key's value.
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  // The tangents' reach as a share of the segment's length, used when weightedMode says so.
  float inWeight = 1.0f / 3.0f;
  float outWeight = 1.0f / 3.0f;
  WeightedMode weightedMode = WeightedMode::None;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent, float inWeight,
                     float outWeight)
      : time(time),
        value(value),
        inTangent(inTangent),
        outTangent(outTangent),
        inWeight(inWeight),
        outWeight(outWeight),
        weightedMode(WeightedMode::Both) {}

  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  // Keys are sorted by time; of keys with the same time only the first is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // 0 with no keys; the key's value with one key.
  float Evaluate(float time) const;

  // Adds a key whose tangents follow the curve at that time (flat on an empty curve). Returns
  // its index, or -1 when a key already sits at that time.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces key index with key and re-sorts; returns the key's new index. When another key
  // already sits at key.time the old time is kept. A bad index throws std::out_of_range.
  int MoveKey(int index, const Keyframe& key);
  // A bad index throws std::out_of_range.
  void RemoveKey(int index);
  // Sets key index's tangents from its neighbours: weight 0 gives the mean of the slopes to
  // either side, 1 a flat key, values between blend the two.
  void SmoothTangents(int index, float weight);
  void ClearKeys() { keys_.clear(); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const;  // a bad index throws std::out_of_range

  // A straight line through two keys.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-curve from start to end with flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
