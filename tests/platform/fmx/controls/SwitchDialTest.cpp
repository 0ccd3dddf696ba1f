// The switch (toggled by click and Space, drawn on or off by its style) and the arc dial
// (turned by dragging, its tick rotated to minus the value, its read-out only while dragged).

#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/ArcDial.h"
#include "platform/fmx/controls/Switch.h"
#include "tests/platform/fmx/controls/RangeScene.h"

namespace Fmx::Test {
namespace {

TEST_F(RangeControls, SwitchTogglesByClickAndSpaceAndShowsTheThumbAtTheRightWhenOn) {
  auto* sw = Add<TSwitch>(Bounds(10, 10, 52, 24));
  EXPECT_EQ(sw->Size()->Size(), TSizeF(40, 20)) << "the style's fixed size";
  int switches = 0;
  sw->OnSwitch = [&](TObject*) { ++switches; };
  // Off: the white thumb at the left end of a grey track. On: a blue track left of the thumb.
  const TPointF left{10 + 6, 20}, right{10 + 34, 20};
  EXPECT_TRUE(IsWhite(PixelAt(left))) << Describe(PixelAt(left));
  EXPECT_TRUE(IsGrey(PixelAt(right))) << Describe(PixelAt(right));
  ClickAt({30, 20});
  EXPECT_TRUE(sw->IsChecked());
  EXPECT_TRUE(IsBlue(PixelAt(left))) << Describe(PixelAt(left));
  EXPECT_FALSE(IsGrey(PixelAt(right))) << Describe(PixelAt(right));
  ASSERT_EQ(Scene.Host().Focused(), sw);
  Key(Native::vkSpace);
  EXPECT_FALSE(sw->IsChecked());
  EXPECT_TRUE(IsWhite(PixelAt(left))) << Describe(PixelAt(left));
  // A press that leaves the switch before the release is no click.
  Move({30, 20});
  Down({30, 20});
  Move({200, 200});
  Up({200, 200});
  EXPECT_FALSE(sw->IsChecked());
  EXPECT_EQ(switches, 2);
}

TEST_F(RangeControls, SwitchOnBeforeItsStyleStartsWithTheOnFace) {
  auto sw = std::make_unique<TSwitch>();
  sw->SetChecked(true);
  sw->SetBounds(10, 10, 40, 20);
  Scene.AddObject(std::move(sw));
  EXPECT_TRUE(IsBlue(PixelAt({10 + 6, 20}))) << Describe(PixelAt({10 + 6, 20}));
}

TEST_F(RangeControls, SwitchGivenMoreRoomKeepsItsPicturesCentred) {
  auto* sw = Add<TSwitch>(Bounds(10, 10, 40, 20));
  sw->SetAlign(TAlignLayout::Client); // the scene gives it 320 x 240
  Scene.Prepare();
  ASSERT_EQ(sw->Width(), 320);
  EXPECT_TRUE(IsWhite(PixelAt({10, 10}))) << "nothing at the corner";
  EXPECT_TRUE(IsGrey(PixelAt({160 + 14, 120}))) << Describe(PixelAt({160 + 14, 120}));
}

TEST_F(RangeControls, DialTurnsWithThePointerAndShowsItsReadOutOnlyWhileDragged) {
  auto* dial = Add<TArcDial>(Bounds(20, 20, 81, 73));
  auto* tick = Part<TControl>(*dial, "tick");
  auto* readOut = Part<TControl>(*dial, "tracktext");
  ASSERT_TRUE(tick && readOut);
  EXPECT_EQ(readOut->Opacity(), 0);
  const TPointF centre{20 + 40.5f, 20 + 36.5f};
  // Taken at 3 o'clock and turned to 12 o'clock, then on to 9 o'clock by way of 10:30.
  Move({centre.X + 30, centre.Y});
  Down({centre.X + 30, centre.Y});
  EXPECT_EQ(dial->Value(), 0) << "a press does not turn it";
  EXPECT_EQ(readOut->Opacity(), 1);
  Move({centre.X, centre.Y - 30});
  EXPECT_NEAR(dial->Value(), 90, 0.01);
  EXPECT_NEAR(tick->RotationAngle(), -90, 0.01);
  EXPECT_EQ(AsTextPart(readOut)->PartText(), "90\u00B0");
  Move({centre.X - 20, centre.Y - 20});
  Move({centre.X - 30, centre.Y});
  EXPECT_NEAR(dial->Value(), 180, 0.01);
  // Past 9 o'clock downwards, and back round through 3 o'clock: the value wraps into 0..360.
  Move({centre.X, centre.Y + 30});
  Move({centre.X + 30, centre.Y + 1});
  EXPECT_NEAR(dial->Value(), 358.09, 0.01);
  Up({centre.X + 30, centre.Y + 1});
  EXPECT_EQ(readOut->Opacity(), 0);
  Move({centre.X, centre.Y - 30});
  EXPECT_NEAR(dial->Value(), 358.09, 0.01) << "moves after the release change nothing";
}

TEST_F(RangeControls, DialDotTurnsCounterClockwiseFromThreeOClock) {
  auto* dial = Add<TArcDial>(Bounds(20, 20, 81, 73));
  // The 5-unit dot is centred 32 units from the centre (the 73-unit disc less 2 and half the dot).
  const TPointF centre{20 + 40.5f, 20 + 36.5f};
  const TPointF threeOClock{centre.X + 32, centre.Y}, twelveOClock{centre.X, centre.Y - 32};
  EXPECT_TRUE(IsDark(PixelAt(threeOClock))) << Describe(PixelAt(threeOClock));
  EXPECT_FALSE(IsDark(PixelAt(twelveOClock)));
  dial->SetValue(90);
  EXPECT_EQ(Part<TControl>(*dial, "tick")->RotationAngle(), -90);
  EXPECT_TRUE(IsDark(PixelAt(twelveOClock))) << Describe(PixelAt(twelveOClock));
  EXPECT_FALSE(IsDark(PixelAt(threeOClock)));
  EXPECT_EQ(Part<TControl>(*dial, "tracktext")->Opacity(), 0) << "no read-out without a drag";
}

TEST_F(RangeControls, DialTurnsByKeysAndTheWheelAndWrapsRound) {
  // A degree an arrow or a notch, 36 a page; Home and End the ends of the turn (0 and 359).
  auto* dial = Add<TArcDial>(Bounds(20, 20, 81, 73));
  Move({20 + 40.5f, 20 + 36.5f});
  Key(Native::vkUp);
  EXPECT_EQ(dial->Value(), 0) << "not focused yet";
  EXPECT_TRUE(Scene.Host().MouseWheel({}, 120)) << "the wheel needs no focus";
  EXPECT_EQ(dial->Value(), 1);
  Scene.Host().SetFocused(dial);
  struct TCase {
    uint16_t Key; // or 0 for the wheel by Wheel
    int Wheel;
    float Value;
  };
  const TCase cases[] = {
      {Native::vkUp, 0, 2},      {Native::vkRight, 0, 3},  {Native::vkDown, 0, 2},
      {Native::vkLeft, 0, 1},    {Native::vkPrior, 0, 37}, {Native::vkNext, 0, 1},
      {Native::vkNext, 0, 325},  {Native::vkPrior, 0, 1},  {Native::vkEnd, 0, 359},
      {Native::vkRight, 0, 0},   {Native::vkLeft, 0, 359}, {Native::vkHome, 0, 0},
      {0, -120, 359},            {0, 240, 1},              {0, -60, 0.5f},
  };
  for (const TCase& c : cases) {
    if (c.Key)
      Key(c.Key);
    else
      EXPECT_TRUE(Scene.Host().MouseWheel({}, c.Wheel));
    EXPECT_FLOAT_EQ(dial->Value(), c.Value) << "key " << c.Key << ", wheel " << c.Wheel;
    EXPECT_FLOAT_EQ(Part<TControl>(*dial, "tick")->RotationAngle(), -c.Value);
  }
  uint16_t tab = Native::vkTab;
  char32_t none = 0;
  dial->KeyDown(tab, none, {});
  EXPECT_EQ(tab, Native::vkTab) << "other keys are left to the form";
}

} // namespace
} // namespace Fmx::Test
