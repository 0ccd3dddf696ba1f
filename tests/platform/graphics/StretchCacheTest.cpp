// Stretched bitmap regions drawn again from the bitmap's stretch cache: the copy must give the
// very pixels that filtering gives, must go when the bitmap is drawn on, and must stay within
// its budget.

#include "platform/graphics/StretchCache.h"
#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

using GfxTest::TTestSurface;

// Pixels that differ from their neighbours in colour and alpha, so that every filter shows.
TBitmap PatternedBitmap(int w, int h, float scale) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba.insert(rgba.end(), {uint8_t(37 * x + 11 * y), uint8_t(91 * y + 5), uint8_t(23 * (x ^ y)),
                               uint8_t(x % 3 == 0 ? 255 : 120 + 9 * y)});
  return TBitmap::FromPng(GfxTest::EncodePng(w, h, 6, rgba), scale);
}

struct TDraw {
  float Scale;
  TRectF Src, Dst;
  float Opacity;
  TBitmapBlending Blending;
  TRectF Clip;
  // Filtering under a clip starts its sampling at the clip's edge, which moves its fixed-point
  // positions by a rounding step; the copy, made unclipped, may then differ by a level or two.
  int Tolerance = 0;
};

// The surface after Draw over a grey ground, with the canvas's clip narrowed to Draw.Clip.
TTestSurface Drawn(const TBitmap& atlas, const TDraw& draw) {
  TTestSurface s(40, 30, draw.Scale);
  s.Canvas().Fill()->SetColor(0xFF808080);
  s.Canvas().FillRect({0, 0, 40, 30}, 0, 0, AllCorners, 1.0f);
  s.Canvas().IntersectClipRect(draw.Clip);
  s.Canvas().DrawBitmap(atlas, draw.Src, draw.Dst, draw.Opacity, draw.Blending);
  return s;
}

// Every channel of every pixel within Tolerance levels.
void ExpectSamePixels(const TTestSurface& a, const TTestSurface& b, int tolerance,
                      const std::string& what) {
  for (int y = 0; y < a.Bitmap().Height(); ++y)
    for (int x = 0; x < a.Bitmap().Width(); ++x)
      for (int shift : {0, 8, 16, 24})
        ASSERT_NEAR(int(a.Device(x, y) >> shift & 0xFF), int(b.Device(x, y) >> shift & 0xFF),
                    tolerance)
            << what << " at " << x << "," << y;
}

TEST(StretchCache, CopyDrawsTheSamePixelsAsFiltering) {
  const TRectF all{0, 0, 40, 30};
  const TDraw draws[] = {
      {1, {2, 1, 7, 9}, {3, 2, 35, 12}, 1, TBitmapBlending::Blend, all},      // enlarged
      {1, {0, 0, 12, 12}, {1, 1, 6, 28}, 1, TBitmapBlending::Blend, all},     // shrunk across
      {1, {0, 4, 12, 5}, {4, 10, 16, 30}, 1, TBitmapBlending::Blend, all},    // a 1-pixel edge
      {2, {2, 2, 8, 10}, {2.5, 3, 30, 20.5}, 1, TBitmapBlending::Blend, all}, // 2x, half units
      {1, {1, 1, 9, 9}, {0, 0, 37, 23}, 0.6f, TBitmapBlending::Blend, all},   // translucent
      {2, {1, 1, 9, 9}, {4, 4, 36, 26}, 1, TBitmapBlending::OpaqueCopy, all}, // replacing
      {1, {0, 3, 12, 8}, {2, 2, 38, 28}, 1, TBitmapBlending::Blend, {5, 6, 17, 13}, 2}, // clipped
  };
  int i = 0;
  for (const TDraw& draw : draws) {
    const TBitmap atlas = PatternedBitmap(12, 12, draw.Scale);
    const TTestSurface filtered = Drawn(atlas, draw);
    EXPECT_EQ(TStretchCache::HeldBytes(atlas.Surface()), 0u) << i; // nothing kept after one draw
    const TTestSurface copied = Drawn(atlas, draw);
    EXPECT_GT(TStretchCache::HeldBytes(atlas.Surface()), 0u) << i;
    ExpectSamePixels(filtered, copied, draw.Tolerance, "case " + std::to_string(i));
    ExpectSamePixels(copied, Drawn(atlas, draw), 0, "case " + std::to_string(i) + " again");
    ++i;
  }
}

