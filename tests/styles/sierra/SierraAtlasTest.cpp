// The pictures inside the compiled sheet: their format and sizes, every region of the sheet
// inside its atlas and drawn, the scroll tracks transparent, the title and toolbar bands
// joining without a seam, and the spinner's twelve frames.

#include "tests/styles/sierra/SierraSheetFixture.h"

#include "platform/graphics/Bitmap.h"
#include "styles/artwork/AtlasRegions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace Kivra::SierraTest {
namespace {

// Keeps the raw PNG bytes next to the decoded bitmap, so tests can read header bytes and compare
// copies byte for byte.
struct TPicture {
  std::vector<uint8_t> Png;
  Fmx::TBitmap Bitmap;
};

// The pictures of an image holder by scale, decoded.
std::map<float, TPicture> Pictures(const char* holder) {
  // An empty map when the holder is not found. An item with no Scale is taken as 1, and a later
  // item with the same scale replaces an earlier one.
  std::map<float, TPicture> out;
  const Fmx::TRecordObject* image = FindElement(holder);
  if (!image) return out;
  for (const auto& p : image->Properties) {
    if (p.Name != "MultiResBitmap") continue;
    for (const auto& item : p.Value.Items) {
      float scale = 1;
      std::vector<uint8_t> png;
      for (const auto& q : item.Properties) {
        if (q.Name == "Scale") scale = float(Artwork::RecordNumber(q.Value));
        if (q.Name == "PNG") png = q.Value.Raw;
      }
      out[scale] = TPicture{png, Fmx::TBitmap::FromPng(png)};
    }
  }
  return out;
}

// Decoded once in a function-local static and shared by every test that uses it.
const std::map<float, TPicture>& Atlas() {
  static const auto pictures = Pictures("OSX Sierrastyle.png");
  return pictures;
}

int DrawnPixels(const Fmx::TBitmap& bitmap, const Fmx::TRectF& r) {
  int drawn = 0;
  for (int y = int(r.Top); y < int(r.Bottom); ++y)
    for (int x = int(r.Left); x < int(r.Right); ++x)
      if (bitmap.Pixel(x, y) >> 24) ++drawn;
  return drawn;
}

TEST(SierraAtlas, PicturesAreNonInterlacedRgbaPngsOfTheirSizes) {
  struct TCase { const char* Holder; float Scale; int Width, Height; };
  // Each atlas and the spinner strip are expected at 1x and at twice that size at 2x.
  const TCase cases[] = {{"OSX Sierrastyle.png", 1, 400, 400}, {"OSX Sierrastyle.png", 2, 800, 800},
                         {"OSX Sierraaniindicator.png", 1, 120, 40},
                         {"OSX Sierraaniindicator.png", 2, 240, 80}};
  for (const auto& c : cases) {
    const auto pictures = Pictures(c.Holder);
    ASSERT_EQ(pictures.count(c.Scale), 1u) << c.Holder << " " << c.Scale;
    const TPicture& picture = pictures.at(c.Scale);
    EXPECT_EQ(picture.Bitmap.Width(), c.Width) << c.Holder;
    EXPECT_EQ(picture.Bitmap.Height(), c.Height) << c.Holder;
    // IHDR follows the 8-byte signature and the chunk's length and type: bit depth at 24,
    // colour type at 25 (6: RGBA), interlace method at 28.
    ASSERT_GT(picture.Png.size(), 29u);
    EXPECT_EQ(picture.Png[24], 8) << c.Holder;
    EXPECT_EQ(picture.Png[25], 6) << c.Holder;
    EXPECT_EQ(picture.Png[28], 0) << c.Holder;
  }
}

// The activity indicator's animation carries its own copy of the 1.0 strip, the fifth picture.
TEST(SierraAtlas, IndicatorAnimationHoldsACopyOfTheStrip) {
  // The animation's bytes must equal the strip's 1x PNG exactly, not merely decode to the same
  // size.
  const Fmx::TRecordObject* animation = FindElement("aniindicatorstyle/TBitmapListAnimation");
  ASSERT_NE(animation, nullptr);
  std::vector<uint8_t> png;
  for (const auto& p : animation->Properties)
    if (p.Name == "AnimationBitmap.PNG") png = p.Value.Raw;
  const auto strip = Pictures("OSX Sierraaniindicator.png");
  ASSERT_EQ(strip.count(1.0f), 1u);
  EXPECT_EQ(png, strip.at(1.0f).Png);
  const Fmx::TBitmap bitmap = Fmx::TBitmap::FromPng(png);
  EXPECT_EQ(bitmap.Width(), 120);
  EXPECT_EQ(bitmap.Height(), 40);
}

TEST(SierraAtlas, EveryRegionLiesInsideItsAtlasAndIsDrawnButTheScrollTracks) {
  // Every region the compiled sheet takes from this atlas must name a scale that has a decoded
  // picture, or the lookup below would fail.
  const auto regions = Artwork::CollectAtlasRegions(CompiledSheet(), "OSX Sierrastyle.png");
  ASSERT_FALSE(regions.empty());
  for (const auto& region : regions) {
    ASSERT_EQ(Atlas().count(region.Scale), 1u) << region.Key;
    const Fmx::TBitmap& bitmap = Atlas().at(region.Scale).Bitmap;
    const Fmx::TRectF& r = region.Rect;
    const std::string what = region.Key + " at " + std::to_string(region.Scale);
    EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= bitmap.Width() && r.Bottom <= bitmap.Height()) << what;
    // Scroll tracks are expected to be fully transparent, so they must have zero drawn pixels.
    // Every other region must have at least one.
    const bool track = region.Key.starts_with("scrollbarhtrackstyle:") ||
                       region.Key.starts_with("scrollbarvtrackstyle:");
    if (track) EXPECT_EQ(DrawnPixels(bitmap, r), 0) << what;
    else EXPECT_GT(DrawnPixels(bitmap, r), 0) << what;
  }
}

