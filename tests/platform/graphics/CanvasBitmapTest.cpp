// Bitmaps drawn through the canvas: regions of an atlas landing on device pixels, filtering
// that stays inside the region, rotation with clipping, and the opaque copy.

#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Fmx {
namespace {

using GfxTest::TTestSurface;

// A bitmap whose every pixel has its own opaque colour: red = x, green = y.
TBitmap NumberedBitmap(int w, int h, float scale) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba.insert(rgba.end(), {uint8_t(10 * x + 5), uint8_t(10 * y + 5), 200, 255});
  return TBitmap::FromPng(GfxTest::EncodePng(w, h, 6, rgba), scale);
}

TEST(CanvasBitmap, SourceRegionLandsOnExactlyTheDestinationsDevicePixelsAt2x) {
  const TBitmap atlas = NumberedBitmap(8, 8, 2);
  TTestSurface s(10, 10, 2);
  // Pixels 2..6 of the 2x atlas are 2 units; drawn at (3, 4) they cover device pixels 6..10, 8..12.
  s.Canvas().DrawBitmap(atlas, {2, 2, 6, 6}, {3, 4, 5, 6}, 1.0f);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      bool inside = x >= 6 && x < 10 && y >= 8 && y < 12;
      ASSERT_EQ(s.Device(x, y), inside ? atlas.Pixel(x - 4, y - 6) : 0u) << x << "," << y;
    }
}

TEST(CanvasBitmap, StretchedRegionNeverSamplesItsNeighbours) {
  // Left half red, right half blue; the red half stretched 10 times must stay pure red.
  std::vector<uint8_t> rgba;
  // Pushed byte by byte: GCC 12 warns falsely on inserting the row as a list (-Wstringop-overflow).
  const uint8_t row[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  for (int y = 0; y < 2; ++y)
    for (uint8_t byte : row) rgba.push_back(byte);
  const TBitmap atlas = TBitmap::FromPng(GfxTest::EncodePng(4, 2, 6, rgba));
  for (float scale : {1.0f, 2.0f}) {
    TTestSurface s(20, 20, scale);
    s.Canvas().DrawBitmap(atlas, {0, 0, 2, 2}, {0, 0, 20, 20}, 1.0f);
    for (int y = 0; y < s.Bitmap().Height(); ++y)
      for (int x = 0; x < s.Bitmap().Width(); ++x)
        ASSERT_EQ(s.Device(x, y), 0xFFFF0000u) << scale << ": " << x << "," << y;
  }
}

// The premultiplied pixels of a 32-bit surface, row by row.
std::vector<uint32_t> DevicePixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
  return pixels;
}

TEST(CanvasBitmap, StretchedRegionOfOneColourOrOfOneColourPerRowDrawsWhatFilteringItGives) {
  // A one-coloured region stretched is filled with its colour, and a region whose rows are each
  // of one colour is filtered down one column and filled row by row: the picture must be the
  // one that filtering the region (bilinear up, a box filter down) onto the same rectangle gives.
  // Rows 2..5 of columns 2..5 are one colour; rows 8..11 a colour each (the last two the same).
  const uint32_t rowColours[] = {0xFF3399FF, 0xC0206080, 0x80102040, 0x80102040};
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 8; ++x) {
      uint32_t c = 0xFFFF0066; // the neighbours, which must not bleed in
      if (x >= 2 && x < 6 && y >= 2 && y < 6) c = 0xB0339966;
      if (x >= 2 && x < 6 && y >= 8 && y < 12) c = rowColours[y - 8];
      const uint8_t px[] = {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
      for (uint8_t byte : px) rgba.push_back(byte);
    }
  const TBitmap atlas = TBitmap::FromPng(GfxTest::EncodePng(8, 14, 6, rgba));
  struct TCase {
    const char* Name;
    float Scale;
    TRectF Dest;
    float Opacity;
    TBitmapBlending Blending;
  } cases[] = {
      {"stretched up", 1, {1, 2, 31, 12}, 1, TBitmapBlending::Blend},
      {"stretched up at 2x", 2, {1, 2, 11, 14}, 1, TBitmapBlending::Blend},
      {"shrunk", 1, {3, 3, 5, 6}, 1, TBitmapBlending::Blend},
      {"between pixels", 1.5f, {1.3f, 2.6f, 17.1f, 9.2f}, 1, TBitmapBlending::Blend},
      {"half opacity", 1, {0, 0, 20, 20}, 0.5f, TBitmapBlending::Blend},
      {"opaque copy", 2, {2, 2, 18, 9}, 1, TBitmapBlending::OpaqueCopy},
  };
  for (const TRectF source : {TRectF{2, 2, 6, 6}, TRectF{2, 8, 6, 12}})
    for (const TCase& t : cases) {
      TTestSurface s(32, 24, t.Scale);
      s.Canvas().Fill()->SetColor(0xFF204060);
      s.Canvas().FillRect({0, 0, 16, 24}, 0, 0, AllCorners, 1.0f);
      s.Canvas().DrawBitmap(atlas, source, t.Dest, t.Opacity, t.Blending);
      s.Canvas().EndScene();

      cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.Bitmap().Width(),
                                                             s.Bitmap().Height());
      cairo_t* cr = cairo_create(expected);
      cairo_scale(cr, t.Scale, t.Scale);
      cairo_set_source_rgb(cr, 0x20 / 255.0, 0x40 / 255.0, 0x60 / 255.0);
      cairo_rectangle(cr, 0, 0, 16, 24);
      cairo_fill(cr);
      cairo_surface_t* region =
          cairo_surface_create_for_rectangle(atlas.Surface(), source.Left, source.Top, 4, 4);
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(region);
      cairo_matrix_t m;
      cairo_matrix_init_scale(&m, 4 / t.Dest.Width(), 4 / t.Dest.Height());
      cairo_matrix_translate(&m, -t.Dest.Left, -t.Dest.Top);
      cairo_pattern_set_matrix(pattern, &m);
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
      cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
      cairo_set_source(cr, pattern);
      if (t.Blending == TBitmapBlending::OpaqueCopy) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_rectangle(cr, t.Dest.Left, t.Dest.Top, t.Dest.Width(), t.Dest.Height());
      if (t.Opacity < 1) {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, t.Opacity);
      } else {
        cairo_fill(cr);
      }
      cairo_pattern_destroy(pattern);
      cairo_surface_destroy(region);
      cairo_destroy(cr);
      EXPECT_EQ(DevicePixels(s.Bitmap().Surface()), DevicePixels(expected))
          << t.Name << ", rows from " << source.Top;
      cairo_surface_destroy(expected);
    }
}

