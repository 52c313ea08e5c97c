#include "framework/util/math_utils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/base/mathf.h"

namespace Lumora::MathUtils {

using Engine::Vector2Int;

float NanInfOr(float val, float ifNan) { return std::isfinite(val) ? val : ifNan; }

double Clamp(double value, double min, double max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}

double Lerp(double a, double b, double t) { return a + (b - a) * Clamp(t, 0.0, 1.0); }

double LerpUnclamped(double a, double b, double t) { return a + (b - a) * t; }

double InverseLerp(double a, double b, double x) {
  if (a == b) return x > a ? 1.0 : x < a ? 0.0 : std::numeric_limits<double>::quiet_NaN();
  return Clamp((x - a) / (b - a), 0.0, 1.0);
}

double InverseLerpUnclamped(double a, double b, double x) { return (x - a) / (b - a); }

float InverseLerpUnclamped(float a, float b, float x) { return (x - a) / (b - a); }

float StepSnap(float from, float to, float value, int steps) {
  float t = from == to ? 0.0f : Engine::Mathf::Clamp01((value - from) / (to - from));
  const float last = static_cast<float>(steps - 1);
  const float k = static_cast<float>(Engine::Mathf::RoundHalfEven(t * last));
  t = Engine::Mathf::Clamp01(k / last);
  return from + (to - from) * t;
}

int Repeat(int value, int count) {
  if (count <= 0) return 0;
  if (value < 0) value = value % count + count;  // the same as adding count until non-negative
  return value < count ? value : value % count;
}

float PingPong(float value, int max) {
  if (max <= 0) return 0.0f;
  const int n = Engine::Mathf::ToIntChecked(std::ceil(value / static_cast<float>(max)));
  // Whole spans in 64 bits: near the int limits max * n no longer fits an int.
  const std::int64_t span = max;
  if (n % 2 != 0) return value - static_cast<float>(span * (n - 1));
  return static_cast<float>(span * n) - value;
}

double Repeat(double d, double a, double b) {
  if (a == b) return a;
  const double q = (d - a) / (b - a);
  const double f = std::fabs(q - std::trunc(q));
  return a + (b - a) * (q < 0.0 ? 1.0 - f : f);
}

double PingPong(double d, double a, double b) {
  if (a == b) return a;
  // A triangle wave of period two spans, so that every whole span (below a too) meets its
  // neighbours at the same end.
  const double q = (d - a) / (b - a);
  double r = std::fmod(q, 2.0);
  if (r < 0.0) r += 2.0;
  return a + (b - a) * (r <= 1.0 ? r : 2.0 - r);
}

template <class T>
static T Pow(T i, int p) {
  if (p <= 0) return T(1);
  T r = i;
  for (int k = 1; k < p; ++k) r = r * i;
  return r;
}

int PositiveIntPow(int i, int p) {
  // Wraps like the hardware would instead of overflowing into undefined behaviour.
  if (p <= 0) return 1;
  std::uint32_t r = static_cast<std::uint32_t>(i);
  for (int k = 1; k < p; ++k) r *= static_cast<std::uint32_t>(i);
  return static_cast<int>(r);
}
float PositiveIntPow(float i, int p) { return Pow(i, p); }
double PositiveIntPow(double i, int p) { return Pow(i, p); }

float GetNormalizedBellHeight(float topHeight, float x) {
  return topHeight + (topHeight * -4.0f) * ((x - 0.5f) * (x - 0.5f));
}

void CalculateBasicStatistics(std::span<const float> vals, float& mean, float& variance,
                              float& stdDev) {
  if (vals.empty()) throw std::invalid_argument("no values to average");
  double sum = 0.0;
  for (float v : vals) sum += v;
  mean = static_cast<float>(sum / static_cast<double>(vals.size()));
  double squares = 0.0;
  for (float v : vals) squares += static_cast<double>((v - mean) * (v - mean));
  variance = static_cast<float>(squares / static_cast<double>(vals.size()));
  stdDev = std::sqrt(variance);
}

bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount,
                         int& count, float& size) {
  const int fewest = std::max(1, Engine::Mathf::ToIntChecked(std::floor(availableSpace / maxSize)));
  const int most = std::max(1, Engine::Mathf::ToIntChecked(std::floor(availableSpace / minSize)));
  count = defaultCount < fewest ? fewest : defaultCount > most ? most : defaultCount;
  size = availableSpace / static_cast<float>(count);
  return fewest <= defaultCount && defaultCount <= most;
}

