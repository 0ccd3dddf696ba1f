// The button kinds' press table, stays-pressed groups, the check box's toggle and the text part,
// driven through the root host one pointer event at a time.

#include "platform/fmx/controls/Button.h"
#include "platform/fmx/controls/CheckBox.h"
#include "platform/fmx/controls/Label.h"
#include "platform/fmx/controls/SpeedButton.h"
#include "tests/platform/fmx/controls/NestedScene.h"

namespace Fmx::Test {
namespace {

constexpr TPointF Inside{50, 20}, Outside{250, 150};

TEST_F(NestedControls, ButtonPressTableOneEventAtATime) {
  enum TEvent { MoveIn, MoveOut, Press, Release };
  struct TStep {
    TEvent Event;
    bool Over, Pressed;
    int Clicks;
  };
  struct TCase {
    const char* Name;
    std::vector<TStep> Steps;
  };
  const std::vector<TCase> cases = {
      {"click", {{MoveIn, true, false, 0}, {Press, true, true, 0}, {Release, true, false, 1}}},
      {"leave while held keeps it pressed; back and release clicks",
       {{MoveIn, true, false, 0},
        {Press, true, true, 0},
        {MoveOut, false, true, 0},
        {MoveIn, true, true, 0},
        {Release, true, false, 1}}},
      {"release outside: released, no click",
       {{MoveIn, true, false, 0},
        {Press, true, true, 0},
        {MoveOut, false, true, 0},
        {Release, false, false, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* b = Add<TButton>({10, 10, 90, 40});
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    TPointF at = Outside;
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
      const TStep& s = c.Steps[i];
      SCOPED_TRACE(i);
      switch (s.Event) {
      case MoveIn:
        Move(at = Inside);
        break;
      case MoveOut:
        Move(at = Outside);
        break;
      case Press:
        Down(at);
        break;
      case Release:
        Up(at);
        break;
      }
      EXPECT_EQ(b->IsMouseOver(), s.Over);
      EXPECT_EQ(b->IsPressed(), s.Pressed);
      EXPECT_EQ(clicks, s.Clicks);
    }
    Scene.RemoveObject(b).reset();
  }
  // The face shows Pressed only with the pointer over it: the key starts it pressed, once.
  auto* b = Add<TSpeedButton>({10, 10, 90, 40});
  b->SetCanFocus(true);
  Scene.Prepare();
  Scene.Host().SetFocused(b);
  for (int i = 0; i < 2; ++i) {
    uint16_t key = Native::vkSpace;
    char32_t ch = U' ';
    Scene.Host().KeyDown(key, ch, {});
  }
  EXPECT_EQ(Part<TTestFace>(*b, "background")->PressedStarts, 1);
}

TEST_F(NestedControls, RepeatClickClicksOnThePressOnly) {
  auto* b = Add<TButton>({10, 10, 90, 40});
  b->SetRepeatClick(true);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  Move(Inside);
  Down(Inside);
  EXPECT_EQ(clicks, 1);
  Up(Inside);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->IsPressed());
}

TEST_F(NestedControls, StaysPressedButtonTogglesAndRestoresOnAReleaseOutside) {
  auto* b = Add<TSpeedButton>({10, 10, 90, 40});
  b->SetStaysPressed(true);
  ClickAt(Inside);
  EXPECT_TRUE(b->IsPressed());
  // Pressing again and leaving before the release changes nothing.
  Down(Inside);
  Move(Outside);
  Up(Outside);
  EXPECT_TRUE(b->IsPressed());
  ClickAt(Inside);
  EXPECT_FALSE(b->IsPressed());
}

TEST_F(NestedControls, GroupKeepsOnePressedAcrossTheForm) {
  auto* left = Add<TSpeedButton>({0, 0, 50, 30});
  auto* panel = Add<TLabel>({0, 100, 300, 100}); // another parent in the same form
  auto* middle = Add<TSpeedButton>({0, 0, 50, 30}, panel);
  auto* alone = Add<TSpeedButton>({200, 0, 50, 30});
  for (TSpeedButton* b : {left, middle, alone})
    b->SetStaysPressed(true);
  left->SetGroupName("group1");
  middle->SetGroupName("GROUP1");
  alone->SetGroupName("other");
  middle->SetPressed(true);
  alone->SetPressed(true);

  ClickAt({25, 15});
  EXPECT_TRUE(left->IsPressed());
  EXPECT_FALSE(middle->IsPressed());
  EXPECT_TRUE(alone->IsPressed()); // another group
  // A pressed member of a group stays pressed when clicked again.
  ClickAt({25, 15});
  EXPECT_TRUE(left->IsPressed());
  // Pressing a member and releasing outside leaves the group as it was.
  Move({25, 115});
  Down({25, 115});
  Up(Outside);
  EXPECT_TRUE(left->IsPressed());
  EXPECT_FALSE(middle->IsPressed());
}

// Space and Return press a focused button while they are down and click it as they come up,
// one key event at a time; the focus leaving ends the press without a click.
TEST_F(NestedControls, AKeyPressesTheButtonWhileDownAndClicksAsItComesUp) {
  enum TEvent { KeyDown, KeyUp, FocusAway };
  struct TStep {
    TEvent Event;
    uint16_t Key;
    bool Pressed;
    int Clicks;
  };
  struct TCase {
    const char* Name;
    bool StaysPressed;
    std::vector<TStep> Steps;
  };
  using namespace Native;
  const std::vector<TCase> cases = {
      {"space", false, {{KeyDown, vkSpace, true, 0}, {KeyUp, vkSpace, false, 1}}},
      {"return", false, {{KeyDown, vkReturn, true, 0}, {KeyUp, vkReturn, false, 1}}},
      {"auto-repeat and another key change nothing",
       false,
       {{KeyDown, vkSpace, true, 0},
        {KeyDown, vkSpace, true, 0},
        {KeyDown, vkReturn, true, 0},
        {KeyUp, vkReturn, true, 0},
        {KeyUp, vkSpace, false, 1}}},
      {"the focus leaves while held", false, {{KeyDown, vkSpace, true, 0}, {FocusAway, 0, false, 0}, {KeyUp, vkSpace, false, 0}}},
      {"stays pressed: toggles as the key comes up",
       true,
       {{KeyDown, vkSpace, true, 0}, {KeyUp, vkSpace, true, 1}, {KeyDown, vkSpace, true, 1}, {KeyUp, vkSpace, false, 2}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* b = Add<TSpeedButton>({10, 10, 90, 40});
    b->SetCanFocus(true);
    b->SetStaysPressed(c.StaysPressed);
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    Scene.Host().SetFocused(b);
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
      const TStep& s = c.Steps[i];
      SCOPED_TRACE(i);
      uint16_t key = s.Key;
      char32_t ch = s.Key == vkSpace ? U' ' : 0;
      switch (s.Event) {
      case KeyDown:
        Scene.Host().KeyDown(key, ch, {});
        EXPECT_EQ(key, vkNone) << "handled";
        break;
      case KeyUp:
        Scene.Host().KeyUp(key, ch, {});
        break;
      case FocusAway:
        Scene.Host().SetFocused(nullptr);
        break;
      }
      EXPECT_EQ(b->IsPressed(), s.Pressed);
      EXPECT_EQ(clicks, s.Clicks);
    }
    Scene.RemoveObject(b).reset();
  }
  // The face shows Pressed only with the pointer over it: the key starts it pressed, once.
  auto* b = Add<TSpeedButton>({10, 10, 90, 40});
  b->SetCanFocus(true);
  Scene.Prepare();
  Scene.Host().SetFocused(b);
  for (int i = 0; i < 2; ++i) {
    uint16_t key = Native::vkSpace;
    char32_t ch = U' ';
    Scene.Host().KeyDown(key, ch, {});
  }
  EXPECT_EQ(Part<TTestFace>(*b, "background")->PressedStarts, 1);
}

TEST_F(NestedControls, StaysPressedButtonStartsItsFacePressed) {
  struct TCase {
    bool StaysPressed, Pressed;
    int Starts;
  };
  for (const TCase& c : {TCase{true, true, 1}, TCase{true, false, 0}, TCase{false, true, 0}}) {
    SCOPED_TRACE(std::to_string(c.StaysPressed) + std::to_string(c.Pressed));
    auto b = std::make_unique<TSpeedButton>();
    b->SetStaysPressed(c.StaysPressed);
    b->SetIsPressed(c.Pressed);
    auto* added = static_cast<TSpeedButton*>(Scene.AddObject(std::move(b)));
    Scene.Prepare();
    EXPECT_EQ(Part<TTestFace>(*added, "background")->PressedStarts, c.Starts);
    Scene.RemoveObject(added).reset();
  }
}

TEST_F(NestedControls, CheckBoxTogglesOnACompletedClickAndOnSpace) {
  auto* box = Add<TCheckBox>({10, 10, 90, 40});
  int changes = 0;
  box->OnChange = [&](TObject*) { ++changes; };
  ClickAt(Inside);
  EXPECT_TRUE(box->IsChecked());
  Down(Inside);
  Move(Outside);
  Up(Outside);
  EXPECT_TRUE(box->IsChecked());
  ClickAt(Inside);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_TRUE(box->IsFocused());
  uint16_t key = Native::vkSpace;
  char32_t ch = U' ';
  Scene.Host().KeyDown(key, ch, {});
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(key, Native::vkNone);
  EXPECT_EQ(changes, 3);
}

TEST_F(NestedControls, TextReachesTheTextPartBeforeAndAfterTheStyle) {
  auto early = std::make_unique<TLabel>();
  early->SetText("before");
  auto* label = static_cast<TLabel*>(Scene.AddObject(std::move(early)));
  Scene.Prepare();
  EXPECT_EQ(Part<TTestFace>(*label, "text")->Text, "before");
  label->SetText("after");
  EXPECT_EQ(Part<TTestFace>(*label, "text")->Text, "after");
  // A new copy (a style change) gets the text again.
  label->NeedStyleLookup();
  Scene.Prepare();
  EXPECT_EQ(Part<TTestFace>(*label, "text")->Text, "after");
  // Labels let the pointer through; buttons take the focus, speed buttons do not.
  EXPECT_FALSE(label->HitTest());
  EXPECT_TRUE(TButton().CanFocus());
  EXPECT_FALSE(TSpeedButton().CanFocus());
}

} // namespace
} // namespace Fmx::Test
