#include "framework/util/ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "framework/util/math_utils.h"

namespace Lumora {

namespace {
template <class T>
std::string PairText(int decs, T a, T b) {
  const std::string format = Engine::Format("{{0:f{0}}} - {{1:f{0}}}", decs);
  return Engine::Format(format, a, b);
}
// b - a without overflowing, for ranges that span most of the integers.
float Span(int a, int b) { return float(std::int64_t(b) - std::int64_t(a)); }
}  // namespace

float RangeFloat::Rnd() const { return Engine::Random::Range(Min(), Max()); }

float RangeFloat::Lerp(float t, bool unclamped) const {
  if (!unclamped) t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

float RangeFloat::InverseLerp(float x, bool unclamped) const {
  if (unclamped) return (x - a) / (b - a);
  if (a == b) return 0.0f;
  return std::clamp((x - a) / (b - a), 0.0f, 1.0f);
}

float RangeFloat::Clamp(float x) const { return std::clamp(x, Min(), Max()); }
std::string RangeFloat::ToString(int decs) const { return PairText(decs, a, b); }

int RangeInteger::Rnd() const {
  // The largest int has no exclusive bound above it; there the top end is left out.
  const int max = Max();
  return Engine::Random::Range(Min(), max == std::numeric_limits<int>::max() ? max : max + 1);
}

float RangeInteger::Lerp(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  const float v = float(a) + t * Span(a, b);
  const double rounded = Engine::Mathf::RoundHalfEven(v);
  return float(std::clamp(rounded, double(Min()), double(Max())));
}

float RangeInteger::InverseLerp(float x) const {
  if (a == b) return 0.0f;
  return std::clamp((x - float(a)) / Span(a, b), 0.0f, 1.0f);
}

float RangeInteger::Clamp(float x) const { return std::clamp(x, float(Min()), float(Max())); }
std::string RangeInteger::ToString() const { return Engine::Format("{0} - {1}", a, b); }

double RangeDouble::Min() const {
  if (std::isnan(a) || std::isnan(b)) return NAN;
  return std::min(a, b);
}
double RangeDouble::Max() const {
  if (std::isnan(a) || std::isnan(b)) return NAN;
  return std::max(a, b);
}
double RangeDouble::Rnd() const { return a + (b - a) * double(Engine::Random::value()); }

double RangeDouble::Lerp(double t, bool unclamped) const {
  return unclamped ? MathUtils::LerpUnclamped(a, b, t) : MathUtils::Lerp(a, b, t);
}

// Ends that meet give 1 above them, 0 below and NaN on them, as the framework's inverse lerp.
double RangeDouble::InverseLerp(double x, bool unclamped) const {
  return unclamped ? MathUtils::InverseLerpUnclamped(a, b, x) : MathUtils::InverseLerp(a, b, x);
}

double RangeDouble::Clamp(double x) const { return MathUtils::Clamp(x, Min(), Max()); }
std::string RangeDouble::ToString(int decs) const { return PairText(decs, a, b); }

}  // namespace Lumora
