/*
 * Checks the moves between flat vectors and two-dimensional grids, the conversion of cells,
 * scaling about a pivot and the cutting of rectangles. Flat data is stored row by row, so flat
 * index i is cell (i % width, i / width). Some calls accept a target to fill instead of making a
 * new one; the tests hand it over by move and then use the returned value.
 */
#include "framework/util/array_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::RectInt;
using Lumora::Array2D;
namespace AU = Lumora::ArrayUtils;

TEST(ArrayGrids, FlatAndTwoDimensionalRoundTrip) {
  const std::vector<char> flat{'a', 'b', 'c', 'd', 'e'};
  // Five items at width 2 need three rows, which leaves cell (1, 2) at its default; To1D returns
  // that filler too, so the round trip has six entries.
  const Array2D<char> grid = AU::To2D(flat, 2);
  ASSERT_EQ(grid.Width(), 2);
  ASSERT_EQ(grid.Height(), 3);
  const std::string expected = "abcde";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(grid(i % 2, i / 2), expected[i]);
  EXPECT_EQ(grid(1, 2), '\0');
  EXPECT_EQ(AU::To1D(grid), (std::vector<char>{'a', 'b', 'c', 'd', 'e', '\0'}));

  // A target of the right size is filled (the unwritten cell keeps its value); others are not.
  Array2D<char> target(2, 3);
  target(1, 2) = 'z';
  const Array2D<char> reused = AU::To2D(flat, 2, std::move(target));
  EXPECT_EQ(reused(1, 2), 'z');
  EXPECT_EQ(reused(0, 2), 'e');
  // A 3 by 2 target has the same six cells but the wrong shape, so it is not used.
  const Array2D<char> fresh = AU::To2D(flat, 2, Array2D<char>(3, 2));
  EXPECT_EQ(fresh.Width(), 2);
  EXPECT_EQ(fresh(1, 2), '\0');
  EXPECT_EQ(AU::To1D(grid, std::vector<char>(6, 'q')), AU::To1D(grid));
  // A vector of the wrong length does not cut the result short; all six cells come back.
  EXPECT_EQ(AU::To1D(grid, std::vector<char>(2, 'q')).size(), 6u);
  // The height comes from dividing by the width, so a width of 0 is refused.
  EXPECT_THROW(AU::To2D(flat, 0), std::invalid_argument);

  const auto upper = AU::To2D(flat, 2, [](char c) { return c == 'c'; });
  EXPECT_TRUE(upper(0, 1));
  EXPECT_FALSE(upper(1, 1));
  EXPECT_EQ(AU::To1D(grid, [](char c) { return int(c); })[4], int('e'));
}

TEST(ArrayGrids, ConvertEveryCell) {
  Array2D<int> numbers(3, 2);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 2; ++y) numbers(x, y) = x + 10 * y;
  }
  const std::function<bool(const int&)> big = [](const int& v) { return v > 10; };
  const auto flags = AU::Convert(numbers, big);
  EXPECT_EQ(flags.Width(), 3);
  EXPECT_EQ(flags.Height(), 2);
  EXPECT_FALSE(flags(1, 0));
  EXPECT_TRUE(flags(1, 1));
  // An empty function still gives a grid of the source's size, filled with defaults.
  const auto none = AU::Convert(numbers, std::function<int(const int&)>{});
  EXPECT_EQ(none, Array2D<int>(3, 2));
  Array2D<bool> fit(3, 2);
  fit(0, 0) = true;
  // The target starts with true at (0, 0), and the converted 0 has to overwrite it.
  EXPECT_FALSE(AU::Convert(numbers, big, std::move(fit))(0, 0));
}

Array2D<int> Row(std::vector<int> cells) {
  Array2D<int> row(static_cast<int>(cells.size()), 1);
  for (int x = 0; x < row.Width(); ++x) row(x, 0) = cells[x];
  return row;
}

TEST(ArrayGrids, ScaleContentAboutThePivot) {
  const Array2D<int> row = Row({10, 11, 12, 13});
  // The results fit a source cell of (x - 2) / scale + 2 with the fraction dropped, 2 being the
  // middle of four cells. At scale 2, x = 3 reads 2.5, so 12. At scale 0.5, x = 1 reads 0, so 10,
  // and x = 3 reads 4, which is outside and takes the default -1.
  EXPECT_EQ(AU::Scale2DContent(row, 2.0f), Row({11, 11, 12, 12}));
  EXPECT_EQ(AU::Scale2DContent(row, 0.5f, std::nullopt, -1), Row({-1, 10, 12, -1}));
  EXPECT_EQ(AU::Scale2DContent(row, 1.0f), row);
  EXPECT_EQ(AU::Scale2DContent(row, 2.0f, Engine::Vector2(0, 0)), Row({10, 10, 11, 11}));
  // A target smaller than the source throws, even at scale 1.
  EXPECT_THROW(AU::Scale2DContent(row, 1.0f, std::nullopt, 0, Array2D<int>(2, 1)),
               std::out_of_range);
  // A scale of 0 shrinks the content to nothing; every cell is the default, none is read.
  EXPECT_EQ(AU::Scale2DContent(row, 0.0f, std::nullopt, -1), Row({-1, -1, -1, -1}));
  EXPECT_EQ(AU::Scale2DContent(row, std::nanf(""), std::nullopt, -1), Row({-1, -1, -1, -1}));
}

TEST(ArrayGrids, RectangleSelections) {
  std::vector<int> flat(16);
  Array2D<int> grid(4, 4);
  for (int i = 0; i < 16; ++i) flat[i] = i, grid(i % 4, i / 4) = i;
  const RectInt area(1, 1, 2, 2);
  const std::vector<int> cells{5, 6, 9, 10};  // (1, 1), (2, 1), (1, 2), (2, 2)
  EXPECT_EQ(AU::RectIntSelect1D(flat, 4, area), cells);
  // The grid knows its own width, so the 0 passed in its place does not alter the result.
  EXPECT_EQ(AU::RectIntSelect1D(grid, 0, area), cells);
  for (const Array2D<int>& cut :
       {AU::RectIntSelect2D(flat, 4, area), AU::RectIntSelect2D(grid, area)}) {
    EXPECT_EQ(cut(0, 0), 5);
    EXPECT_EQ(cut(1, 0), 6);
    EXPECT_EQ(cut(0, 1), 9);
    EXPECT_EQ(cut(1, 1), 10);
  }
  // An area without width selects nothing and does not throw.
  EXPECT_TRUE(AU::RectIntSelect1D(flat, 4, RectInt(1, 1, 0, 3)).empty());
  // This area reaches x = 4 and y = 4, one past the last cell on both axes; it throws and is not
  // trimmed.
  EXPECT_THROW(AU::RectIntSelect1D(flat, 4, RectInt(3, 3, 2, 2)), std::out_of_range);
  EXPECT_THROW(AU::RectIntSelect2D(grid, RectInt(3, 3, 2, 2)), std::out_of_range);
}

}  // namespace
