// Track bars under the Sierra sheet: the parts of their orientation, the thumb placed by value
// (Min at the left, or at the bottom), the highlight reaching from there to the thumb's centre,
// dragging, clicking the track, keys, the wheel and focus.

#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/controls/GroupBox.h"
#include "platform/fmx/controls/Thumb.h"
#include "platform/fmx/controls/TrackBar.h"
#include "tests/platform/fmx/controls/RangeScene.h"

#include <algorithm>
#include <vector>

namespace Fmx::Test {
namespace {

class TrackBars : public RangeControls {
protected:
  // A bar turned before it takes its style, as a stored definition turns it.
  TTrackBar* AddBar(TRectF bounds, TOrientation orientation, TFmxObject* parent = nullptr) {
    auto bar = std::make_unique<TTrackBar>();
    bar->SetOrientation(orientation);
    auto* added = static_cast<TTrackBar*>((parent ? parent : &Scene)->AddObject(std::move(bar)));
    added->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    Scene.Prepare();
    return added;
  }
};

TEST_F(TrackBars, ShowThePartsOfTheirOrientationAtTheStyleThickness) {
  struct TCase {
    TOrientation Orientation;
    TRectF Bounds;
    TSizeF Size; // after the style's FixedHeight of 19
    const char *Shown[2], *Hidden[2];
  };
  const TCase cases[] = {
      {TOrientation::Horizontal, Bounds(0, 0, 115, 30), {115, 19}, {"htrack", "hthumb"}, {"vtrack", "vthumb"}},
      {TOrientation::Vertical, Bounds(0, 0, 30, 133), {19, 133}, {"vtrack", "vthumb"}, {"htrack", "hthumb"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Shown[0]);
    TTrackBar* bar = AddBar(c.Bounds, c.Orientation);
    EXPECT_EQ(bar->Size()->Size(), c.Size) << "a vertical bar takes the fixed height as its width";
    for (const char* name : c.Shown) {
      ASSERT_NE(Part<TControl>(*bar, name), nullptr) << name;
      EXPECT_TRUE(Part<TControl>(*bar, name)->Visible()) << name;
    }
    for (const char* name : c.Hidden) EXPECT_FALSE(Part<TControl>(*bar, name)->Visible()) << name;
    Scene.RemoveObject(bar).reset();
  }
}

TEST_F(TrackBars, HighlightReachesTheThumbCentre) {
  // The thumb is 19 units (the style's "thumbsize" tag) and moves over length - 19 units.
  struct TCase {
    TOrientation Orientation;
    float Value;
    TRectF Thumb;    // in the bar's coordinates, before the thumb's margins of -2
    float Highlight; // width or height of the visible track's highlight
  };
  const TCase cases[] = {
      {TOrientation::Horizontal, 0, {0, 0, 19, 19}, 10},      // 9.5 rounds up
      {TOrientation::Horizontal, 50, {48, 0, 67, 19}, 58},    // the demo's TrackBar1
      {TOrientation::Horizontal, 100, {96, 0, 115, 19}, 106},
      {TOrientation::Vertical, 50, {0, 57, 19, 76}, 67},      // the demo's TrackBar2
      // Min at the bottom: 25 puts the thumb 28.5 units above it, the highlight below it.
      {TOrientation::Vertical, 25, {0, 85.5f, 19, 104.5f}, 38},
      {TOrientation::Vertical, 100, {0, 0, 19, 19}, 124},
  };
  for (const TCase& c : cases) {
    const bool horizontal = c.Orientation == TOrientation::Horizontal;
    SCOPED_TRACE(std::to_string(c.Value) + (horizontal ? " horizontal" : " vertical"));
    TTrackBar* bar = AddBar(horizontal ? Bounds(0, 0, 115, 19) : Bounds(0, 0, 19, 133), c.Orientation);
    bar->SetValue(c.Value);
    Scene.Prepare();
    EXPECT_EQ(bar->ThumbRect(), c.Thumb);
    auto* thumb = Part<TControl>(*bar, horizontal ? "hthumb" : "vthumb");
    EXPECT_EQ(thumb->BoundsRect(), TRectF(c.Thumb.Left - 2, c.Thumb.Top - 2, c.Thumb.Right + 2, c.Thumb.Bottom + 2));
    auto* highlight = Part<TControl>(*bar, horizontal ? "htrack.highlight" : "vtrack.highlight");
    EXPECT_EQ(horizontal ? highlight->Width() : highlight->Height(), c.Highlight);
    Scene.RemoveObject(bar).reset();
  }
}

TEST_F(TrackBars, PixelsShowBlueFromMinToTheThumbAndGreyAfterIt) {
  TTrackBar* h = AddBar(Bounds(10, 10, 115, 19), TOrientation::Horizontal);
  TTrackBar* v = AddBar(Bounds(200, 10, 19, 133), TOrientation::Vertical);
  // At 25 the thumb covers 24..43 along the bar from Min (the left, or the bottom at 143);
  // at 75, 72..91.
  h->SetValue(25);
  v->SetValue(25);
  for (TPointF p : {TPointF{10 + 15, 19.5f}, TPointF{209.5f, 143 - 15}})
    EXPECT_TRUE(IsBlue(PixelAt(p))) << p.X << "," << p.Y << " " << Describe(PixelAt(p));
  for (TPointF p : {TPointF{10 + 60, 19.5f}, TPointF{209.5f, 143 - 60}, TPointF{10 + 100, 19.5f},
                    TPointF{209.5f, 143 - 100}})
    EXPECT_TRUE(IsGrey(PixelAt(p))) << p.X << "," << p.Y << " " << Describe(PixelAt(p));
  h->SetValue(75);
  v->SetValue(75);
  for (TPointF p : {TPointF{10 + 60, 19.5f}, TPointF{209.5f, 143 - 60}})
    EXPECT_TRUE(IsBlue(PixelAt(p))) << p.X << "," << p.Y << " " << Describe(PixelAt(p));
}

TEST_F(TrackBars, DraggingAVerticalThumbUpRaisesTheValue) {
  TTrackBar* bar = AddBar(Bounds(200, 10, 19, 133), TOrientation::Vertical);
  bar->SetValue(50); // the thumb covers 57..76 from the top (67..86 in the scene)
  Move({209, 76});
  Down({209, 76});
  Move({209, 76 - 24}); // 24 of the 114 free units up
  Up({209, 76 - 24});
  EXPECT_NEAR(bar->Value(), 50 + 2400.0f / 114, 0.01f);
  ClickAt({209, 140}); // near the bottom: the thumb's centre comes there, its lowest place
  EXPECT_EQ(bar->Value(), 0);
}

TEST_F(TrackBars, DraggingTheThumbMovesTheValueAndPressesTheKnob) {
  TTrackBar* bar = AddBar(Bounds(10, 10, 115, 19), TOrientation::Horizontal);
  bar->SetValue(50);
  auto* thumb = Part<TControl>(*bar, "hthumb");
  const TPointF knob{10 + 57.5f, 19.5f};
  const TAlphaColor normalKnob = PixelAt(knob);
  int changes = 0;
  bar->OnChange = [&](TObject*) { ++changes; };
  // Taken 9 units into the thumb (48..67) and pulled 24 units right: 72 of 96 free units.
  Move({10 + 57, 19});
  Down({10 + 57, 19});
  EXPECT_EQ(bar->Value(), 50) << "a press on the thumb does not move it";
  EXPECT_TRUE(thumb->IsPressed());
  EXPECT_NE(PixelAt(knob), normalKnob) << "the knob turns light grey while pressed";
  Move({10 + 81, 19});
  EXPECT_FLOAT_EQ(bar->Value(), 75);
  Move({400, 19}); // beyond the end, and off the bar: still dragging
  EXPECT_FLOAT_EQ(bar->Value(), 100);
  Move({10 + 81, 19});
  Up({10 + 81, 19});
  EXPECT_FLOAT_EQ(bar->Value(), 75);
  EXPECT_FALSE(thumb->IsPressed());
  EXPECT_EQ(PixelAt({10 + 81.5f, 19.5f}), normalKnob) << "released, the knob is white again";
  EXPECT_FALSE(bar->Dragging());
  EXPECT_EQ(changes, 3);
  Move({10 + 20, 19});
  EXPECT_FLOAT_EQ(bar->Value(), 75) << "moves after the release change nothing";
}

TEST_F(TrackBars, ClickingTheTrackBringsTheThumbCentreThere) {
  TTrackBar* bar = AddBar(Bounds(10, 10, 115, 19), TOrientation::Horizontal);
  struct TCase {
    float Frequency, At, Value;
  };
  const TCase cases[] = {
      {0, 20, 10.9375f},   // (20 - 9.5) / 96 of the range
      {10, 20, 10},        // on the steps of the frequency
      {0, 114, 100},       // past the last centre
      {0, 2, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.At);
    bar->SetFrequency(c.Frequency);
    bar->SetValue(50);
    ClickAt({10 + c.At, 19});
    EXPECT_FLOAT_EQ(bar->Value(), c.Value);
  }
}

TEST_F(TrackBars, KeysAndTheWheelMoveTheValueTheWayTheArrowPoints) {
  // One table for both orientations: a vertical bar has Min at the bottom, so Up raises it
  // there as Right does on a horizontal one.
  TTrackBar* h = AddBar(Bounds(10, 10, 115, 19), TOrientation::Horizontal);
  TTrackBar* v = AddBar(Bounds(200, 10, 19, 133), TOrientation::Vertical);
  h->SetValue(50);
  Key(Native::vkRight);
  EXPECT_EQ(h->Value(), 50) << "not focused yet";
  ClickAt({10 + 57.5f, 19}); // on the thumb: focuses, leaves the value
  ASSERT_EQ(Scene.Host().Focused(), h);
  struct TCase {
    uint16_t Key; // or 0 for a notch of the wheel by Wheel
    int Wheel;
    float Frequency, Value;
  };
  const TCase cases[] = {
      {Native::vkRight, 0, 0, 51},  {Native::vkLeft, 0, 0, 50},   {Native::vkUp, 0, 0, 51},
      {Native::vkDown, 0, 0, 50},   {Native::vkLeft, 0, 0, 49},   {Native::vkPrior, 0, 0, 59},
      {Native::vkNext, 0, 0, 49},   {Native::vkEnd, 0, 0, 100},   {Native::vkRight, 0, 0, 100},
      {Native::vkPrior, 0, 0, 100}, {0, 120, 0, 100},             {0, -120, 0, 99},
      {0, -240, 0, 97},             {0, 60, 0, 97.5f},            {Native::vkHome, 0, 0, 0},
      {Native::vkDown, 0, 0, 0},    {Native::vkNext, 0, 0, 0},    {0, -120, 0, 0},
      {Native::vkUp, 0, 10, 10},    {Native::vkRight, 0, 10, 20}, {Native::vkPrior, 0, 10, 30},
      {0, 120, 10, 40},             {Native::vkNext, 0, 10, 30},
  };
  for (TTrackBar* bar : {h, v}) {
    SCOPED_TRACE(bar == h ? "horizontal" : "vertical");
    Scene.Host().SetFocused(bar);
    bar->SetFrequency(0);
    bar->SetValue(50);
    const TPointF over = bar->LocalToAbsolute(bar->LocalRect().CenterPoint());
    Move(over);
    for (const TCase& c : cases) {
      bar->SetFrequency(c.Frequency);
      if (c.Key) {
        Key(c.Key);
      } else {
        const float before = bar->Value();
        const bool handled = Scene.Host().MouseWheel({}, c.Wheel);
        EXPECT_EQ(handled, bar->Value() != before) << "at either end the wheel is the parent's";
      }
      EXPECT_FLOAT_EQ(bar->Value(), c.Value) << "key " << c.Key << ", wheel " << c.Wheel;
    }
  }
}

TEST_F(TrackBars, TheThumbFollowsTheArrowOnTheScreen) {
  // Up lifts a vertical thumb, End puts it at the top with the blue below it; Right moves a
  // horizontal one right.
  TTrackBar* h = AddBar(Bounds(10, 10, 115, 19), TOrientation::Horizontal);
  TTrackBar* v = AddBar(Bounds(200, 10, 19, 133), TOrientation::Vertical);
  h->SetValue(50);
  v->SetValue(50);
  const auto thumbAt = [](TTrackBar* bar, const char* name) {
    return Part<TControl>(*bar, name)->GetAbsoluteRect().CenterPoint();
  };
  Scene.Host().SetFocused(h);
  const TPointF hBefore = thumbAt(h, "hthumb");
  Key(Native::vkRight);
  EXPECT_GT(thumbAt(h, "hthumb").X, hBefore.X);
  Scene.Host().SetFocused(v);
  const TPointF vBefore = thumbAt(v, "vthumb");
  Key(Native::vkUp);
  EXPECT_LT(thumbAt(v, "vthumb").Y, vBefore.Y);
  Key(Native::vkEnd);
  EXPECT_FLOAT_EQ(thumbAt(v, "vthumb").Y, 10 + 9.5f) << "End: at the top";
  EXPECT_TRUE(IsBlue(PixelAt({209.5f, 10 + 40})));
  EXPECT_TRUE(IsBlue(PixelAt({209.5f, 10 + 125})));
  Key(Native::vkHome);
  EXPECT_FLOAT_EQ(thumbAt(v, "vthumb").Y, 143 - 9.5f) << "Home: at the bottom";
  EXPECT_TRUE(IsGrey(PixelAt({209.5f, 10 + 40})));
}

TEST_F(TrackBars, TheThumbOfAFocusedBarShowsItsNormalFace) {
  struct TCase {
    TOrientation Orientation;
    TRectF Bounds;
    const char* Thumb;
    TPointF Elsewhere; // on the bar, away from the thumb
  } const cases[] = {
      {TOrientation::Horizontal, Bounds(10, 10, 115, 19), "hthumb", {15, 19}},
      {TOrientation::Vertical, Bounds(200, 10, 19, 133), "vthumb", {209, 15}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Thumb);
    TTrackBar* bar = AddBar(c.Bounds, c.Orientation);
    const TRectF r = Part<TControl>(*bar, c.Thumb)->GetAbsoluteRect();
    const auto thumbPixels = [&] {
      Scene.Paint(0xFFFFFFFF);
      std::vector<TAlphaColor> pixels;
      for (int y = int(r.Top); y < int(r.Bottom); ++y)
        for (int x = int(r.Left); x < int(r.Right); ++x) pixels.push_back(Scene.Bitmap().Pixel(x, y));
      return pixels;
    };
    const std::vector<TAlphaColor> normal = thumbPixels();
    ASSERT_TRUE(std::any_of(normal.begin(), normal.end(), IsGrey)) << "the knob's rim shows";
    Scene.Host().SetFocused(bar);
    EXPECT_EQ(thumbPixels(), normal) << "focused";
    Move(c.Elsewhere);
    Move({300, 230});
    EXPECT_EQ(thumbPixels(), normal) << "focused, after the pointer passed over the bar";
    Scene.Host().SetFocused(nullptr);
    Scene.RemoveObject(bar).reset();
  }
}

TEST_F(TrackBars, APressFocusesTheBarOrWithCanParentFocusItsParent) {
  auto* box = Add<TGroupBox>(Bounds(0, 0, 300, 200));
  box->SetCanFocus(true);
  TTrackBar* bar = AddBar(Bounds(10, 30, 115, 19), TOrientation::Horizontal, box);
  ClickAt({10 + 57.5f, 39});
  EXPECT_EQ(Scene.Host().Focused(), bar);

  Scene.Host().SetFocused(nullptr);
  bar->SetCanFocus(false);
  ClickAt({10 + 57.5f, 39});
  EXPECT_EQ(Scene.Host().Focused(), nullptr);
  bar->SetCanParentFocus(true);
  ClickAt({10 + 57.5f, 39});
  EXPECT_EQ(Scene.Host().Focused(), box);
}

TEST_F(TrackBars, ValueStaysInTheRangeAndOnTheSteps) {
  TTrackBar* bar = AddBar(Bounds(10, 10, 115, 19), TOrientation::Horizontal);
  struct TCase {
    float Min, Max, Frequency, Set, Value;
  };
  const TCase cases[] = {
      {0, 100, 0, 150, 100}, {0, 100, 0, -3, 0}, {0, 100, 25, 60, 50},
      {10, 20, 3, 14, 13},   {0, 100, 0, 42.5f, 42.5f},
  };
  for (const TCase& c : cases) {
    bar->SetMin(c.Min);
    bar->SetMax(c.Max);
    bar->SetFrequency(c.Frequency);
    bar->SetValue(c.Set);
    EXPECT_FLOAT_EQ(bar->Value(), c.Value) << c.Set;
  }
  // Narrowing the range takes the value along.
  bar->SetFrequency(0);
  bar->SetMin(0);
  bar->SetMax(100);
  bar->SetValue(80);
  bar->SetMax(60);
  EXPECT_EQ(bar->Value(), 60);
}

TEST_F(TrackBars, AStyleWithoutOrientedPartsOrThumbSizeUsesThePlainOnes) {
  // A book's "trackbarstyle" with one "track" (holding a "highlight") and one "thumb", and no
  // "thumbsize" tag: the thumb is as long as the bar is thick.
  auto sheet = std::make_unique<TStyleContainer>();
  auto add = [](TFmxObject& parent, auto made, const char* name, TAlignLayout align) {
    auto* o = static_cast<decltype(made.get())>(parent.AddObject(std::move(made)));
    o->SetStyleName(name);
    o->SetAlign(align);
    return o;
  };
  auto* root = add(*sheet, std::make_unique<TLayout>(), "trackbarstyle", TAlignLayout::None);
  auto* track = add(*root, std::make_unique<TLayout>(), "track", TAlignLayout::Client);
  add(*track, std::make_unique<TLayout>(), "highlight", TAlignLayout::Top);
  add(*root, std::make_unique<TThumb>(), "thumb", TAlignLayout::Client);
  TStyleBook book;
  book.SetStyle(std::move(sheet));
  Scene.SetStyleBook(&book);

  TTrackBar* bar = AddBar(Bounds(0, 0, 12, 100), TOrientation::Vertical);
  bar->SetValue(50);
  EXPECT_EQ(bar->Width(), 12) << "no fixed size in this style";
  EXPECT_EQ(bar->ThumbRect(), TRectF(0, 44, 12, 56));
  auto* highlight = Part<TLayout>(*bar, "highlight");
  auto* thumb = Part<TThumb>(*bar, "thumb");
  ASSERT_TRUE(highlight && thumb);
  EXPECT_EQ(thumb->BoundsRect(), TRectF(0, 44, 12, 56));
  EXPECT_EQ(highlight->Height(), 50);
  Scene.RemoveObject(bar).reset();
  Scene.SetStyleBook(nullptr);
}

} // namespace
} // namespace Fmx::Test