TEST(CanvasBitmap, RotatedAndClippedBitmapLandsWhereExpected) {
  const TBitmap red = TBitmap::FromPng(GfxTest::SolidPng(10, 10, 0xFFFF0000));
  for (float scale : {1.0f, 2.0f}) {
    TTestSurface s(40, 40, scale);
    TCanvas& c = s.Canvas();
    // A quarter turn about (20, 20) takes the square 20..30 x 10..20 to 20..30 x 20..30; the
    // clip, given in the turned coordinates, keeps its left half, which becomes the top half.
    c.SetMatrix(TMatrix::CreateRotation(std::numbers::pi_v<float> / 2, {20, 20}));
    c.IntersectClipRect({20, 10, 25, 20});
    c.DrawBitmap(red, {0, 0, 10, 10}, {20, 10, 30, 20}, 1.0f);
    EXPECT_EQ(s.At(21, 21), 0xFFFF0000u) << scale;
    EXPECT_EQ(s.At(29, 24), 0xFFFF0000u) << scale;
    EXPECT_EQ(s.At(25, 26), 0u) << scale; // clipped
    EXPECT_EQ(s.At(25, 15), 0u) << scale; // where it would be unturned
    EXPECT_EQ(s.At(19, 22), 0u) << scale;
  }
}

TEST(CanvasBitmap, OpaqueCopyReplacesAndBlendComposites) {
  const TBitmap halfBlue = TBitmap::FromPng(GfxTest::SolidPng(4, 4, 0x800000FF));
  struct TCase {
    TBitmapBlending Blending;
    float Opacity;
    TAlphaColor Expected;
  } cases[] = {
      {TBitmapBlending::OpaqueCopy, 1.0f, 0x800000FF}, // the bitmap's own pixels
      {TBitmapBlending::Blend, 1.0f, 0xFF7F0080},      // blue over red
      {TBitmapBlending::OpaqueCopy, 0.5f, 0xFFBF0040}, // not full opacity: blends
  };
  for (const TCase& t : cases) {
    TTestSurface s(4, 4, 1);
    s.Canvas().Fill()->SetColor(0xFFFF0000);
    s.Canvas().FillRect({0, 0, 4, 4}, 0, 0, AllCorners, 1.0f);
    s.Canvas().DrawBitmap(halfBlue, {0, 0, 4, 4}, {0, 0, 4, 4}, t.Opacity, t.Blending);
    TAlphaColor got = s.At(2, 2);
    for (int shift : {0, 8, 16, 24})
      EXPECT_NEAR(int(got >> shift & 0xFF), int(t.Expected >> shift & 0xFF), 1)
          << static_cast<int>(t.Blending) << " " << t.Opacity;
  }
}

TEST(CanvasBitmap, SurfaceWrittenAsPngReadsBackTheSame) {
  TTestSurface s(6, 4, 2);
  s.Canvas().Fill()->SetColor(0x80FF8000);
  s.Canvas().FillEllipse({0, 0, 6, 4}, 1.0f);
  s.Canvas().EndScene();
  const std::string file = ::testing::TempDir() + "/canvas.png";
  ASSERT_TRUE(s.Canvas().SaveToPngFile(file));
  FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<uint8_t> bytes(1 << 16);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  TBitmap back;
  ASSERT_TRUE(back.LoadFromPng(bytes));
  ASSERT_EQ(back.Width(), 12);
  ASSERT_EQ(back.Height(), 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) {
      TAlphaColor a = s.Device(x, y), b = back.Pixel(x, y);
      EXPECT_EQ(AlphaOf(a), AlphaOf(b));
      if (AlphaOf(a) > 32) {
        EXPECT_NEAR(RedOf(a), RedOf(b), 4) << x << "," << y;
      }
    }
}

} // namespace
} // namespace Fmx
