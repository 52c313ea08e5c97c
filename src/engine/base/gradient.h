#pragma once
// Colour gradients over time 0 to 1: colour keys and alpha keys, evaluated separately and
// combined. A new gradient is opaque white from 0 to 1.

#include <vector>

#include "engine/base/color.h"

namespace Engine {

struct GradientColorKey {
  Color color;  // alpha ignored
  float time = 0.0f;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(Color color, float time) : color(color), time(time) {}
  bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
  bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
  Blend,  // linear between neighbouring keys
  Fixed,  // each key's value holds from the key before it up to the key's own time
};

class Gradient {
 public:
  GradientMode mode = GradientMode::Blend;

  Gradient();

  // The colour at time (clamped to [0, 1]); before the first key the first key's value holds,
  // after the last key the last key's. With no keys colour is white and alpha 1.
  Color Evaluate(float time) const;

  // Keys are kept sorted by time; keys of equal time keep their given order.
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  void SetColorKeys(std::vector<GradientColorKey> keys);
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Engine
