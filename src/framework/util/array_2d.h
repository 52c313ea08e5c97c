#pragma once
// A two-dimensional array indexed [x, y]: the first dimension is the width. Reads and writes
// outside it throw std::out_of_range. An empty array (0 by 0) stands for "no array" where a
// target is optional.

#include <stdexcept>
#include <string>
#include <vector>

namespace Lumora {

template <class T>
class Array2D {
 public:
  Array2D() = default;
  Array2D(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative array size");
    cells_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }

  int GetLength(int dimension) const { return dimension == 0 ? width_ : height_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return cells_.empty(); }

  T& operator()(int x, int y) { return cells_[Index(x, y)].value; }
  const T& operator()(int x, int y) const { return cells_[Index(x, y)].value; }

  bool operator==(const Array2D&) const = default;

 private:
  std::size_t Index(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) {
      throw std::out_of_range("cell [" + std::to_string(x) + ", " + std::to_string(y) + "] of a " +
                              std::to_string(width_) + " by " + std::to_string(height_) + " array");
    }
    // Column by column, so that a column's cells sit together as [x, y] reads suggest.
    return static_cast<std::size_t>(x) * height_ + y;
  }

  // Boxed, so that a grid of bools holds real bools that a reference can bind to.
  struct Cell {
    T value{};
    bool operator==(const Cell&) const = default;
  };

  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace Lumora