// The title band ends where the toolbar band begins: a title bar drawn over a toolbar must not
// show a line between them, at either scale.
TEST(SierraAtlas, TitleAndToolbarBandsJoinWithoutASeam) {
  const auto regions = Artwork::CollectAtlasRegions(CompiledSheet(), "OSX Sierrastyle.png");
  for (float scale : {1.0f, 2.0f}) {
    const Artwork::TAtlasRegion *title = nullptr, *toolbar = nullptr;
    for (const auto& r : regions) {
      if (r.Scale != scale) continue;
      if (r.Key == "titlestyle/TActiveStyleObject:SourceLink") title = &r;
      if (r.Key == "toolbarstyle:SourceLink") toolbar = &r;
    }
    ASSERT_TRUE(title && toolbar) << scale;
    EXPECT_EQ(title->Rect.Bottom, toolbar->Rect.Top);
    const Fmx::TBitmap& bitmap = Atlas().at(scale).Bitmap;
    // Compares the title's last row with the toolbar's first row at the title's horizontal middle.
    // Shifts 0, 8, 16 and 24 take blue, green, red and alpha from the ARGB value, and each may
    // differ by at most 2.
    const int x = int((title->Rect.Left + title->Rect.Right) / 2);
    const Fmx::TAlphaColor above = bitmap.Pixel(x, int(title->Rect.Bottom) - 1);
    const Fmx::TAlphaColor below = bitmap.Pixel(x, int(toolbar->Rect.Top));
    for (int shift : {0, 8, 16, 24})
      EXPECT_LE(std::abs(int((above >> shift) & 0xFF) - int((below >> shift) & 0xFF)), 2)
          << "scale " << scale << " channel " << shift;
  }
}

TEST(SierraAtlas, SpinnerStripHoldsTwelveDistinctFrames) {
  const auto strip = Pictures("OSX Sierraaniindicator.png");
  for (float scale : {1.0f, 2.0f}) {
    ASSERT_EQ(strip.count(scale), 1u);
    const Fmx::TBitmap& bitmap = strip.at(scale).Bitmap;
    // Frames are squares of 20 units laid out in 6 columns and 2 rows. For example, frame 7 at
    // scale 1 sits at column 1, row 1, so left 20 and top 20, inside the 120 x 40 strip.
    const int frame = int(20 * scale);
    std::vector<std::vector<Fmx::TAlphaColor>> frames;
    for (int i = 0; i < 12; ++i) {
      const float left = float((i % 6) * frame), top = float((i / 6) * frame);
      EXPECT_GT(DrawnPixels(bitmap, {left, top, left + frame, top + frame}), 0) << i;
      std::vector<Fmx::TAlphaColor> pixels;
      for (int y = 0; y < frame; ++y)
        for (int x = 0; x < frame; ++x) pixels.push_back(bitmap.Pixel(int(left) + x, int(top) + y));
      // Each frame is compared with every earlier one, so any two identical frames fail.
      for (size_t j = 0; j < frames.size(); ++j) EXPECT_NE(frames[j], pixels) << j << " and " << i;
      frames.push_back(std::move(pixels));
    }
  }
}

} // namespace
} // namespace Kivra::SierraTest
