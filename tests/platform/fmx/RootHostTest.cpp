// The root host: the pointer state table one event at a time, focus and its trigger rules,
// Tab and Shift+Tab through stored tab orders, keys (and an open pop-up that owns them),
// removal, and the partial paint pass.

#include "platform/fmx/KeyboardPopup.h"
#include "platform/fmx/Layout.h"
#include "platform/rtl/ClassBuilder.h"
#include "tests/platform/fmx/ProbeControl.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {

// A style element stand-in: locked, not hit-testable, repaints itself on every trigger.
class TRepaintingElement : public TProbeControl {
  FMX_CLASS(TRepaintingElement, TProbeControl)
public:
  explicit TRepaintingElement(TComponent* owner = nullptr) : TProbeControl(owner) {
    SetLocked(true);
    SetHitTest(false);
  }
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override {
    TProbeControl::StartTriggerAnimation(instance, trigger);
    Repaint();
  }
};
FMX_IMPLEMENT_CLASS(TRepaintingElement)

namespace {

using Native::TMouseButton;

class RootHostPointer : public testing::Test {
protected:
  void SetUp() override {
    A = FScene.Add<TProbeControl>({10, 10, 50, 50});
    B = FScene.Add<TProbeControl>({60, 10, 100, 50});
  }
  TRootHost& Host() { return FScene.Host(); }
  TTestScene FScene;
  TProbeControl* A = nullptr;
  TProbeControl* B = nullptr;
};

TEST_F(RootHostPointer, HoverPressCaptureAndClickFollowTheTable) {
  Host().MouseMove(0, {20, 20});
  EXPECT_TRUE(A->IsMouseOver());
  EXPECT_EQ(Host().Hovered(), A);

  Host().MouseDown(TMouseButton::Left, 0, {20, 20});
  EXPECT_TRUE(A->IsPressed());
  EXPECT_EQ(Host().Captured(), A);

  // Captured: leaving A clears its hover, B is not entered.
  Host().MouseMove(0, {70, 20});
  EXPECT_FALSE(A->IsMouseOver());
  EXPECT_TRUE(A->IsPressed());
  EXPECT_FALSE(B->IsMouseOver());

  // Released over B: no click on A, capture gone, B hovered.
  Host().MouseUp(TMouseButton::Left, 0, {70, 20});
  EXPECT_FALSE(A->IsPressed());
  EXPECT_EQ(A->Clicks, 0);
  EXPECT_EQ(Host().Captured(), nullptr);
  EXPECT_TRUE(B->IsMouseOver());

  Host().MouseDown(TMouseButton::Left, 0, {70, 20});
  Host().MouseUp(TMouseButton::Left, 0, {70, 20});
  EXPECT_EQ(B->Clicks, 1);
  EXPECT_EQ(B->Triggers, (std::vector<std::string>{"IsMouseOver", "IsPressed", "IsPressed"}));

  Host().MouseLeave();
  EXPECT_FALSE(B->IsMouseOver());
}

TEST_F(RootHostPointer, RemovingAControlForgetsItAsFocusedHoveredAndCaptured) {
  A->SetCanFocus(true);
  Host().MouseMove(0, {20, 20});
  Host().MouseDown(TMouseButton::Left, 0, {20, 20});
  ASSERT_EQ(Host().Focused(), A);
  std::unique_ptr<TFmxObject> gone = FScene.RemoveObject(A);
  EXPECT_EQ(Host().Focused(), nullptr);
  EXPECT_EQ(Host().Hovered(), nullptr);
  EXPECT_EQ(Host().Captured(), nullptr);
  Host().MouseUp(TMouseButton::Left, 0, {20, 20});
}

// "IsFocused" after gaining and after losing focus, only while focus effects are on.
TEST_F(RootHostPointer, FocusRaisesIsFocusedOnlyWhileFocusEffectsAreOn) {
  A->SetCanFocus(true);
  B->SetCanFocus(true);
  Host().MouseDown(TMouseButton::Left, 0, {20, 20}); // a click focuses a control that can take it
  Host().MouseUp(TMouseButton::Left, 0, {20, 20});
  EXPECT_TRUE(A->IsFocused());
  Host().SetFocused(B);
  EXPECT_FALSE(A->IsFocused());
  auto focusTriggers = [](const TProbeControl* c) {
    std::vector<std::string> out;
    for (const auto& t : c->Triggers)
      if (t.rfind("IsFocused", 0) == 0) out.push_back(t);
    return out;
  };
  EXPECT_EQ(focusTriggers(A), (std::vector<std::string>{"IsFocused=True", "IsFocused=False"}));

  B->SetDisableFocusEffect(true);
  Host().SetFocused(A);
  EXPECT_EQ(focusTriggers(B), std::vector<std::string>{"IsFocused=True"}); // not the loss

  GlobalDisableFocusEffect = true;
  Host().SetFocused(B);
  GlobalDisableFocusEffect = false;
  EXPECT_EQ(focusTriggers(A).size(), 3u); // gained once more, but not this loss
  EXPECT_TRUE(B->IsFocused());

  // Controls that cannot take the focus do not.
  auto* plain = FScene.Add<TProbeControl>({0, 60, 10, 70});
  Host().SetFocused(plain);
  EXPECT_EQ(Host().Focused(), B);
  B->SetEnabled(false);
  EXPECT_EQ(Host().Focused(), nullptr);
}

TEST(RootHostTab, TabAndShiftTabFollowStoredTabOrdersParentByParent) {
  TTestScene scene;
  auto focusable = [&](TFmxObject& parent, int tabOrder, TRectF r = {0, 0, 10, 10}) {
    auto* c = scene.Add<TProbeControl>(parent, r);
    c->SetCanFocus(true);
    c->SetTabOrder(tabOrder);
    return c;
  };
  auto* a = focusable(scene, 2);
  auto* e = focusable(scene, -1); // no stored order: after the others
  auto* b = focusable(scene, 0);
  auto* group = scene.Add<TLayout>({0, 0, 50, 50}); // cannot focus, but its children can
  group->SetTabOrder(1);
  auto* c = focusable(*group, 1);
  auto* d = focusable(*group, 0);
  auto* hidden = focusable(scene, 3);
  hidden->SetVisible(false);
  auto* noStop = focusable(scene, 4);
  noStop->SetTabStop(false);
  auto* locked = focusable(*a, 0); // inside a style copy
  locked->SetLocked(true);

  EXPECT_EQ(scene.Host().TabStops(), (std::vector<TControl*>{b, d, c, a, e}));

  std::vector<TControl*> forward;
  for (int i = 0; i < 6; ++i) {
    uint16_t key = Native::vkTab;
    char32_t ch = 0;
    scene.Host().KeyDown(key, ch, 0);
    EXPECT_EQ(key, Native::vkNone);
    forward.push_back(scene.Host().Focused());
  }
  EXPECT_EQ(forward, (std::vector<TControl*>{b, d, c, a, e, b}));

  std::vector<TControl*> backward;
  for (int i = 0; i < 3; ++i) {
    uint16_t key = Native::vkTab;
    char32_t ch = 0;
    scene.Host().KeyDown(key, ch, Native::ssShift);
    backward.push_back(scene.Host().Focused());
  }
  EXPECT_EQ(backward, (std::vector<TControl*>{e, a, c}));
}

TEST(RootHostKeys, KeysGoToTheFocusedControlFirst) {
  TTestScene scene;
  auto* edit = scene.Add<TProbeControl>({0, 0, 10, 10});
  edit->SetCanFocus(true);
  uint16_t key = 'A';
  char32_t ch = U'a';
  scene.Host().KeyDown(key, ch, 0); // nobody focused: nowhere to go
  scene.Host().SetFocused(edit);
  scene.Host().KeyDown(key, ch, 0);
  key = Native::vkTab;
  scene.Host().KeyDown(key, ch, 0);
  EXPECT_EQ(edit->Keys, (std::vector<uint16_t>{'A', Native::vkTab}));
}

// A pop-up that owns the keyboard: records what reaches it, and closes (frees itself) on Escape.
class TProbePopup : public TProbeControl, public IKeyboardPopup {
public:
  explicit TProbePopup(TComponent* owner = nullptr) : TProbeControl(owner) {}
  std::vector<char32_t> Chars;
  void PopupKeyDown(uint16_t key, char32_t keyChar, Native::TShiftState) override {
    Keys.push_back(key);
    Chars.push_back(keyChar);
    if (key == Native::vkEscape) Parent()->RemoveObject(this);
  }
};

TEST(RootHostKeys, AnOpenKeyboardPopupTakesEveryKeyAndTheCharacterOfItsLastKey) {
  TTestScene scene;
  auto* edit = scene.Add<TProbeControl>({0, 0, 10, 10});
  edit->SetCanFocus(true);
  scene.Host().SetFocused(edit);
  auto* popup = scene.Add<TProbePopup>({0, 0, 100, 100});
  scene.Add<TProbeControl>({0, 0, 5, 5}); // above it, an ordinary control
  ASSERT_EQ(scene.Host().KeyboardPopup(), popup);

  const auto down = [&](uint16_t key, char32_t ch = 0) {
    scene.Host().KeyDown(key, ch, 0);
    EXPECT_EQ(key, Native::vkNone) << "handled";
    EXPECT_EQ(ch, 0u);
  };
  const auto up = [&](uint16_t key) {
    char32_t ch = 0;
    scene.Host().KeyUp(key, ch, 0);
  };
  down(Native::vkDown);
  up(Native::vkDown);
  down(Native::vkTab); // not the root's: the focus stays
  down(0, U'x');
  EXPECT_EQ(popup->Keys, (std::vector<uint16_t>{Native::vkDown, Native::vkTab, 0}));
  EXPECT_EQ(popup->Chars, (std::vector<char32_t>{0, 0, U'x'}));
  EXPECT_EQ(scene.Host().Focused(), edit);

  // Escape closes it; the character its press types (a Space's, say) is not the edit's either.
  down(Native::vkEscape);
  ASSERT_EQ(scene.Host().KeyboardPopup(), nullptr);
  down(0, U' ');
  up(Native::vkEscape);
  EXPECT_TRUE(edit->Keys.empty()) << "no key reached the control behind";

  // Once that key is up, the keys are the focused control's again.
  uint16_t key = 'A';
  char32_t ch = U'a';
  scene.Host().KeyDown(key, ch, 0);
  key = 0;
  scene.Host().KeyDown(key, ch, 0);
  EXPECT_EQ(edit->Keys, (std::vector<uint16_t>{'A', 0}));
}

// A hover marks only the hovered control's update rectangle, and the paint pass paints only
// what meets it.
TEST(RootHostPaint, AHoverRepaintsOnlyTheHoveredControlsUpdateRect) {
  TTestScene scene;
  auto* a = scene.Add<TProbeControl>({10, 10, 50, 50});
  auto* aFace = scene.Add<TRepaintingElement>(*a, {-2, -2, 42, 42}); // a face reaching out by 2
  auto* b = scene.Add<TProbeControl>({60, 10, 100, 50});
  auto* bFace = scene.Add<TRepaintingElement>(*b, {0, 0, 40, 40});
  scene.PaintAll();
  ASSERT_EQ(a->Paints, 1);
  ASSERT_EQ(b->Paints, 1);
  a->Paints = aFace->Paints = b->Paints = bFace->Paints = 0;

  scene.Host().MouseMove(0, {20, 20});
  ASSERT_FALSE(scene.UpdateRects.empty());
  const TRectF hovered = a->UpdateRect();
  EXPECT_EQ(hovered, TRectF(8, 8, 52, 52));
  for (const TRectF& r : scene.UpdateRects) {
    EXPECT_GE(r.Left, hovered.Left);
    EXPECT_GE(r.Top, hovered.Top);
    EXPECT_LE(r.Right, hovered.Right);
    EXPECT_LE(r.Bottom, hovered.Bottom);
  }
  scene.PaintPending();
  EXPECT_GE(aFace->Paints, 1);
  EXPECT_EQ(b->Paints, 0);
  EXPECT_EQ(bFace->Paints, 0);
}

} // namespace
} // namespace Fmx::Test