Vector2Int CalculateIdealCount(int elementCount, float minCRRatio, float maxCRRatio) {
  if (maxCRRatio < minCRRatio || elementCount < 2 || minCRRatio <= 0.001f || maxCRRatio <= 0.001f) {
    return {1, 1};
  }
  int columns = Engine::Mathf::ToIntChecked(std::ceil(std::sqrt(static_cast<float>(elementCount))));
  int rows = columns;
  for (int step = 0; step < 10001; ++step) {
    const float ratio = static_cast<float>(columns) / static_cast<float>(rows);
    if (ratio < minCRRatio) {
      if ((rows - 1) * columns >= elementCount) {
        --rows;
      } else {
        ++columns;
      }
    } else if (ratio > maxCRRatio) {
      if ((columns - 1) * rows < elementCount) {
        ++rows;
      } else {
        --columns;
      }
    } else {
      break;
    }
  }
  return {columns, rows};
}

Vector2Int IndexToCoords(int i, int w) {
  if (w == 0) throw std::invalid_argument("a grid needs a width");
  return {i - w * (i / w), i / w};
}

Vector2Int ScaleCoords(Vector2Int coords, Vector2Int sizeFrom, Vector2Int sizeTo,
                       ToIntType toIntType) {
  if (sizeFrom == sizeTo) return coords;
  auto axis = [toIntType](int c, int from, int to) {
    return ToIntTypeExt::ToInt(toIntType, static_cast<float>(c * to) / static_cast<float>(from));
  };
  return {axis(coords.x, sizeFrom.x, sizeTo.x), axis(coords.y, sizeFrom.y, sizeTo.y)};
}

int ScaleIndex(int i, Vector2Int sizeFrom, Vector2Int sizeTo, ToIntType toIntType) {
  return CoordsToIndex(ScaleCoords(IndexToCoords(i, sizeFrom.x), sizeFrom, sizeTo, toIntType),
                       sizeTo.x);
}

// The one walk behind the four: x outer, y inner, from the area's lower corner.
template <class F>
static void Walk(Engine::RectInt area, F&& visit) {
  const int x0 = area.xMin(), y0 = area.yMin();
  for (int x = 0; x < area.width; ++x) {
    for (int y = 0; y < area.height; ++y) visit(x0, y0, x, y);
  }
}

void Recoords1D1D(int width, Engine::RectInt area, const std::function<void(int, int)>& action) {
  if (!action) return;
  Walk(area, [&](int x0, int y0, int x, int y) {
    action((x0 + x) + width * (y0 + y), x + y * area.width);
  });
}

void Recoords1D2D(int width, Engine::RectInt area,
                  const std::function<void(int, int, int)>& action) {
  if (!action) return;
  Walk(area, [&](int x0, int y0, int x, int y) { action((x0 + x) + width * (y0 + y), x, y); });
}

void Recoords2D2D(Engine::RectInt area, const std::function<void(int, int, int, int)>& action) {
  if (!action) return;
  Walk(area, [&](int x0, int y0, int x, int y) { action(x0 + x, y0 + y, x, y); });
}

void Recoords2D1D(Engine::RectInt area, const std::function<void(int, int, int)>& action) {
  if (!action) return;
  Walk(area, [&](int x0, int y0, int x, int y) { action(x0 + x, y0 + y, x + y * area.width); });
}

}  // namespace Lumora::MathUtils
