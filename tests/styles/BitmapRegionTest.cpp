#include "styles/BitmapRegion.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>

namespace Fmx {
namespace {

constexpr TAlphaColor Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, Yellow = 0xFFFFFF00;

void FillPixels(TBitmap& b, int x, int y, int w, int h, TAlphaColor c) {
  cairo_t* cr = cairo_create(b.Surface());
  cairo_set_source_rgba(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0, 1);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(b.Surface());
}

// An atlas holding, at Offset, a 12 x 12 unit face drawn at bitmap scale K: red 4-unit corners,
// green edges, and a centre whose left half is blue and right half yellow. A grey border around
// it would bleed into the face if a slice sampled outside its region.
struct TFixtureAtlas {
  TBitmap Bitmap;
  TBitmapRegion Region;
  explicit TFixtureAtlas(int k) : Bitmap(20 * k, 20 * k, float(k)) {
    const int o = 4 * k, c = 4 * k, n = 12 * k;
    FillPixels(Bitmap, 0, 0, 20 * k, 20 * k, 0xFF808080);
    FillPixels(Bitmap, o, o, n, n, Green);
    for (int cx : {o, o + n - c})
      for (int cy : {o, o + n - c}) FillPixels(Bitmap, cx, cy, c, c, Red);
    FillPixels(Bitmap, o + c, o + c, 2 * k, 4 * k, Blue);
    FillPixels(Bitmap, o + c + 2 * k, o + c, 2 * k, 4 * k, Yellow);
    Region = {&Bitmap, float(k), {float(o), float(o), float(o + n), float(o + n)}, {float(c), float(c), float(c), float(c)}};
  }
};

// A canvas of W x H units at scale S.
struct TSurface {
  TBitmap Target;
  TCanvas Canvas;
  TSurface(float w, float h, float s) : Target(int(std::ceil(w * s)), int(std::ceil(h * s)), s), Canvas(Target) {
    Canvas.BeginScene();
  }
  TAlphaColor At(int x, int y) { // device pixel
    Canvas.EndScene();
    TAlphaColor c = Target.Pixel(x, y);
    Canvas.BeginScene();
    return c;
  }
};

TEST(BitmapRegion, CornersKeepTheirNaturalSizeAtOneAndTwo) {
  for (int scale : {1, 2}) {
    TFixtureAtlas atlas(scale);
    TSurface s(40, 20, float(scale));
    DrawBitmapRegion(s.Canvas, atlas.Region, {0, 0, 40, 20}, {});
    const int k = scale;
    EXPECT_EQ(s.At(0, 0), Red) << scale;
    EXPECT_EQ(s.At(4 * k - 1, 4 * k - 1), Red) << "corner is 4 units";
    EXPECT_EQ(s.At(4 * k, 0), Green) << "top edge starts after the corner";
    EXPECT_EQ(s.At(40 * k - 1, 20 * k - 1), Red);
    EXPECT_EQ(s.At(40 * k - 4 * k - 1, 0), Green);
    EXPECT_EQ(s.At(0, 10 * k), Green) << "left edge stretched vertically";
    // The centre (32 units wide) is stretched: its left half blue, right half yellow.
    EXPECT_EQ(s.At(10 * k, 10 * k), Blue);
    EXPECT_EQ(s.At(30 * k, 10 * k), Yellow);
  }
}

TEST(BitmapRegion, FractionalScalesShowNoSeamGapOrBlurredRim) {
  TFixtureAtlas atlas(2);
  for (float scale : {1.25f, 1.5f, 1.75f}) {
    TSurface s(60, 40, scale);
    const TRectF dest{3.3f, 2.7f, 3.3f + 37.1f, 2.7f + 19.9f};
    DrawBitmapRegion(s.Canvas, atlas.Region, dest, {});
    int opaque = 0;
    for (int y = 0; y < s.Target.Height(); ++y) {
      for (int x = 0; x < s.Target.Width(); ++x) {
        uint32_t alpha = s.At(x, y) >> 24;
        ASSERT_TRUE(alpha == 0 || alpha == 255) << "scale " << scale << " pixel " << x << "," << y << " alpha " << alpha;
        opaque += alpha == 255;
        // Grey would mean a slice sampled beyond its region.
        ASSERT_NE(s.At(x, y), 0xFF808080u) << scale;
      }
    }
    EXPECT_NEAR(opaque, 37.1 * 19.9 * scale * scale, (37.1 + 19.9) * 2 * scale) << scale;
  }
}

TEST(BitmapRegion, NarrowerThanItsInsetsShowsBothCapsClipped) {
  TFixtureAtlas atlas(1);
  TSurface s(20, 20, 1);
  DrawBitmapRegion(s.Canvas, atlas.Region, {0, 0, 6, 12}, {});
  for (int x = 0; x < 6; ++x) EXPECT_EQ(s.At(x, 0), Red) << x;
  EXPECT_EQ(s.At(6, 0), 0u) << "clipped to the element";
}

TEST(BitmapRegion, HeightShortfallAlignsToTheBottomWhenAsked) {
  TFixtureAtlas atlas(1);
  TSurface s(20, 20, 1);
  TRegionDrawOptions bottom;
  bottom.AlignBottom = true;
  DrawBitmapRegion(s.Canvas, atlas.Region, {0, 0, 12, 6}, bottom);
  // Drawn 8 high ending at 6: the top cap's last rows and the whole bottom cap show.
  EXPECT_EQ(s.At(0, 5), Red);
  EXPECT_EQ(s.At(4, 1), Green) << "edge row 2 of the top cap region lies above the element";
  EXPECT_EQ(s.At(0, 6), 0u);
}

TEST(BitmapRegion, TiledCentreAndEdgesRepeatAtNaturalSize) {
  TFixtureAtlas atlas(1);
  TSurface s(40, 20, 1);
  TRegionDrawOptions tiled;
  tiled.WrapMode = TImageWrapMode::Tile;
  tiled.CapMode = TCapWrapMode::Tile;
  DrawBitmapRegion(s.Canvas, atlas.Region, {0, 0, 40, 20}, tiled);
  // The 4-unit centre repeats: blue, blue, yellow, yellow, blue...
  EXPECT_EQ(s.At(4, 8), Blue);
  EXPECT_EQ(s.At(6, 8), Yellow);
  EXPECT_EQ(s.At(8, 8), Blue);
  EXPECT_EQ(s.At(10, 8), Yellow);
}

TEST(BitmapRegion, WithoutInsetsByWrapMode) {
  TFixtureAtlas atlas(1);
  TBitmapRegion plain = atlas.Region;
  plain.CapInsets = {};
  struct TCase {
    TImageWrapMode Mode;
    TPointF Probe;
    TAlphaColor Expected;
  } cases[] = {
      {TImageWrapMode::Original, {11, 11}, Red},   // natural size at the top-left
      {TImageWrapMode::Original, {13, 13}, 0},     // nothing beyond it
      {TImageWrapMode::Center, {14, 4}, Red},      // 12 x 12 centred in 40 x 20: left at 14
      {TImageWrapMode::Center, {13, 4}, 0},
      {TImageWrapMode::Stretch, {39, 19}, Red},
      {TImageWrapMode::Tile, {12, 0}, Red},        // the second copy starts at 12
      {TImageWrapMode::Fit, {10, 0}, Red},         // 20 x 20 centred: left at 10
      {TImageWrapMode::Fit, {9, 10}, 0},
      {TImageWrapMode::Place, {14, 4}, Red},       // fits: natural size, centred
  };
  for (const auto& c : cases) {
    TSurface s(40, 20, 1);
    TRegionDrawOptions o;
    o.WrapMode = c.Mode;
    DrawBitmapRegion(s.Canvas, plain, {0, 0, 40, 20}, o);
    EXPECT_EQ(s.At(int(c.Probe.X), int(c.Probe.Y)), c.Expected) << int(c.Mode) << " at " << c.Probe.X << "," << c.Probe.Y;
  }
}

TEST(BitmapRegion, EmptyRegionsDrawNothing) {
  TFixtureAtlas atlas(1);
  TSurface s(20, 20, 1);
  TBitmapRegion empty = atlas.Region;
  empty.Source = {};
  DrawBitmapRegion(s.Canvas, empty, {0, 0, 20, 20}, {});
  TBitmap nothing;
  TBitmapRegion noBitmap = atlas.Region;
  noBitmap.Bitmap = &nothing;
  DrawBitmapRegion(s.Canvas, noBitmap, {0, 0, 20, 20}, {});
  EXPECT_EQ(s.At(0, 0), 0u);
  EXPECT_EQ(s.At(10, 10), 0u);
}

} // namespace
} // namespace Fmx
