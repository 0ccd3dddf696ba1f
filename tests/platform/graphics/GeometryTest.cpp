/*
 * Checks rectangle arithmetic, matrix composition and rotation, and colour channel packing and
 * blending, each against values worked out by hand.
 */
#include "platform/graphics/AlphaColor.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Matrix.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Fmx {
namespace {

TEST(Geometry, InflateMovesLeftTopOutAndRightBottomOut) {
  TRectF r(0, 0, 10, 20);
  // Inflate grows each side by its amount, so (0,0,10,20) inflated by 1 and 2 becomes
  // (-1,-2,11,22); deflating by the same amounts restores it before the offset.
  r.Inflate(1, 2);
  EXPECT_EQ(r, TRectF(-1, -2, 11, 22));
  r.Inflate(-1, -2);
  r.Offset(5, -5);
  EXPECT_EQ(r, TRectF(5, -5, 15, 15));
}

TEST(Geometry, EdgesTouchingIsNotIntersecting) {
  const TRectF a(0, 0, 10, 10);
  struct TCase {
    TRectF B;
    bool Intersects;
  } cases[] = {
      {{10, 0, 20, 10}, false}, // shares the right edge
      {{0, 10, 10, 20}, false}, // shares the bottom edge
      {{9.5f, 9.5f, 20, 20}, true},
      {{-5, -5, 0.5f, 0.5f}, true},
  };
  // A shared edge does not count as an intersection. Streaming Left names the failing case.
  for (const TCase& c : cases) EXPECT_EQ(a.IntersectsWith(c.B), c.Intersects) << c.B.Left;
  EXPECT_TRUE(a.Contains({0, 0}));
  EXPECT_FALSE(a.Contains({10, 5}));
  EXPECT_EQ(TRectF::Union(a, {5, -5, 12, 3}), TRectF(0, -5, 12, 10));
  EXPECT_EQ(TRectF::Union(TRectF(), a), a); // an empty operand does not stretch the union
  EXPECT_EQ(TRectF::Intersect(a, {5, 5, 20, 20}), TRectF(5, 5, 10, 10));
}

TEST(Geometry, MatrixComposesInOrderAndRotatesAboutAPoint) {
  TMatrix m = TMatrix::CreateTranslation(10, 0) * TMatrix::CreateScaling(2, 3);
  // (1,1) is translated to (11,1) first and then scaled by 2 and 3 to (22,3).
  EXPECT_EQ(m.Transform({1, 1}), TPointF(22, 3)); // translated first, then scaled

  // A quarter turn about (20,20) takes the offset (5,-5) to (5,5), so (25,15) lands on (25,25),
  // and the inverse must bring it back.
  TMatrix r = TMatrix::CreateRotation(std::numbers::pi_v<float> / 2, {20, 20});
  TPointF p = r.Transform({25, 15}); // right and up of the centre turns to right and down
  EXPECT_NEAR(p.X, 25, 1e-4);
  EXPECT_NEAR(p.Y, 25, 1e-4);
  TPointF back = r.Inverse().Transform(p);
  EXPECT_NEAR(back.X, 25, 1e-4);
  EXPECT_NEAR(back.Y, 15, 1e-4);
}

TEST(AlphaColor, ChannelsOpacityAndInterpolation) {
  constexpr TAlphaColor c = 0x733E94FD;
  EXPECT_EQ(AlphaOf(c), 0x73);
  EXPECT_EQ(RedOf(c), 0x3E);
  EXPECT_EQ(GreenOf(c), 0x94);
  EXPECT_EQ(BlueOf(c), 0xFD);
  EXPECT_EQ(MultiplyAlpha(0xFF102030, 0.5f), 0x80102030u);
  EXPECT_EQ(InterpolateColor(0xFF000000, 0x00FFFFFF, 0.5f), 0x80808080u);
  EXPECT_EQ(InterpolateColor(0xFF000000, 0x00FFFFFF, 1.0f), 0x00FFFFFFu);
}

} // namespace
} // namespace Fmx
