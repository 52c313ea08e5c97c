/*
 * Checks how a place between linked points is found, by distance along the chain or by fractional
 * index, and how values are blended there. Chain builds the points that most checks share, with
 * uneven gaps so that distance and index cannot be mistaken for each other. A lookup that finds no
 * place gives an empty result, which the tests read as false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/movement/points/interpolator.h"

namespace {

using Engine::Vector3;
using namespace Lumora::Points;

// Points on the x axis at 0, 1, 3, 6, linked in order; closed links the last back to the first.
std::vector<std::unique_ptr<LinkedPoint>> Chain(bool closed = false) {
  // The returned vector owns the points and the links are plain pointers, so the vector must
  // outlive every interpolation made from it. Moving the vector out leaves the points at their
  // addresses.
  std::vector<std::unique_ptr<LinkedPoint>> points;
  float xs[] = {0, 1, 3, 6};
  for (int i = 0; i < 4; ++i) {
    auto p = std::make_unique<LinkedPoint>();
    p->SetIndex(i);
    p->SetPos({xs[i], 0, 0});
    // Neighbours point along different axes, so a blended direction differs from both ends.
    p->SetDir(i % 2 ? Vector3(0, 0, 1) : Vector3(1, 0, 0));
    p->SetUp(Vector3::up);
    // Each point holds the gap from the one before it. In a closed chain the first holds the gap
    // from the last, 6, which makes the whole loop 12 long.
    p->SetDeltaDist(i ? xs[i] - xs[i - 1] : (closed ? 6.0f : 0.0f));
    p->SetTotalDist(xs[i]);
    points.push_back(std::move(p));
  }
  // Linked in a second pass, as a next pointer needs the later point to exist.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) points[i]->SetAPrev(points[i - 1].get());
    if (i < 3) points[i]->SetANext(points[i + 1].get());
  }
  if (closed) {
    points[3]->SetANext(points[0].get());
    points[0]->SetAPrev(points[3].get());
  }
  return points;
}

TEST(LinkedPointsTest, InterpolatesByDistance) {
  auto chain = Chain();
  // Exactly on a point both ends are that point, with nothing left to blend.
  auto on = Interpolator::Interpolate<LinkedPoint, Interpolation>(chain, 3);
  ASSERT_TRUE(on);
  EXPECT_EQ(on->A(), chain[2].get());
  EXPECT_EQ(on->B(), chain[2].get());
  EXPECT_EQ(on->Ratio(), 0);
  EXPECT_EQ(on->Position(), Vector3(3, 0, 0));

  // Distance 2 lies between the points at 1 and 3: (2 - 1) / (3 - 1) = 0.5.
  auto mid = Interpolator::Interpolate<LinkedPoint, Interpolation>(chain, 2);
  ASSERT_TRUE(mid);
  EXPECT_EQ(mid->A(), chain[1].get());
  EXPECT_FLOAT_EQ(mid->Ratio(), 0.5f);
  EXPECT_FLOAT_EQ(mid->TotalDist(), 2);
  EXPECT_NEAR(mid->Direction().magnitude(), 0.7071f, 1e-4f);  // a linear blend
  EXPECT_NE(mid->SmoothPosition(), mid->Position());          // both neighbours exist

  auto first = Interpolator::Interpolate<LinkedPoint, Interpolation>(chain, 0.5f);
  EXPECT_EQ(first->SmoothPosition(), first->Position());  // no point before the first

  // An open chain covers 0 to 6; distances beyond either end are refused, not clamped.
  EXPECT_FALSE((Interpolator::Interpolate<LinkedPoint, Interpolation>(chain, -1)));
  EXPECT_FALSE((Interpolator::Interpolate<LinkedPoint, Interpolation>(chain, 7)));
  std::vector<std::unique_ptr<LinkedPoint>> none;
  EXPECT_FALSE((Interpolator::Interpolate<LinkedPoint, Interpolation>(none, 0)));

  auto closed = Chain(true);
  // Past the last point at 6 the closing gap is used: (9 - 6) / 6 = 0.5.
  auto closing = Interpolator::Interpolate<LinkedPoint, Interpolation>(closed, 9);
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->B(), closed[0].get());
  EXPECT_FLOAT_EQ(closing->Ratio(), 0.5f);

  // Starts at index 1, which lies at distance 1, and goes 1 further.
  auto ahead = Interpolator::InterpolateFromPoint<LinkedPoint, Interpolation>(chain, 1, 1);
  EXPECT_FLOAT_EQ(ahead->TotalDist(), 2);
  EXPECT_FALSE((Interpolator::InterpolateFromPoint<LinkedPoint, Interpolation>(chain, 4, 0)));
}

TEST(LinkedPointsTest, InterpolatesByIndexAndBlendsClamped) {
  auto chain = Chain();
  auto q = Interpolator::InterpolateIndex<LinkedPoint, Interpolation>(chain, 2.25f, false);
  EXPECT_EQ(q->A(), chain[2].get());
  EXPECT_EQ(q->B(), chain[3].get());
  EXPECT_FLOAT_EQ(q->Ratio(), 0.25f);
  // Clamping moves a negative index to the start of the first pair.
  auto before = Interpolator::InterpolateIndex<LinkedPoint, Interpolation>(chain, -1, true);
  EXPECT_EQ(before->A(), chain[0].get());
  EXPECT_EQ(before->B(), chain[1].get());
  EXPECT_EQ(before->Ratio(), 0);
  EXPECT_FALSE((Interpolator::InterpolateIndex<LinkedPoint, Interpolation>(chain, -1, false)));
  // Clamping does not help at the upper end: 4 is refused, as is a NaN.
  EXPECT_FALSE((Interpolator::InterpolateIndex<LinkedPoint, Interpolation>(chain, 4, true)));
  EXPECT_FALSE((Interpolator::InterpolateIndex<LinkedPoint, Interpolation>(chain, NAN, true)));
  // Without points there is nothing to clamp to, so both modes must come back empty.
  const std::vector<std::unique_ptr<LinkedPoint>> none;
  for (float index : {-1.0f, -0.5f, 0.0f})
    for (bool clamped : {true, false})
      EXPECT_FALSE(
          (Interpolator::InterpolateIndex<LinkedPoint, Interpolation>(none, index, clamped)))
          << index << " " << clamped;
  // Between the last index and the count, 3.5 is still accepted and ends on the last point.
  auto last = Interpolator::InterpolateIndex<LinkedPoint, Interpolation>(chain, 3.5f, false);
  EXPECT_EQ(last->B(), chain[3].get());

  Interpolation i;
  i.SetAA(chain[0].get());
  i.SetAB(chain[2].get());
  EXPECT_EQ(i.A(), chain[0].get());  // the untyped setter fills the typed end
  // The blend holds the ratio to 1, so the distances 0 and 3 give 3, not 4.5.
  i.SetRatio(1.5f);
  EXPECT_EQ(InterpolationExt::GetFloat(i, [](const LinkedPoint& p) { return p.TotalDist(); }), 3);
  EXPECT_EQ(InterpolationExt::GetDouble(
                i, [](const ALinked3DPointBase& p) { return static_cast<double>(p.Index()); }),
            2.0);
  i.SetRatio(0.5f);
  Vector3 slerp = InterpolationExt::GetVector3Slerp(
      i, [](const LinkedPoint& p) { return p.Index() ? Vector3(0, 0, 2) : Vector3(2, 0, 0); });
  // The spherical blend keeps the length 2; a linear one would shrink it to 1.414.
  EXPECT_NEAR(slerp.magnitude(), 2, 1e-4f);
  Interpolation empty;
  // With no ends set there is no position to compute, and asking for one throws.
  EXPECT_THROW(empty.Position(), std::logic_error);
}

}  // namespace
