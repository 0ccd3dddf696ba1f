// Text through Pango: placement by the alignments, trimming, the font fallback, and measures
// that do not depend on the scale text is laid out at. Ink boxes are measured on the drawn
// pixels, in units.

#include "platform/graphics/TextLayout.h"
#include "platform/graphics/TextLayoutCache.h"
#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fmx {
namespace {

using GfxTest::TTestSurface;

// The box of all pixels with any ink, in units; empty when nothing was drawn.
TRectF InkBox(const TTestSurface& s) {
  // Scans every pixel. l and t start past the far edges and r and bottom start at -1, so the first
  // inked pixel sets all four, and r stays negative only if nothing was drawn. Right and bottom
  // are exclusive (x + 1). Dividing by the scale gives units: at scale 2, inked columns 20 to 29
  // give 10 to 15.
  const TBitmap& b = s.Bitmap();
  int l = b.Width(), t = b.Height(), r = -1, bottom = -1;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (AlphaOf(b.Pixel(x, y)) > 0) {
        l = std::min(l, x);
        r = std::max(r, x + 1);
        t = std::min(t, y);
        bottom = std::max(bottom, y + 1);
      }
  if (r < 0) return {};
  return {l / s.Scale(), t / s.Scale(), r / s.Scale(), bottom / s.Scale()};
}

// Each TEST_P runs once for each surface scale listed in the instantiation, 1 and 2.
class Text : public ::testing::TestWithParam<float> {};

TEST_P(Text, IsPlacedByItsAlignments) {
  const TRectF rect(10, 5, 190, 45);
  struct TCase {
    TTextAlign H, V;
  } cases[] = {
      {TTextAlign::Leading, TTextAlign::Leading},   {TTextAlign::Center, TTextAlign::Center},
      {TTextAlign::Trailing, TTextAlign::Trailing}, {TTextAlign::Leading, TTextAlign::Trailing},
  };
  for (const TCase& c : cases) {
    TTestSurface s(200, 50, GetParam());
    TTextSettings settings;
    settings.Font()->SetSize(13);
    settings.SetHorzAlign(c.H);
    settings.SetVertAlign(c.V);
    s.Canvas().FillText(rect, "Hello", settings, 1.0f);
    TRectF ink = InkBox(s);
    ASSERT_FALSE(ink.IsEmpty());
    SCOPED_TRACE(testing::Message() << "H " << int(c.H) << " V " << int(c.V) << " ink " << ink.Left
                                    << "," << ink.Top << "," << ink.Right << "," << ink.Bottom);
    // Ink sits inside the logical box: side bearings and line spacing take a few units.
    switch (c.H) {
    // The horizontal tolerances allow for side bearings. Centring is checked on the ink's centre,
    // so its tolerance is tighter.
    case TTextAlign::Leading: EXPECT_NEAR(ink.Left, rect.Left, 2.5f); break;
    case TTextAlign::Trailing: EXPECT_NEAR(ink.Right, rect.Right, 2.5f); break;
    case TTextAlign::Center: EXPECT_NEAR(ink.CenterPoint().X, rect.CenterPoint().X, 1.5f); break;
    }
    // Vertically the ink must also fall strictly inside the box: space above the glyphs keeps the
    // top below rect.Top, and space below keeps the bottom above rect.Bottom.
    switch (c.V) {
    case TTextAlign::Leading: EXPECT_NEAR(ink.Top, rect.Top, 5); EXPECT_GT(ink.Top, rect.Top); break;
    case TTextAlign::Trailing: EXPECT_NEAR(ink.Bottom, rect.Bottom, 6); EXPECT_LT(ink.Bottom, rect.Bottom); break;
    case TTextAlign::Center: EXPECT_NEAR(ink.CenterPoint().Y, rect.CenterPoint().Y, 2.5f); break;
    }
  }
}

TEST_P(Text, LongCaptionIsCutAtACharacterWithAnEllipsisOnOneLine) {
  const std::string caption = "Default macOS style from Kivra";
  TTextSettings settings;
  settings.SetTrimming(TTextTrimming::Character);
  const TRectF rect(0, 0, 90, 20);
  TTextLayout layout(caption, settings, rect.Size());
  const std::string& shown = layout.DisplayText();
  ASSERT_GT(shown.size(), 3u);
  // The ellipsis U+2026 takes three bytes in UTF-8, hence the last three bytes of the shown text.
  EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
  const std::string kept = shown.substr(0, shown.size() - 3);
  EXPECT_EQ(caption.compare(0, kept.size(), kept), 0) << shown;
  EXPECT_LE(layout.TextSize().Width, rect.Width());
  // One more character would not have fitted.
  TTextLayout longer(caption.substr(0, kept.size() + 1) + "\u2026", TTextSettings(), {1e6f, 1e6f});
  EXPECT_GT(longer.TextSize().Width, rect.Width());

  TTestSurface s(120, 20, GetParam());
  s.Canvas().FillText(rect, caption, settings, 1.0f);
  TRectF ink = InkBox(s);
  EXPECT_LE(ink.Right, rect.Right);
  // Under 16 units tall means the trimmed text did not wrap onto a second line.
  EXPECT_LT(ink.Height(), 16); // a single line of 12-unit text
}

TEST(TextTrimming, WordTrimmingCutsBetweenWordsAndShortTextIsUntouched) {
  const std::string caption = "Default macOS style from Kivra";
  TTextSettings settings;
  settings.SetTrimming(TTextTrimming::Word);
  TTextLayout layout(caption, settings, {110, 20});
  const std::string& shown = layout.DisplayText();
  const std::string kept = shown.substr(0, shown.size() - 3);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(caption.compare(0, kept.size(), kept), 0);
  // The byte after the kept prefix must be the space that ended the last whole word.
  EXPECT_EQ(caption[kept.size()], ' ') << shown; // the cut falls before a space
  EXPECT_LE(layout.TextSize().Width, 110);

  TTextLayout fits("Kivra", settings, {110, 20});
  EXPECT_EQ(fits.DisplayText(), "Kivra");
  settings.SetTrimming(TTextTrimming::None);
  // With trimming off, text wider than its 20-unit box is shown whole and simply overflows.
  EXPECT_EQ(TTextLayout(caption, settings, {20, 20}).DisplayText(), caption);
}

TEST(TextLayout, WordWrapBreaksIntoLinesWithinTheWidth) {
  TTextSettings settings;
  settings.SetWordWrap(true);
  TSizeF one = TCanvas::MeasureText("Default macOS style from Kivra", TTextSettings());
  TSizeF wrapped = TCanvas::MeasureText("Default macOS style from Kivra", settings, {80, 100});
  EXPECT_LE(wrapped.Width, 80);
  // At least 2.5 unwrapped line heights means the wrap produced three or more lines within 80
  // units.
  EXPECT_GE(wrapped.Height, 2.5f * one.Height);
}

TEST(TextLayout, SizeIsInLogicalUnitsAndUnknownFamiliesFallBack) {
  TTextSettings settings;
  TSizeF size12 = TCanvas::MeasureText("Kivra", settings);
  settings.Font()->SetSize(24);
  TSizeF size24 = TCanvas::MeasureText("Kivra", settings);
  // Doubling the font size doubles the width to within half a unit, and the default single line is
  // between 12 and 20 units tall.
  EXPECT_NEAR(size24.Width, 2 * size12.Width, 0.5f);
  EXPECT_GT(size12.Height, 12);
  EXPECT_LT(size12.Height, 20);

  settings.Font()->SetFamily("No Such Family Anywhere");
  TTestSurface s(100, 30, 1);
  s.Canvas().FillText({0, 0, 100, 30}, "Kivra", settings, 1.0f);
  // An unknown family still draws ink through the fallback.
  EXPECT_FALSE(InkBox(s).IsEmpty());
}

TEST(TextLayout, AnInstalledFamilyIsAskedForAloneAndAMissingOneWithTheFallback) {
  TFont font;
  EXPECT_EQ(TTextLayout::FamiliesFor(font), TFont::DefaultFamily);
  font.SetFamily("DEJAVU SANS"); // names are matched as fontconfig matches them, in any case
  font.SetSize(17);
  // An installed family is returned alone, with no fallback appended.
  EXPECT_EQ(TTextLayout::FamiliesFor(font), "DEJAVU SANS");
  font.SetFamily("No Such Family Anywhere");
  // A missing family stays first, and the fallback follows after a comma.
  EXPECT_EQ(TTextLayout::FamiliesFor(font), std::string("No Such Family Anywhere,") + TFont::FallbackFamily);
  // A family alias is no family of its own: the fallback keeps its place after it.
  font.SetFamily("sans-serif");
  EXPECT_EQ(TTextLayout::FamiliesFor(font), std::string("sans-serif,") + TFont::FallbackFamily);
}

TEST_P(Text, MeasuresAndDrawsTheSameWhateverScaleItIsLaidOutAt) {
  // Laid out at the window's scale to spare a second layout when drawn; the measures and the
  // pixels must not depend on it, at the surface's own scale or at another.
  TTextSettings settings;
  settings.Font()->SetSize(13);
  settings.SetTrimming(TTextTrimming::Character);
  const std::string caption = "Default macOS style from Kivra";
  struct TResult {
    std::string Shown;
    TSizeF Size;
    std::vector<TAlphaColor> Pixels;
  };
  // Each run clears the shared cache and sets the global measuring scale, so the layout is built
  // afresh at that scale. The fractional left edge, 3.25, also puts glyphs off whole pixels.
  auto layOutAndDraw = [&](float measuringScale) {
    TTextLayoutCache::Instance().Clear();
    TTextLayout::MeasureAtScale(measuringScale);
    TTextLayout layout(caption, settings, {140, 20});
    TTestSurface s(160, 24, GetParam());
    s.Canvas().FillText({3.25f, 2, 143.25f, 22}, caption, settings, 1.0f);
    TResult r{layout.DisplayText(), layout.TextSize(), {}};
    for (int y = 0; y < s.Bitmap().Height(); ++y)
      for (int x = 0; x < s.Bitmap().Width(); ++x) r.Pixels.push_back(s.Device(x, y));
    return r;
  };
  const TResult one = layOutAndDraw(1), two = layOutAndDraw(2);
  // Restores the measuring scale and empties the cache so that later tests start from the
  // defaults.
  TTextLayout::MeasureAtScale(1);
  TTextLayoutCache::Instance().Clear();
  EXPECT_NE(one.Shown, caption) << "the caption is trimmed";
  EXPECT_EQ(one.Shown, two.Shown);
  EXPECT_EQ(one.Size.Width, two.Size.Width);
  EXPECT_EQ(one.Size.Height, two.Size.Height);
  // Compares the whole pixel buffer, so any pixel that moved with the measuring scale fails the
  // test.
  EXPECT_TRUE(one.Pixels == two.Pixels);
}

INSTANTIATE_TEST_SUITE_P(Scales, Text, ::testing::Values(1.0f, 2.0f));

TEST(TextLayoutCache, ALineIsShapedOnceForEveryBoxItFitsAndAgainWhereItIsTrimmed) {
  TTextLayoutCache& cache = TTextLayoutCache::Instance();
  cache.Clear();
  TTextSettings settings;
  // Unbounded gives the text's natural size, whose width sizes the boxes below.
  const TTextLayout& measured = cache.Get("Button caption", settings, TTextLayoutCache::Unbounded);
  const float width = measured.TextSize().Width;
  const TTextLayout* natural = &measured;
  EXPECT_EQ(&cache.Get("Button caption", settings, {width + 40, 22}), natural) << "drawn in a wider box";
  // Without trimming, a narrower box changes nothing, so the same cached layout comes back and the
  // count stays at 1.
  EXPECT_EQ(&cache.Get("Button caption", settings, {width / 2, 22}), natural) << "not trimmed: overflows";
  EXPECT_EQ(cache.Count(), 1u);

  settings.SetTrimming(TTextTrimming::Character);
  const TTextLayout& fits = cache.Get("Button caption", settings, {width, 22});
  EXPECT_EQ(fits.DisplayText(), "Button caption");
  const TTextLayout& cut = cache.Get("Button caption", settings, {width / 2, 22});
  EXPECT_NE(cut.DisplayText(), "Button caption");
  EXPECT_LE(cut.TextSize().Width, width / 2);
  // Turning trimming on makes new keys. The fitting box gives an untrimmed layout separate from
  // the one stored without trimming, and the half-width box gives a trimmed one.
  EXPECT_EQ(cache.Count(), 3u) << "the natural line (trimming is part of the key) and the cut one";

  settings.SetWordWrap(true);
  cache.Get("Button caption", settings, {width / 2, 100});
  // With word wrap, the half width breaks the caption, so its layout is taller than the single
  // measured line.
  EXPECT_GT(cache.Get("Button caption", settings, {width / 2, 100}).TextSize().Height,
            measured.TextSize().Height) << "a wrapped text is laid out for its width";
  // Leaves the singleton cache empty for other tests.
  cache.Clear();
}

} // namespace
} // namespace Fmx
