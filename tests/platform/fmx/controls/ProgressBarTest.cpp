// Progress bars under the Sierra sheet: the track of their orientation and an indicator sized
// by the value within the track's inner length.

#include "platform/fmx/controls/ProgressBar.h"
#include "tests/platform/fmx/controls/RangeScene.h"

namespace Fmx::Test {
namespace {

class ProgressBars : public RangeControls {
protected:
  TProgressBar* AddBar(TRectF bounds, TOrientation orientation) {
    auto bar = std::make_unique<TProgressBar>();
    bar->SetOrientation(orientation);
    auto* added = static_cast<TProgressBar*>(Scene.AddObject(std::move(bar)));
    added->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    Scene.Prepare();
    return added;
  }
};

TEST_F(ProgressBars, IndicatorCoversTheValueOfTheInnerLength) {
  // The indicators have 1-unit margins: a 117-unit bar has 115 units to fill, a 121-unit one 119.
  struct TCase {
    TOrientation Orientation;
    float Min, Max, Value, Length;
  };
  const TCase cases[] = {
      {TOrientation::Horizontal, 0, 100, 40, 46}, // 115 * 0.4
      {TOrientation::Horizontal, 0, 100, 50, 58}, // 57.5 rounds up
      {TOrientation::Horizontal, 0, 100, 0, 0},
      {TOrientation::Horizontal, 0, 100, 100, 115},
      {TOrientation::Horizontal, 0, 100, 130, 115}, // beyond the range: full, not over
      {TOrientation::Horizontal, 0, 100, -20, 0},
      {TOrientation::Horizontal, 50, 150, 100, 58},
      {TOrientation::Vertical, 0, 100, 50, 60},     // 59.5 rounds up
      {TOrientation::Vertical, 0, 100, 25, 30},     // 29.75
  };
  for (const TCase& c : cases) {
    const bool horizontal = c.Orientation == TOrientation::Horizontal;
    SCOPED_TRACE(std::to_string(c.Value) + (horizontal ? " horizontal" : " vertical"));
    TProgressBar* bar = AddBar(horizontal ? Bounds(0, 0, 117, 8) : Bounds(0, 0, 8, 121), c.Orientation);
    bar->SetMin(c.Min);
    bar->SetMax(c.Max);
    bar->SetValue(c.Value);
    auto* indicator = Part<TControl>(*bar, horizontal ? "hindicator" : "vindicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(horizontal ? indicator->Width() : indicator->Height(), c.Length);
    Scene.RemoveObject(bar).reset();
  }
}

TEST_F(ProgressBars, AnEmptyRangeLeavesTheIndicatorAlone) {
  TProgressBar* bar = AddBar(Bounds(0, 0, 117, 8), TOrientation::Horizontal);
  bar->SetValue(40);
  bar->SetMin(100);
  bar->SetValue(70);
  EXPECT_EQ(Part<TControl>(*bar, "hindicator")->Width(), 46);
}

TEST_F(ProgressBars, ShowTheTrackOfTheirOrientationFilledFromItsStart) {
  TProgressBar* h = AddBar(Bounds(10, 10, 117, 20), TOrientation::Horizontal);
  TProgressBar* v = AddBar(Bounds(200, 10, 20, 121), TOrientation::Vertical);
  EXPECT_EQ(h->Size()->Size(), TSizeF(117, 8));
  EXPECT_EQ(v->Size()->Size(), TSizeF(8, 121)) << "a vertical bar takes the fixed height as its width";
  EXPECT_FALSE(Part<TControl>(*h, "vtrack")->Visible());
  EXPECT_FALSE(Part<TControl>(*v, "htrack")->Visible());
  h->SetValue(40);
  v->SetValue(40);
  // Horizontal: blue from the left up to 47, grey after; vertical: blue from the bottom.
  EXPECT_TRUE(IsBlue(PixelAt({10 + 20, 14}))) << Describe(PixelAt({10 + 20, 14}));
  EXPECT_TRUE(IsGrey(PixelAt({10 + 90, 14}))) << Describe(PixelAt({10 + 90, 14}));
  EXPECT_TRUE(IsBlue(PixelAt({204, 10 + 110}))) << Describe(PixelAt({204, 10 + 110}));
  EXPECT_TRUE(IsGrey(PixelAt({204, 10 + 20}))) << Describe(PixelAt({204, 10 + 20}));
}

} // namespace
} // namespace Fmx::Test
