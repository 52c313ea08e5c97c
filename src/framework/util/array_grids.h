#pragma once
// Grids as flat arrays (row by row: cell (x, y) at x + y * width) and as 2D arrays [x, y]:
// conversions both ways, cell-by-cell conversion, scaling content about a pivot, and cutting a
// rectangle out. An optional target is taken by value: pass one in (moved) to have it filled and
// handed back when its size fits; one of another size is dropped for a new array.

#include <cmath>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "framework/util/array_2d.h"
#include "framework/util/math_utils.h"

namespace Lumora::ArrayUtils {

namespace Detail {
template <class A>
auto ReadFlat(const A& arr, int i) {
  const auto n = static_cast<int>(std::ranges::size(arr));
  if (i < 0 || i >= n) throw std::out_of_range("flat index " + std::to_string(i));
  return std::ranges::begin(arr)[i];
}
}  // namespace Detail

template <class K, class F, class T = std::invoke_result_t<F&, const K&>>
std::vector<T> To1D(const Array2D<K>& arr2, F convert, std::vector<T> nonAlloc = {}) {
  const int w = arr2.Width(), h = arr2.Height();
  if (nonAlloc.size() != static_cast<std::size_t>(w) * h) {
    nonAlloc = std::vector<T>(static_cast<std::size_t>(w) * h);
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) nonAlloc[x + y * w] = convert(arr2(x, y));
  }
  return nonAlloc;
}

template <class T>
std::vector<T> To1D(const Array2D<T>& arr2, std::vector<T> nonAlloc = {}) {
  return To1D(
      arr2, [](const T& v) { return v; }, std::move(nonAlloc));
}

// [width, ceil(length / width)]; the cells past the input's end are not written. A width
// below 1 throws std::invalid_argument.
template <class A, class F, class T = std::invoke_result_t<F&, std::ranges::range_value_t<const A>>>
Array2D<T> To2D(const A& arr, int width, F convert, Array2D<T> nonAlloc = {}) {
  if (width < 1) throw std::invalid_argument("a grid needs a width of at least 1");
  const int n = static_cast<int>(std::ranges::size(arr));
  const int h = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(width)));
  if (nonAlloc.Width() != width || nonAlloc.Height() != h) nonAlloc = Array2D<T>(width, h);
  for (int i = 0; i < n; ++i) {
    const int q = i / width;
    nonAlloc(i - width * q, q) = convert(Detail::ReadFlat(arr, i));
  }
  return nonAlloc;
}

template <class A, class T = std::ranges::range_value_t<const A>>
Array2D<T> To2D(const A& arr, int width, Array2D<T> nonAlloc = {}) {
  return To2D(
      arr, width, [](const T& v) { return v; }, std::move(nonAlloc));
}

// Every cell converted; the default value for every cell without a conversion.
template <class T, class K>
Array2D<K> Convert(const Array2D<T>& arr, const std::function<K(const T&)>& conversion,
                   Array2D<K> nonAlloc = {}) {
  const int w = arr.Width(), h = arr.Height();
  if (nonAlloc.Width() != w || nonAlloc.Height() != h) nonAlloc = Array2D<K>(w, h);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) nonAlloc(x, y) = conversion ? conversion(arr(x, y)) : K{};
  }
  return nonAlloc;
}

// The content scaled about a pivot in normalised coordinates (the centre when absent): above 1
// it magnifies, below 1 it shrinks and fills the margin with defaultVal. A given target is used
// whatever its size, so one smaller than arr throws std::out_of_range.
template <class T>
Array2D<T> Scale2DContent(const Array2D<T>& arr, float scale,
                          std::optional<Engine::Vector2> normPivot = std::nullopt,
                          T defaultVal = {}, Array2D<T> nonAlloc = {}) {
  const int w = arr.Width(), h = arr.Height();
  if (nonAlloc.Empty()) nonAlloc = Array2D<T>(w, h);
  const Engine::Vector2 pivot = normPivot.value_or(Engine::Vector2(0.5f, 0.5f));
  const float px = pivot.x * static_cast<float>(w), py = pivot.y * static_cast<float>(h);
  // A source coordinate is truncated toward zero; one that is no number or lies far out (a scale
  // of 0 gives infinities) reads as outside instead of overflowing the cast.
  const auto source = [scale](float p, int c) {
    const float s = p + (static_cast<float>(c) - p) / scale;
    return s > -1.0f && s < 2147483520.0f ? static_cast<int>(s) : -1;
  };
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const int sx = source(px, x), sy = source(py, y);
      nonAlloc(x, y) = sx >= 0 && sx < w && sy >= 0 && sy < h ? arr(sx, sy) : defaultVal;
    }
  }
  return nonAlloc;
}

// The cells of area (a size must not be negative) as a new flat array, row by row.
template <class A, class T = std::ranges::range_value_t<const A>>
std::vector<T> RectIntSelect1D(const A& list, int width, Engine::RectInt area) {
  std::vector<T> out(static_cast<std::size_t>(std::max(area.width, 0)) * std::max(area.height, 0));
  MathUtils::Recoords1D1D(width, area,
                          [&](int from, int to) { out[to] = Detail::ReadFlat(list, from); });
  return out;
}

template <class T>
std::vector<T> RectIntSelect1D(const Array2D<T>& list, int /*width*/, Engine::RectInt area) {
  std::vector<T> out(static_cast<std::size_t>(std::max(area.width, 0)) * std::max(area.height, 0));
  MathUtils::Recoords2D1D(area, [&](int sx, int sy, int to) { out[to] = list(sx, sy); });
  return out;
}

template <class A, class T = std::ranges::range_value_t<const A>>
Array2D<T> RectIntSelect2D(const A& list, int width, Engine::RectInt area) {
  Array2D<T> out(area.width, area.height);
  MathUtils::Recoords1D2D(
      width, area, [&](int from, int x, int y) { out(x, y) = Detail::ReadFlat(list, from); });
  return out;
}

template <class T>
Array2D<T> RectIntSelect2D(const Array2D<T>& list, Engine::RectInt area) {
  Array2D<T> out(area.width, area.height);
  MathUtils::Recoords2D2D(area, [&](int sx, int sy, int x, int y) { out(x, y) = list(sx, sy); });
  return out;
}

}  // namespace Lumora::ArrayUtils