TEST(StretchCache, DrawingOnTheBitmapDropsItsCopies) {
  TBitmap atlas = PatternedBitmap(12, 12, 1);
  const TDraw draw{1, {2, 2, 6, 6}, {0, 0, 30, 20}, 1, TBitmapBlending::Blend, {0, 0, 40, 30}};
  Drawn(atlas, draw);
  Drawn(atlas, draw);
  ASSERT_GT(TStretchCache::HeldBytes(atlas.Surface()), 0u);
  {
    TCanvas on(atlas);
    ASSERT_TRUE(on.BeginScene());
    on.Fill()->SetColor(0xFF00FF00);
    on.FillRect({0, 0, 12, 12}, 0, 0, AllCorners, 1.0f);
    on.EndScene();
  }
  EXPECT_EQ(TStretchCache::HeldBytes(atlas.Surface()), 0u);
  EXPECT_EQ(Drawn(atlas, draw).At(15, 10), 0xFF00FF00u);
  EXPECT_EQ(Drawn(atlas, draw).At(15, 10), 0xFF00FF00u);
}

TEST(StretchCache, TheTotalFollowsTheCopiesOfEveryBitmap) {
  const size_t before = TStretchCache::TotalHeldBytes();
  const TDraw draw{1, {2, 2, 6, 6}, {0, 0, 30, 20}, 1, TBitmapBlending::Blend, {0, 0, 40, 30}};
  {
    const TBitmap first = PatternedBitmap(12, 12, 1), second = PatternedBitmap(12, 12, 1);
    for (const TBitmap* atlas : {&first, &second}) {
      Drawn(*atlas, draw);
      Drawn(*atlas, draw);
    }
    EXPECT_EQ(TStretchCache::TotalHeldBytes(), before + TStretchCache::HeldBytes(first.Surface()) +
                                                   TStretchCache::HeldBytes(second.Surface()));
    EXPECT_GT(TStretchCache::TotalHeldBytes(), before);
  }
  EXPECT_EQ(TStretchCache::TotalHeldBytes(), before); // the copies went with their bitmaps
}

TEST(StretchCache, OneSceneKeepsNothingAndCopiesStayWithinTheBudget) {
  const TBitmap atlas = PatternedBitmap(12, 12, 1);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 700, 700);
  cairo_t* cr = cairo_create(target);
  {
    TCanvas canvas(cr, 700, 700);
    // Each size twice in one scene keeps nothing; drawn again in the next scene, each makes a
    // copy of up to 2 MB.
    for (int size = 400; size < 700; size += 20) {
      ASSERT_TRUE(canvas.BeginScene());
      const size_t before = TStretchCache::HeldBytes(atlas.Surface());
      for (int twice = 0; twice < 2; ++twice)
        canvas.DrawBitmap(atlas, {1, 1, 9, 9}, {0, 0, float(size), float(size)}, 1.0f);
      EXPECT_EQ(TStretchCache::HeldBytes(atlas.Surface()), before) << size;
      canvas.EndScene();
      ASSERT_TRUE(canvas.BeginScene());
      canvas.DrawBitmap(atlas, {1, 1, 9, 9}, {0, 0, float(size), float(size)}, 1.0f);
      EXPECT_NE(TStretchCache::HeldBytes(atlas.Surface()), before)
          << size; // a copy, maybe in place of older ones
      EXPECT_LE(TStretchCache::HeldBytes(atlas.Surface()), TStretchCache::BudgetBytes) << size;
      canvas.EndScene();
    }
    EXPECT_GT(TStretchCache::HeldBytes(atlas.Surface()), TStretchCache::BudgetBytes / 2);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}

} // namespace
} // namespace Fmx
