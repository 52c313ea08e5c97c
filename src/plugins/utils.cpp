/*
 * Implements the helpers that need no web access: geometry, clamped random draws, child removal,
 * joint waiting, short number texts and byte order. They are independent free functions, except
 * that the integer Gaussian builds on the double one and WaitAll on WaitForEach.
 */
#include "plugins/utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "engine/scene/destroy.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"

namespace Tarnel::Utils {

// The comparisons are strict, so a point on an edge counts as inside.
bool Outside(Engine::Vector2 point, Engine::Vector2 bottomLeft, Engine::Vector2 topRight) {
  return point.y > topRight.y || point.x < bottomLeft.x || point.x > topRight.x ||
         point.y < bottomLeft.y;
}

double RandomGaussian(double min, double max, double stdDev, Engine::SystemRandom* rand) {
  if (min > max) throw std::invalid_argument("RandomGaussian: min is greater than max");
  Engine::SystemRandom own;
  Engine::SystemRandom& r = rand ? *rand : own;
  const double u1 = r.NextDouble();
  const double u2 = r.NextDouble();
  // Box-Muller transform: two uniform draws make one standard normal value. Using 1 - u1 keeps a
  // draw of 0 away from log(0).
  const double z =
      std::sqrt(-2.0 * std::log(1.0 - u1)) * std::sin(2.0 * std::numbers::pi * (1.0 - u2));
  // For 0 to 10 with a deviation of 2, z = 1.5 gives 5 + 3 = 8, while z = 3 gives 11 and is
  // clamped to 10.
  const double value = min + (max - min) * 0.5 + z * stdDev;
  return std::clamp(value, min, max);
}

int RandomGaussian(int minInclusive, int maxExclusive, double stdDev, Engine::SystemRandom* rand) {
  const double value = RandomGaussian(double(minInclusive), double(maxExclusive), stdDev, rand);
  // The clamp can return the upper bound itself, which must stay excluded: for 0 to 10, a value of
  // 10.0 becomes 9.
  return std::min(static_cast<int>(std::floor(value)), maxExclusive - 1);
}

void DestroyAllChildren(Engine::Transform& transform) {
  // Counting upward relies on Destroy being deferred; if children left at once, the indexes would
  // shift and some would be skipped.
  for (int i = 0; i < transform.childCount(); ++i) Engine::Destroy(&transform.GetChild(i).Owner());
}

namespace {
Engine::Routine WaitForEach(std::vector<Engine::RoutineHandle> handles) {
  // Waiting in turn is enough, since a routine that has already ended is passed over without a
  // frame's delay.
  for (const Engine::RoutineHandle& h : handles) {
    while (h.Running()) co_await Engine::NextFrame{};
  }
}
}  // namespace

// Not itself a coroutine, so the routines start during this call and not when the returned one
// first runs.
Engine::Routine WaitAll(Engine::Component& mono, std::vector<Engine::Routine> routines) {
  std::vector<Engine::RoutineHandle> handles;
  for (Engine::Routine& r : routines) handles.push_back(Engine::StartRoutine(mono, std::move(r)));
  return WaitForEach(std::move(handles));
}

Engine::Vector2 RotateVector2(Engine::Vector2 v, float degrees) {
  const float radians = degrees * 0.017453292f;
  const float c = std::cos(radians), s = std::sin(radians);
  return Engine::Vector2(c * v.x - s * v.y, s * v.x + c * v.y);
}

float Clamp0360(float angle) {
  // Rounding up leaves a value from above -360 to 0, which the next line lifts if negative: 370
  // gives -350, then 10; -90 gives 270; 360 gives 0.
  float result = angle - std::ceil(angle / 360.0f) * 360.0f;
  if (result < 0) result += 360.0f;
  return result;
}

std::string NumberToKMB(std::int64_t number) {
  const float magnitude = std::fabs(static_cast<float>(number));
  for (const auto& [threshold, letter] : abbreviations) {
    // 9999 stays in full, and 1500000 is below ten million, so it becomes "1500K".
    if (static_cast<float>(threshold * 10) <= magnitude)
      return std::to_string(number / threshold) + letter;
  }
  return std::to_string(number);
}

std::string NumberToKMBWithDot(float n) {
  if (n <= 0) return "0";
  // For 1500 the exponent 3 gives k = 1, hence 1.5 and "K". The clamp keeps k within the ten
  // suffixes for tiny and huge values.
  const int k = std::clamp(static_cast<int>(std::floor(std::log10(n))) / 3, 0, 9);
  const double shown = n / std::pow(10.0, 3 * k);
  return Engine::ToString(shown, "0.##", Engine::CultureInfo::Current()) + suffixes[k];
}

std::array<std::uint8_t, 4> GetBytes(int i) {
  const auto u = static_cast<std::uint32_t>(i);
  return {std::uint8_t(u >> 24), std::uint8_t(u >> 16), std::uint8_t(u >> 8), std::uint8_t(u)};
}

int GetInt(std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 4) throw std::out_of_range("GetInt needs four bytes");
  // {0, 0, 1, 2} becomes {2, 1, 0, 0} and reads as 2 + 256 = 258. The caller's vector stays
  // reversed, and in a longer one the last four bytes are those read.
  std::reverse(bytes.begin(), bytes.end());
  const std::uint32_t u = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                          std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
  return static_cast<int>(u);
}

}  // namespace Tarnel::Utils
