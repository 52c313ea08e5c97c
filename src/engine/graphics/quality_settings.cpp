/*
 * Holds one shadow distance for the whole process in a function-local static, starting at 150.
 */
#include "engine/graphics/quality_settings.h"

#include <algorithm>

namespace Engine::QualitySettings {
namespace {
constexpr float kDefaultShadowDistance = 150.0f;
float& ShadowDistance() {
  static float distance = kDefaultShadowDistance;
  return distance;
}
}  // namespace

float shadowDistance() { return ShadowDistance(); }
// NaN also becomes 0, since max keeps its first argument when the comparison fails.
void SetShadowDistance(float distance) { ShadowDistance() = std::max(0.0f, distance); }
void Reset() { ShadowDistance() = kDefaultShadowDistance; }

}  // namespace Engine::QualitySettings
