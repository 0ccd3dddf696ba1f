// PNG decoding: pixels land premultiplied; anything broken gives an empty bitmap.

#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Fmx {
namespace {

// Checks that PNG decoding stores pixels premultiplied, rounded to the nearest value, and expanded
// from grey or RGB to opaque ARGB, while Pixel gives them back unpremultiplied. It also checks
// that any malformed file leaves an empty bitmap, and that constructed bitmaps start transparent
// or empty. RawPixel flushes the cairo surface first, then reads the stored 32-bit word at row y *
// stride, bypassing Pixel's unpremultiplying.
uint32_t RawPixel(const TBitmap& b, int x, int y) {
  cairo_surface_flush(b.Surface());
  auto* row = cairo_image_surface_get_data(b.Surface()) + y * cairo_image_surface_get_stride(b.Surface());
  return reinterpret_cast<const uint32_t*>(row)[x];
}

TEST(Bitmap, RgbaPngBecomesPremultipliedArgb) {
  // Two pixels: red at half alpha, then opaque blue.
  auto png = GfxTest::EncodePng(2, 1, 6, {255, 0, 0, 128, 0, 0, 255, 255});
  TBitmap b;
  ASSERT_TRUE(b.LoadFromPng(png));
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(b.Height(), 1);
  // Red 255 at alpha 128 gives 255 * 128 / 255 = 128, so the stored word is 0x80800000, while
  // Pixel scales red back up to 0xFF.
  EXPECT_EQ(RawPixel(b, 0, 0), 0x80800000u);
  EXPECT_EQ(RawPixel(b, 1, 0), 0xFF0000FFu);
  EXPECT_EQ(b.Pixel(0, 0), 0x80FF0000u);
}

TEST(Bitmap, PremultiplyingRoundsEveryChannelAndAlphaToTheNearest) {
  // Row a, column c: red c, green 255 - c, blue c ^ 0x5A, alpha a: every channel value meets
  // every alpha in each of the three channels.
  std::vector<uint8_t> rgba;
  // A 256 by 256 image puts every alpha value (row) against every channel value (column).
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c < 256; ++c)
      rgba.insert(rgba.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c ^ 0x5A), uint8_t(a)});
  TBitmap b;
  ASSERT_TRUE(b.LoadFromPng(GfxTest::EncodePng(256, 256, 6, rgba)));
  // Rounds to the nearest value, e.g. c 1 at a 128 is 0.502, so 1 and not 0.
  const auto premultiplied = [](int c, int a) { return uint32_t(std::lround(c * a / 255.0)); };
  int wrong = 0;
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c < 256; ++c) {
      const uint32_t expected = uint32_t(a) << 24 | premultiplied(c, a) << 16 | premultiplied(255 - c, a) << 8 |
                                premultiplied(c ^ 0x5A, a);
      // Every mismatch is counted, but only the first five are reported.
      if (RawPixel(b, c, a) != expected && ++wrong <= 5)
        ADD_FAILURE() << "c " << c << " a " << a << ": " << std::hex << RawPixel(b, c, a) << " not " << expected;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(Bitmap, OtherColourTypesAreExpandedToRgba) {
  TBitmap grey;
  ASSERT_TRUE(grey.LoadFromPng(GfxTest::EncodePng(2, 1, 0, {0x40, 0xC0})));
  // The grey level goes into all three channels, with full alpha.
  EXPECT_EQ(grey.Pixel(0, 0), 0xFF404040u);
  EXPECT_EQ(grey.Pixel(1, 0), 0xFFC0C0C0u);
  TBitmap rgb;
  ASSERT_TRUE(rgb.LoadFromPng(GfxTest::EncodePng(1, 1, 2, {1, 2, 3})));
  EXPECT_EQ(rgb.Pixel(0, 0), 0xFF010203u);
}

TEST(Bitmap, BrokenPngsGiveAnEmptyBitmap) {
  const std::vector<uint8_t> good = GfxTest::SolidPng(8, 8, 0xFF336699);
  auto withChange = [&](auto change) {
    std::vector<uint8_t> png = good;
    change(png);
    return png;
  };
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
  } cases[] = {
      {"empty", {}},
      {"signature only", {good.begin(), good.begin() + 8}},
      {"truncated in the image data", {good.begin(), good.begin() + good.size() / 2}},
      {"bad signature", withChange([](auto& p) { p[1] = 'Q'; })},
      {"image data byte flipped (CRC mismatch)", withChange([](auto& p) { p[45] ^= 0x5A; })},
      {"absurd size 1000000 x 1000000", withChange([](auto& p) { GfxTest::PatchIhdrSize(p, 1000000, 1000000); })},
      {"above the size limit", withChange([](auto& p) { GfxTest::PatchIhdrSize(p, 20000, 20000); })},
      {"zero width", withChange([](auto& p) { GfxTest::PatchIhdrSize(p, 0, 8); })},
      {"larger than its pixel data", withChange([](auto& p) { GfxTest::PatchIhdrSize(p, 64, 64); })},
  };
  for (const TCase& c : cases) {
    // Starting from a non-empty 4x4 bitmap shows that a failed load also discards the old
    // contents.
    TBitmap b(4, 4);
    EXPECT_FALSE(b.LoadFromPng(c.Bytes)) << c.Name;
    EXPECT_TRUE(b.IsEmpty()) << c.Name;
    EXPECT_EQ(b.Width(), 0) << c.Name;
    EXPECT_EQ(b.Pixel(0, 0), 0u) << c.Name;
  }
  TBitmap ok;
  // Shows that each failure comes from its change and not from the base file.
  EXPECT_TRUE(ok.LoadFromPng(good)); // the unchanged file decodes
}

TEST(Bitmap, NewBitmapsAreTransparentAndOversizedOnesEmpty) {
  TBitmap b(3, 2, 2.0f);
  EXPECT_FALSE(b.IsEmpty());
  EXPECT_EQ(b.Pixel(2, 1), 0u);
  EXPECT_EQ(b.BitmapScale(), 2.0f);
  EXPECT_TRUE(TBitmap(0, 5).IsEmpty());
  // Too large a size gives an empty bitmap, like a zero side.
  EXPECT_TRUE(TBitmap(100000, 100000).IsEmpty());
}

} // namespace
} // namespace Fmx
