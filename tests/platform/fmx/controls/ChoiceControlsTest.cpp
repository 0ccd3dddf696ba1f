// Radio buttons excluding each other across the form, a radio group as one Tab stop that the
// arrows move through, the group box's caption and the corner button handing its shape to its
// style's background.

#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/CornerButton.h"
#include "platform/fmx/controls/GroupBox.h"
#include "platform/fmx/controls/RadioButton.h"
#include "tests/platform/fmx/controls/RangeScene.h"

#include <vector>

namespace Fmx::Test {
namespace {

class Choices : public RangeControls {
protected:
  TRadioButton* AddRadio(TRectF bounds, const std::string& group, TFmxObject* parent = nullptr) {
    auto* radio = Add<TRadioButton>(bounds, parent);
    radio->SetGroupName(group);
    return radio;
  }
  // The radio face is 18 x 18 at the left, centred vertically: a point on its blue ring.
  static TPointF FaceRing(const TControl& radio) {
    return radio.LocalToAbsolute({4, radio.Height() / 2});
  }
};

TEST_F(Choices, RadioButtonsOfAGroupExcludeEachOtherAcrossTheForm) {
  auto* box = Add<TGroupBox>(Bounds(150, 10, 161, 129));
  TRadioButton* inBox1 = AddRadio(Bounds(16, 40, 120, 19), "", box);
  TRadioButton* inBox2 = AddRadio(Bounds(16, 88, 120, 19), "", box);
  TRadioButton* outside = AddRadio(Bounds(10, 10, 120, 19), "");
  TRadioButton* other = AddRadio(Bounds(10, 40, 120, 19), "Other");
  TRadioButton* otherCase = AddRadio(Bounds(10, 70, 120, 19), "OTHER");
  other->SetChecked(true);
  int clicks = 0;
  inBox2->OnClick = [&](TObject*) { ++clicks; };

  inBox1->SetChecked(true);
  outside->SetChecked(true);
  EXPECT_FALSE(inBox1->IsChecked()) << "the empty group spans the form, not the box";
  ClickAt(FaceRing(*inBox2));
  EXPECT_TRUE(inBox2->IsChecked());
  EXPECT_FALSE(outside->IsChecked());
  EXPECT_TRUE(other->IsChecked()) << "another group is left alone";
  ClickAt(FaceRing(*inBox2));
  EXPECT_TRUE(inBox2->IsChecked()) << "clicking a checked radio button keeps it checked";
  EXPECT_EQ(clicks, 2);
  otherCase->SetChecked(true);
  EXPECT_FALSE(other->IsChecked()) << "group names compare ignoring case";
  // Space checks the focused one.
  Scene.Host().SetFocused(inBox1);
  Key(Native::vkSpace);
  EXPECT_TRUE(inBox1->IsChecked());
  EXPECT_FALSE(inBox2->IsChecked());
}

TEST_F(Choices, ArrowsMoveTheCheckAndTheFocusThroughTheGroupWrappingRound) {
  // Three of the empty group in a box, in Tab order c, a, b; one of the empty group outside the
  // box, one of another group inside it, and a disabled one: none of those three is visited.
  auto* box = Add<TGroupBox>(Bounds(150, 10, 161, 200));
  TRadioButton* a = AddRadio(Bounds(16, 40, 120, 19), "", box);
  TRadioButton* b = AddRadio(Bounds(16, 70, 120, 19), "", box);
  TRadioButton* other = AddRadio(Bounds(16, 100, 120, 19), "Other", box);
  TRadioButton* c = AddRadio(Bounds(16, 130, 120, 19), "", box);
  TRadioButton* off = AddRadio(Bounds(16, 160, 120, 19), "", box);
  TRadioButton* outside = AddRadio(Bounds(10, 10, 120, 19), "");
  c->SetTabOrder(0);
  a->SetTabOrder(1);
  b->SetTabOrder(2);
  off->SetEnabled(false);
  a->SetChecked(true);
  Scene.Host().SetFocused(a);
  struct TCase {
    uint16_t Key;
    TRadioButton* Lands;
  };
  const TCase cases[] = {
      {Native::vkDown, b}, {Native::vkRight, c}, {Native::vkDown, a}, // past the last: the first
      {Native::vkUp, c},   {Native::vkLeft, b},  {Native::vkUp, a},
  };
  for (const TCase& step : cases) {
    Key(step.Key);
    EXPECT_EQ(Scene.Host().Focused(), step.Lands) << step.Key;
    for (TRadioButton* radio : {a, b, c})
      EXPECT_EQ(radio->IsChecked(), radio == step.Lands) << step.Key;
    EXPECT_FALSE(outside->IsChecked() || off->IsChecked());
  }
  EXPECT_TRUE(IsBlue(PixelAt(FaceRing(*a)))) << Describe(PixelAt(FaceRing(*a)));
  // A group of one leaves the arrows alone.
  Scene.Host().SetFocused(other);
  uint16_t down = Native::vkDown;
  char32_t none = 0;
  Scene.Host().KeyDown(down, none, {});
  EXPECT_EQ(down, Native::vkDown);
  EXPECT_EQ(Scene.Host().Focused(), other);
}

TEST_F(Choices, ARadioGroupIsOneTabStopThatLandsOnTheCheckedButton) {
  // The demo's box: RadioButton2 (Tab order 0) and RadioButton1 (1, checked), between a
  // control before the box and one after it.
  auto* before = Add<TRadioButton>(Bounds(10, 10, 120, 19));
  before->SetGroupName("before");
  auto* box = Add<TGroupBox>(Bounds(150, 10, 161, 129));
  TRadioButton* radio1 = AddRadio(Bounds(16, 40, 120, 17), "", box);
  TRadioButton* radio2 = AddRadio(Bounds(16, 88, 120, 19), "", box);
  radio2->SetTabOrder(0);
  radio1->SetTabOrder(1);
  auto* after = Add<TRadioButton>(Bounds(10, 200, 120, 19));
  after->SetGroupName("after");
  radio1->SetChecked(true);
  EXPECT_EQ(Scene.Host().TabStops(), (std::vector<TControl*>{before, radio1, after}));

  struct TCase {
    TRadioButton* From;
    bool Backward;
    TRadioButton* Lands;
  };
  const TCase cases[] = {
      {before, false, radio1},
      {radio1, false, after},
      {after, true, radio1},
      {radio1, true, before},
  };
  for (const TCase& step : cases) {
    Scene.Host().SetFocused(step.From);
    Press(Native::vkTab, step.Backward ? Native::ssShift : 0);
    EXPECT_EQ(Scene.Host().Focused(), step.Lands);
  }
  // With the other one checked, Tab lands there; with none checked, on the first in Tab order.
  radio2->SetChecked(true);
  Scene.Host().SetFocused(before);
  Press(Native::vkTab);
  EXPECT_EQ(Scene.Host().Focused(), radio2);
  radio2->SetChecked(false);
  Scene.Host().SetFocused(before);
  Press(Native::vkTab);
  EXPECT_EQ(Scene.Host().Focused(), radio2);
  // A focused member that is not checked (focused from code) is the group's stop while it has
  // the focus, so that Tab leaves the group from it.
  radio1->SetChecked(true);
  Scene.Host().SetFocused(radio2);
  Press(Native::vkTab);
  EXPECT_EQ(Scene.Host().Focused(), after);
}

TEST_F(Choices, RadioFaceFollowsIsCheckedFromTheStart) {
  auto checked = std::make_unique<TRadioButton>();
  checked->SetChecked(true);
  checked->SetBounds(10, 10, 120, 19);
  auto* on = static_cast<TRadioButton*>(Scene.AddObject(std::move(checked)));
  TRadioButton* off = AddRadio(Bounds(10, 40, 120, 19), "elsewhere");
  EXPECT_TRUE(IsBlue(PixelAt(FaceRing(*on)))) << Describe(PixelAt(FaceRing(*on)));
  EXPECT_TRUE(IsWhite(PixelAt(FaceRing(*off)))) << Describe(PixelAt(FaceRing(*off)));
  on->SetText("RadioButton1");
  EXPECT_EQ(AsTextPart(on->FindStyleResource("text"))->PartText(), "RadioButton1");
  off->SetChecked(true);
  EXPECT_TRUE(IsBlue(PixelAt(FaceRing(*off)))) << Describe(PixelAt(FaceRing(*off)));
}

TEST_F(Choices, GroupBoxCaptionSitsAboveItsPanel) {
  auto* box = Add<TGroupBox>(Bounds(10, 10, 161, 129));
  auto darkInCaptionBand = [&] {
    Scene.Paint(TAlphaColors::White);
    int dark = 0;
    for (int y = 10; y < 25; ++y)
      for (int x = 15; x < 90; ++x) dark += IsDark(Scene.Bitmap().Pixel(x, y));
    return dark;
  };
  EXPECT_EQ(darkInCaptionBand(), 0) << "the designer text is replaced by the empty caption";
  box->SetText("GroupBox1");
  EXPECT_EQ(AsTextPart(box->FindStyleResource("text"))->PartText(), "GroupBox1");
  EXPECT_GT(darkInCaptionBand(), 20);
}

TEST_F(Choices, CornerButtonShapesItsBackground) {
  auto* button = Add<TCornerButton>(Bounds(10, 10, 129, 41));
  auto shape = [&](const char* name) { return button->StylesData(std::string("background.") + name); };
  EXPECT_EQ(shape("XRadius").AsFloat(), 3) << "the button's defaults reach the style too";
  button->SetXRadius(7);
  button->SetYRadius(7);
  button->SetCorners({TCorner::TopLeft});
  button->SetSides({TSide::Top, TSide::Left});
  EXPECT_EQ(shape("XRadius").AsFloat(), 7);
  EXPECT_EQ(shape("YRadius").AsFloat(), 7);
  EXPECT_EQ(TTypeOf<TCorners>::From(shape("Corners")), TCorners{TCorner::TopLeft});
  EXPECT_EQ(TTypeOf<TSides>::From(shape("Sides")), (TSides{TSide::Top, TSide::Left}));
  // The rounded top-left corner leaves the corner pixel white; the square top-right corner is
  // rim grey; the right side, not among the sides, has no rim.
  EXPECT_TRUE(IsWhite(PixelAt({10.5f, 10.5f}))) << Describe(PixelAt({10.5f, 10.5f}));
  EXPECT_TRUE(IsGrey(PixelAt({10 + 129 - 10, 10.5f}))) << Describe(PixelAt({129, 10.5f}));
  EXPECT_TRUE(IsWhite(PixelAt({10 + 128.5f, 30}))) << Describe(PixelAt({138.5f, 30}));
  button->SetSides(AllSides);
  EXPECT_TRUE(IsGrey(PixelAt({10 + 128.5f, 30}))) << Describe(PixelAt({138.5f, 30}));
  // A new style copy gets the shape again.
  button->NeedStyleLookup();
  Scene.Prepare();
  EXPECT_EQ(shape("XRadius").AsFloat(), 7);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  button->SetText("CornerButton1");
  ClickAt({70, 30});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(AsTextPart(button->FindStyleResource("text"))->PartText(), "CornerButton1");
}

} // namespace
} // namespace Fmx::Test
