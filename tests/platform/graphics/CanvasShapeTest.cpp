// Shapes on small surfaces, probed pixel by pixel at scale 1 and 2. Probes take the device
// pixel under a point given in units, so the same expectations hold at both scales.

#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Fmx {
namespace {

using GfxTest::TTestSurface;

constexpr TAlphaColor Blue = 0xFF0000FF;

class CanvasShape : public ::testing::TestWithParam<float> {
protected:
  TTestSurface S{60, 50, GetParam()};
  TCanvas& C = S.Canvas();

  void SolidStroke(float thickness) {
    C.Stroke()->SetKind(TBrushKind::Solid);
    C.Stroke()->SetColor(Blue);
    C.Stroke()->SetThickness(thickness);
  }
  void SolidFill(TAlphaColor color = Blue) {
    C.Fill()->SetKind(TBrushKind::Solid);
    C.Fill()->SetColor(color);
  }
  // Every device pixel of the row through Y from X0 to X1 units (exclusive) has alpha Alpha.
  void ExpectRow(float y, float x0, float x1, uint8_t alpha) {
    const float s = S.Scale();
    for (int x = static_cast<int>(x0 * s); x < static_cast<int>(x1 * s); ++x)
      EXPECT_EQ(AlphaOf(S.Device(x, static_cast<int>(y * s))), alpha) << "device x " << x;
  }
  void ExpectColumn(float x, float y0, float y1, uint8_t alpha) {
    const float s = S.Scale();
    for (int y = static_cast<int>(y0 * s); y < static_cast<int>(y1 * s); ++y)
      EXPECT_EQ(AlphaOf(S.Device(static_cast<int>(x * s), y)), alpha) << "device y " << y;
  }
};

TEST_P(CanvasShape, StrokeOfFourReachesTwoUnitsEachSideOfTheRoundedOutline) {
  SolidStroke(4);
  C.DrawRect({10, 10, 50, 40}, 2, 2, AllCorners, 1.0f);
  ExpectRow(25, 7, 8, 0);     // left edge: nothing beyond 2 units outside
  ExpectRow(25, 8, 12, 255);  // full cover from 8 to 12
  ExpectRow(25, 12, 13, 0);   // and nothing beyond 2 units inside
  ExpectRow(25, 47, 48, 0);   // right edge
  ExpectRow(25, 48, 52, 255);
  ExpectRow(25, 52, 53, 0);
  ExpectColumn(30, 7, 8, 0);  // top edge
  ExpectColumn(30, 8, 12, 255);
  ExpectColumn(30, 12, 13, 0);
  ExpectColumn(30, 38, 42, 255); // bottom edge
  ExpectColumn(30, 42, 43, 0);
}

TEST_P(CanvasShape, RadiusZeroGivesSquareCornersAndRadiusRoundsThem) {
  SolidStroke(4);
  C.DrawRect({10, 10, 25, 25}, 0, 0, AllCorners, 1.0f);
  C.DrawRect({30, 10, 45, 25}, 4, 4, AllCorners, 1.0f);
  EXPECT_EQ(S.AlphaAt(8.2f, 8.2f), 255);  // the outer corner of the square outline
  EXPECT_EQ(S.AlphaAt(28.2f, 8.2f), 0);   // cut off by the rounding
}

TEST_P(CanvasShape, RadiusAboveHalfTheSideIsReducedToTheHalf) {
  TTestSurface reference(60, 50, GetParam());
  reference.Canvas().Fill()->SetColor(Blue);
  reference.Canvas().FillRect({10, 10, 30, 20}, 10, 5, AllCorners, 1.0f);
  SolidFill();
  C.FillRect({10, 10, 30, 20}, 100, 100, AllCorners, 1.0f);
  const TBitmap& a = S.Bitmap();
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      ASSERT_EQ(a.Pixel(x, y), reference.Bitmap().Pixel(x, y)) << x << "," << y;
}

TEST_P(CanvasShape, OnlyTheCornersInTheSetAreRounded) {
  SolidFill();
  C.FillRect({10, 10, 50, 40}, 8, 8, {TCorner::TopLeft, TCorner::BottomRight}, 1.0f);
  EXPECT_EQ(S.AlphaAt(10.2f, 10.2f), 0);
  EXPECT_EQ(S.AlphaAt(49.8f, 10.2f), 255);
  EXPECT_EQ(S.AlphaAt(10.2f, 39.8f), 255);
  EXPECT_EQ(S.AlphaAt(49.8f, 39.8f), 0);
}

TEST_P(CanvasShape, SidesStrokeOnlyTheirEdges) {
  SolidStroke(2);
  C.DrawRectSides({10, 10, 50, 40}, 0, 0, AllCorners, 1.0f, {TSide::Top, TSide::Left});
  EXPECT_EQ(S.AlphaAt(30, 10), 255);
  EXPECT_EQ(S.AlphaAt(10, 25), 255);
  EXPECT_EQ(S.AlphaAt(50, 25), 0);
  EXPECT_EQ(S.AlphaAt(30, 40), 0);
}

TEST_P(CanvasShape, FilledEllipseStaysInsideItsRectangle) {
  SolidFill();
  C.FillEllipse({10, 10, 50, 40}, 1.0f);
  const float s = S.Scale();
  for (int y = 0; y < S.Bitmap().Height(); ++y)
    for (int x = 0; x < S.Bitmap().Width(); ++x)
      if (x < 10 * s || x >= 50 * s || y < 10 * s || y >= 40 * s) {
        ASSERT_EQ(S.Device(x, y), 0u) << x << "," << y;
      }
  EXPECT_EQ(S.AlphaAt(30, 25), 255);
  EXPECT_GT(S.AlphaAt(10.5f, 25), 240); // the ends of the axes reach the edges
  EXPECT_GT(S.AlphaAt(30, 10.2f), 240);
  EXPECT_EQ(S.AlphaAt(11, 11), 0);      // the rectangle's corner is outside the ellipse
}

TEST_P(CanvasShape, StrokedEllipseIsCentredOnTheInscribedOutline) {
  SolidStroke(4);
  C.DrawEllipse({10, 10, 50, 40}, 1.0f);
  // At the ends of the axes the outline is straight to within a few percent of a pixel.
  EXPECT_LT(S.AlphaAt(7.5f, 25), 16);
  EXPECT_GT(S.AlphaAt(8.5f, 25), 235);
  EXPECT_GT(S.AlphaAt(11.5f, 25), 235);
  EXPECT_LT(S.AlphaAt(12.5f, 25), 16);
  EXPECT_GT(S.AlphaAt(30, 8.5f), 235);
  EXPECT_LT(S.AlphaAt(30, 12.5f), 16);
  EXPECT_EQ(S.AlphaAt(30, 25), 0);
}

TEST_P(CanvasShape, CanvasOpacityMultipliesTheCallsOpacity) {
  SolidFill(0xFF0000FF);
  C.SetOpacity(0.5f);
  C.FillRect({0, 0, 10, 10}, 0, 0, AllCorners, 0.5f);
  EXPECT_NEAR(S.AlphaAt(5, 5), 64, 1);
}

TEST_P(CanvasShape, LinearGradientRunsFromTopToBottomByDefault) {
  C.Fill()->SetKind(TBrushKind::Gradient);
  C.Fill()->Gradient()->Points()->AddPoint(0xFFFF0000, 0);
  C.Fill()->Gradient()->Points()->AddPoint(0xFF0000FF, 1);
  C.FillRect({0, 0, 60, 50}, 0, 0, AllCorners, 1.0f);
  EXPECT_GT(RedOf(S.At(30, 0)), 245);
  EXPECT_GT(BlueOf(S.At(30, 49.9f)), 245);
  EXPECT_NEAR(RedOf(S.At(30, 25)), 128, 6);
  EXPECT_EQ(S.At(0, 10), S.At(59, 10)); // no change across
}

TEST_P(CanvasShape, NoneBrushAndZeroThicknessDrawNothing) {
  C.Fill()->SetKind(TBrushKind::None);
  C.FillRect({0, 0, 60, 50}, 0, 0, AllCorners, 1.0f);
  SolidStroke(0);
  C.DrawRect({10, 10, 50, 40}, 0, 0, AllCorners, 1.0f);
  EXPECT_EQ(S.At(0, 0), 0u);
  EXPECT_EQ(S.At(10, 10), 0u);
}

TEST_P(CanvasShape, SaveStateRestoresMatrixClipOpacityAndBrushes) {
  SolidFill();
  {
    TCanvasSaveState guard(C);
    C.SetMatrix(TMatrix::CreateTranslation(30, 0));
    C.IntersectClipRect({0, 0, 5, 5});
    C.SetOpacity(0.25f);
    C.Fill()->SetColor(0xFFFF0000);
    C.FillRect({0, 0, 20, 20}, 0, 0, AllCorners, 1.0f);
  }
  EXPECT_NEAR(AlphaOf(S.At(32, 2)), 64, 1); // inside the clip, at a quarter
  EXPECT_EQ(RedOf(S.At(32, 2)), 255);
  EXPECT_EQ(S.At(36, 6), 0u);                                // clipped away
  EXPECT_EQ(C.Fill()->Color(), Blue);
  C.FillRect({0, 40, 60, 50}, 0, 0, AllCorners, 1.0f);     // no clip, no shift, full opacity
  EXPECT_EQ(S.At(0, 45), Blue);
  EXPECT_EQ(S.At(59, 45), Blue);
}

TEST_P(CanvasShape, PathIsStretchedToARectangleAndFilled) {
  TPathData path;
  path.MoveTo({0, 0});
  path.LineTo({1, 1});
  path.LineTo({0, 1});
  path.ClosePath();
  path.FitToRect({10, 10, 30, 30});
  EXPECT_EQ(path.GetBounds(), TRectF(10, 10, 30, 30));
  C.Fill()->SetColor(Blue);
  C.FillPath(path, 1.0f);
  EXPECT_EQ(S.AlphaAt(12, 28), 255);
  EXPECT_EQ(S.AlphaAt(28, 12), 0);
  EXPECT_EQ(S.AlphaAt(31, 29), 0);
}

TEST_P(CanvasShape, ClearReplacesEverythingAndDrawingOutsideASceneDoesNothing) {
  SolidFill(0xFFFF0000);
  C.FillRect({0, 0, 60, 50}, 0, 0, AllCorners, 1.0f);
  C.Clear(0x40000000);
  EXPECT_EQ(S.At(30, 25), 0x40000000u);
  C.EndScene();
  C.FillRect({0, 0, 60, 50}, 0, 0, AllCorners, 1.0f);
  EXPECT_EQ(S.At(30, 25), 0x40000000u);
}

INSTANTIATE_TEST_SUITE_P(Scales, CanvasShape, ::testing::Values(1.0f, 2.0f));

// The native layer's port: origin at the bottom-left, y growing upwards. The caller moves the
// origin up by the height; the canvas then flips y and draws from the top.
TEST(CanvasOnContext, FlipsYAndKeepsTheContextsClipAndMatrix) {
  TBitmap target(40, 30);
  cairo_t* cr = cairo_create(target.Surface());
  cairo_translate(cr, 0, 30);
  cairo_scale(cr, 1, -1);                   // the view's y-up space
  cairo_rectangle(cr, 0, 0, 20, 30);        // the system's clip: the left half
  cairo_clip(cr);
  cairo_translate(cr, 0, 30);               // the caller's translation by the height
  cairo_matrix_t before;
  cairo_get_matrix(cr, &before);
  {
    TCanvas canvas(cr, 40, 30, 1.0f, TCanvasOrientation::FlipY);
    ASSERT_TRUE(canvas.BeginScene());
    canvas.Clear(0xFFFF0000);
    canvas.Fill()->SetColor(0xFF0000FF);
    canvas.FillRect({0, 0, 10, 5}, 0, 0, AllCorners, 1.0f);
    canvas.EndScene();
  }
  cairo_matrix_t after;
  cairo_get_matrix(cr, &after);
  EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before));
  cairo_destroy(cr);
  EXPECT_EQ(target.Pixel(2, 2), 0xFF0000FFu);   // the rectangle at the top
  EXPECT_EQ(target.Pixel(2, 27), 0xFFFF0000u);  // cleared below it
  EXPECT_EQ(target.Pixel(30, 15), 0u);          // outside the system's clip
}

} // namespace
} // namespace Fmx
