/*
 * Looks up a colour by binary search in two key lists of independent length and timing. The
 * setters sort each list on the way in, and Evaluate relies on that order without checking it.
 * Both lists go through one sampling template, which is told how to read and mix their values.
 */
#include "engine/base/gradient.h"

#include <algorithm>

#include "engine/base/mathf.h"

namespace Engine {

namespace {

// Blend: between the last key at or before time and the first key after it; a key shared by
// two equal times switches to the later one. Fixed: the first key at or after time.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Get get,
             Mix mix) {
  if (keys.empty()) return none;
  if (mode == GradientMode::Fixed) {
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Key& k, float t) { return k.time < t; });
    return get(it == keys.end() ? keys.back() : *it);
  }
  // The search finds the first key strictly later than time, so before.time <= time < next->time
  // and the division below never sees a zero span. With keys at 0.2 and 0.6, time 0.3 gives f =
  // 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  if (next == keys.begin()) return get(keys.front());
  if (next == keys.end()) return get(keys.back());
  const Key& before = *(next - 1);
  const float f = (time - before.time) / (next->time - before.time);
  return mix(get(before), get(*next), f);
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stability matters: with equal times, Blend takes the last given key and Fixed the first.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Color Gradient::Evaluate(float time) const {
  time = Mathf::Clamp01(time);
  Color c = Sample(
      colorKeys_, time, mode, Color::white, [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
  // Overwrites whatever alpha the colour keys carried.
  c.a = Sample(
      alphaKeys_, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
  return c;
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
  // Key times are not clamped, so a key at 1.5 still shapes the blend below 1.
  SortByTime(keys);
  colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
  SortByTime(keys);
  alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
  SetColorKeys(std::move(colorKeys));
  SetAlphaKeys(std::move(alphaKeys));
}

}  // namespace Engine
