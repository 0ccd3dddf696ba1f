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
