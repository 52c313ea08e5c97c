/*
 * Evaluates a curve through keyframes and edits its keys. keys_ is kept sorted by time with no two
 * keys at the same time; SetKeys, AddKey and MoveKey preserve this, and the binary searches and
 * the divisions by a segment's length depend on it. Evaluate first wraps the time into the key
 * range, then finds the segment around it and treats that as a step, a weighted Bezier or a
 * Hermite cubic.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/mathf.h"

namespace Engine {

namespace {

bool HasOut(const Keyframe& k) {
  return k.weightedMode == WeightedMode::Out || k.weightedMode == WeightedMode::Both;
}

bool HasIn(const Keyframe& k) {
  return k.weightedMode == WeightedMode::In || k.weightedMode == WeightedMode::Both;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  const float s = (time - k0.time) / dt;
  const float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
  const float s2 = s * s, s3 = s2 * s;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 +
         (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * m1;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
  const float v = 1.0f - u;
  return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// A weighted segment is a cubic Bezier whose inner control points sit at the weights' share of
// the segment along the tangents. With both weights at 1/3 it is the Hermite segment.
float Weighted(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  // Weights within [0, 1] keep time monotonic along the segment, so one u matches time.
  const float w0 = HasOut(k0) ? Mathf::Clamp01(k0.outWeight) : 1.0f / 3.0f;
  // A side without a weight uses 1/3, so a segment may be weighted at one end only.
  const float w1 = HasIn(k1) ? Mathf::Clamp01(k1.inWeight) : 1.0f / 3.0f;
  const float x0 = 0.0f, x1 = w0, x2 = 1.0f - w1, x3 = 1.0f;
  const float target = (time - k0.time) / dt;
  // The Bezier gives time as a function of u, so u is found by bisection. Forty halvings go beyond
  // float precision, and the fixed count guarantees an end.
  float lo = 0.0f, hi = 1.0f, u = target;
  for (int i = 0; i < 40; ++i) {
    u = 0.5f * (lo + hi);
    if (Bezier(x0, x1, x2, x3, u) < target) {
      lo = u;
    } else {
      hi = u;
    }
  }
  const float y0 = k0.value, y3 = k1.value;
  // The control point lies w0 * dt along the tangent: value 1, weight 0.5, dt 2 and slope 3 give 1
  // + 0.5 * 2 * 3 = 4.
  const float y1 = y0 + w0 * dt * k0.outTangent;
  const float y2 = y3 - w1 * dt * k1.inTangent;
  return Bezier(y0, y1, y2, y3, u);
}

// Works relative to the first key, so a curve need not start at time 0. Evaluate calls it only
// with a positive span. Modes other than Loop and PingPong hold the end value.
float Wrap(WrapMode mode, float time, float first, float span) {
  switch (mode) {
    case WrapMode::Loop:
      return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong:
      return first + Mathf::PingPong(time - first, span);
    default:
      return Mathf::Clamp(time, first, first + span);
  }
}

[[noreturn]] void BadIndex(int index, std::size_t count) {
  throw std::out_of_range("curve key " + std::to_string(index) + " is out of range (" +
                          std::to_string(count) + " keys)");
}

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // The sort is stable, so among keys with equal times the one given first survives: times 2, 1, 2
  // leave 1 and the first 2.
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
             keys.end());
  keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const float first = keys_.front().time;
  const float span = keys_.back().time - first;
  // The negated test also catches a NaN span.
  if (keys_.size() == 1 || !(span > 0.0f)) return keys_.front().value;
  if (time < first) time = Wrap(preWrapMode, time, first, span);
  // A time exactly on the last key is not wrapped, so even a looping curve reaches its final value
  // there.
  if (time > first + span) time = Wrap(postWrapMode, time, first, span);
  // Finds the first key after time, so a time equal to a key's starts the segment to its right. A
  // step therefore changes value exactly at its second key.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  // An infinite tangent on either side of the segment makes it a step.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  if (HasOut(k0) || HasIn(k1)) return Weighted(k0, k1, time);
  return Hermite(k0, k1, time);
}

// Takes the slope of the existing curve around time, by central difference, before the key goes
// in. A span of 10 gives h = 0.001; short spans use at least 0.0001. With fewer than two keys the
// tangents are flat.
int AnimationCurve::AddKey(float time, float value) {
  float slope = 0.0f;
  if (keys_.size() >= 2) {
    const float span = keys_.back().time - keys_.front().time;
    const float h = std::max(1e-4f, span * 1e-4f);
    slope = (Evaluate(time + h) - Evaluate(time - h)) / (2.0f * h);
  }
  return AddKey(Keyframe(time, value, slope, slope));
}

// Returns the new key's index, or -1 with the curve unchanged if the time is taken. Keys after it
// move up by one index.
int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

// If another key already has the new time, this key keeps its old time and takes only the rest.
// Otherwise it is removed and reinserted, and its index may change: with keys at 0, 1 and 2,
// moving index 0 to time 1.5 returns 1.
int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) BadIndex(index, keys_.size());
  for (int i = 0; i < length(); ++i) {
    if (i != index && keys_[i].time == key.time) {
      Keyframe kept = key;
      kept.time = keys_[index].time;
      keys_[index] = kept;
      return index;
    }
  }
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) BadIndex(index, keys_.size());
  keys_.erase(keys_.begin() + index);
}

// Sets both tangents to the average slope towards the neighbours, or to the single slope at an end
// key. weight flattens the result: slopes 2 and 4 with weight 0.5 give 3 * 0.5 = 1.5, and weight 1
// gives 0.
void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= length()) BadIndex(index, keys_.size());
  Keyframe& k = keys_[index];
  float slope = 0.0f;
  int sides = 0;
  if (index > 0) {
    const Keyframe& p = keys_[index - 1];
    slope += (k.value - p.value) / (k.time - p.time);
    ++sides;
  }
  if (index + 1 < length()) {
    const Keyframe& n = keys_[index + 1];
    slope += (n.value - k.value) / (n.time - k.time);
    ++sides;
  }
  if (sides > 0) slope /= static_cast<float>(sides);
  slope *= 1.0f - Mathf::Clamp01(weight);
  k.inTangent = k.outTangent = slope;
}

// The reference points into the key vector, so adding, moving or removing keys can invalidate it.
const Keyframe& AnimationCurve::operator[](int index) const {
  if (index < 0 || index >= length()) BadIndex(index, keys_.size());
  return keys_[index];
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero, so one key is made. Reversed times work, as the constructor
  // sorts the keys and the slope is the same in both directions.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // Flat tangents at both ends make the Hermite segment start and stop gently, passing the middle
  // value at half time.
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

}  // namespace Engine
