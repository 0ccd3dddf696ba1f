// Scroll bars choose the track of their orientation and hand it their values; the track
// places its thumb by value and viewport, and dragging the thumb changes the value.

#include "platform/fmx/controls/ScrollBar.h"
#include "platform/fmx/controls/SmallScrollBar.h"
#include "platform/fmx/controls/Thumb.h"
#include "platform/fmx/controls/Track.h"
#include "tests/platform/fmx/controls/NestedScene.h"

namespace Fmx::Test {
namespace {

TEST_F(NestedControls, ScrollBarShowsTheTrackOfItsOrientation) {
  for (TOrientation orientation : {TOrientation::Horizontal, TOrientation::Vertical}) {
    const bool horizontal = orientation == TOrientation::Horizontal;
    SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
    auto* bar = Add<TScrollBar>(horizontal ? TRectF{0, 0, 100, 8} : TRectF{0, 0, 8, 100});
    bar->SetOrientation(orientation);
    bar->SetMax(50);
    bar->SetViewportSize(10);
    bar->SetValue(20);
    auto* shown = Part<TTrack>(*bar, horizontal ? "htrack" : "vtrack");
    auto* hidden = Part<TTrack>(*bar, horizontal ? "vtrack" : "htrack");
    ASSERT_TRUE(shown && hidden);
    EXPECT_EQ(bar->Track(), shown);
    EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(hidden->Visible());
    EXPECT_EQ(shown->Orientation(), orientation); // both are stored horizontal
    EXPECT_EQ(shown->Max(), 50);
    EXPECT_EQ(shown->ViewportSize(), 10);
    EXPECT_EQ(shown->Value(), 20);
    Scene.RemoveObject(bar).reset();
  }
  // Turning the bar over switches tracks on the same copy.
  auto* bar = Add<TScrollBar>({0, 0, 100, 8});
  bar->SetOrientation(TOrientation::Vertical);
  EXPECT_FALSE(Part<TTrack>(*bar, "htrack")->Visible());
  EXPECT_TRUE(Part<TTrack>(*bar, "vtrack")->Visible());
  // The small scroll bar has no style of its own here and takes the scroll bar's.
  auto* small = Add<TSmallScrollBar>({0, 20, 100, 8});
  EXPECT_NE(small->Track(), nullptr);
}

TEST_F(NestedControls, ThumbFollowsValueAndViewport) {
  auto* bar = Add<TScrollBar>({0, 0, 100, 8});
  bar->SetMax(100);
  struct TCase {
    float Viewport, Value;
    TRectF Thumb; // in the track's coordinates
  };
  const std::vector<TCase> cases = {
      {20, 0, {0, 0, 20, 8}},    {20, 40, {40, 0, 60, 8}},
      {20, 80, {80, 0, 100, 8}}, {20, 95, {80, 0, 100, 8}}, // kept inside Max - ViewportSize
      {0, 50, {45, 0, 55, 8}},                              // no viewport: the thumb's own 10 units
      {100, 0, {0, 0, 100, 8}},                             // everything in view
      {1, 0, {0, 0, 8, 8}},                                 // never shorter than the track is thick
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Viewport) + " " + std::to_string(c.Value));
    bar->SetViewportSize(c.Viewport);
    bar->SetValue(c.Value);
    Scene.Prepare();
    TThumb* thumb = bar->Track()->Thumb();
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->BoundsRect(), c.Thumb);
  }
}

TEST_F(NestedControls, DraggingTheThumbSetsTheValue) {
  auto* bar = Add<TScrollBar>({0, 0, 8, 100});
  bar->SetOrientation(TOrientation::Vertical);
  bar->SetViewportSize(20);
  Scene.Prepare();
  int changes = 0;
  bar->OnChange = [&](TObject*) { ++changes; };
  // The thumb is at 0..20; take it at 5 and pull it 40 units down: 40 of 80 free units.
  Scene.Host().MouseMove({}, {4, 5});
  Scene.Host().MouseDown(Native::TMouseButton::Left, {}, {4, 5});
  ASSERT_TRUE(bar->Track()->Thumb()->IsPressed());
  Scene.Host().MouseMove({}, {4, 45});
  EXPECT_FLOAT_EQ(bar->Value(), 40);
  // Beyond the end it stops at Max - ViewportSize, even with the pointer outside.
  Scene.Host().MouseMove({}, {60, 190});
  EXPECT_FLOAT_EQ(bar->Value(), 80);
  Scene.Host().MouseUp(Native::TMouseButton::Left, {}, {60, 190});
  EXPECT_FALSE(bar->Track()->Thumb()->IsPressed());
  EXPECT_EQ(changes, 2);
  // A press on the track beside the thumb pages towards it.
  Scene.Host().MouseMove({}, {4, 10});
  Scene.Host().MouseDown(Native::TMouseButton::Left, {}, {4, 10});
  Scene.Host().MouseUp(Native::TMouseButton::Left, {}, {4, 10});
  EXPECT_FLOAT_EQ(bar->Value(), 60);
}

} // namespace
} // namespace Fmx::Test
