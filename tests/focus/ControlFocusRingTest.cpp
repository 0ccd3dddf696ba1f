// The pack's ring for controls whose style draws none (TControlFocusRing, registered by
// Kivra.Styles as the framework's), and the window's activity: a ring, the framework's or an
// element's, shows only while the window of its control is the active one.

#include "focus/ControlFocusRing.h"
#include "focus/FocusAwareStyleObjects.h"
#include "focus/KivraStylesUnits.h"
#include "tests/support/ElementScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {
namespace {

using namespace Kivra::Styles;

class TFocusable : public TControl {
public:
  explicit TFocusable(TComponent* owner = nullptr) : TControl(owner) { SetCanFocus(true); }
};

class TRound : public TFocusable {
public:
  using TFocusable::TFocusable;
  TFocusOutline FocusOutline() const override { return {LocalRect(), -1}; }
};

// A scene whose window can be made inactive, as a form's is: the root answers the activity and
// every control gets IsActive, as the form's activation sets it.
class TWindowScene : public TElementScene {
public:
  using TElementScene::TElementScene;
  bool Active = true;
  bool GetActive() const override { return Active; }
  void Activate(bool on) {
    Active = on;
    for (int i = 0; i < ChildrenCount(); ++i)
      if (auto* c = ObjectAs<TControl>(Children(i))) c->SetIsActive(on);
  }
};

bool IsRing(TAlphaColor c) { return c != 0xFFFFFFFFu && (c & 0xFF) > ((c >> 16) & 0xFF) + 0x30; }

class ControlFocusRing : public testing::Test {
protected:
  void SetUp() override { RegisterFocusRing(); }
  void TearDown() override { UnregisterFocusRing(); }
};

TEST_F(ControlFocusRing, AControlWithoutARingElementGetsThePacksRingJustOutsideIt) {
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    TWindowScene scene(80, 60, scale);
    auto* plain = scene.Add<TFocusable>({10, 10, 50, 30});
    auto* round = scene.Add<TRound>({56, 20, 76, 40});
    scene.Host().SetFocused(plain);
    scene.PaintAll();
    // The ring's centre line runs 2 outside the control, 4 wide: from the control's edge to 4
    // outside it, none of it on the control.
    for (float x : {6.25f, 8.5f, 9.75f}) EXPECT_TRUE(IsRing(scene.At(x, 20))) << x;
    EXPECT_TRUE(IsRing(scene.At(30, 6.25f)));
    EXPECT_TRUE(IsRing(scene.At(30, 33.75f)));
    EXPECT_EQ(scene.At(5.5f, 20), 0xFFFFFFFFu) << "nothing beyond the ring";
    EXPECT_EQ(scene.At(10.25f, 20), 0xFFFFFFFFu) << "nor on the control";
    // The colour of the sheet's rings: #3E94FD at alpha 0x73, over white.
    const TAlphaColor c = scene.At(8.5f, 20);
    EXPECT_NEAR(int((c >> 16) & 0xFF), 0xFF - (0xFF - 0x3E) * 0x73 / 0xFF, 3);
    EXPECT_NEAR(int(c & 0xFF), 0xFF - (0xFF - 0xFD) * 0x73 / 0xFF, 3);

    // A round outline gives a round ring: the middle of each side, not the corners.
    scene.Host().SetFocused(round);
    scene.PaintPending();
    EXPECT_EQ(scene.At(8.5f, 20), 0xFFFFFFFFu) << "the plain control's ring is gone";
    EXPECT_TRUE(IsRing(scene.At(66, 17.5f)));
    EXPECT_TRUE(IsRing(scene.At(53.5f, 30)));
    EXPECT_EQ(scene.At(55, 19), 0xFFFFFFFFu) << "the corner is left";
  }
}

TEST_F(ControlFocusRing, AControlWithARingElementKeepsItsOwnOnly) {
  TWindowScene scene(80, 60);
  auto* host = scene.Add<TFocusable>({10, 10, 50, 30});
  auto* element = scene.Add<TActiveStyleObjectKivra>(*host, {0, 0, 40, 20});
  element->SetLocked(true);
  element->SetHitTest(false);
  scene.Host().SetFocused(host);
  EXPECT_TRUE(element->FocusAnimation().Shown());
  EXPECT_FALSE(host->FocusRingShown());
}

TEST_F(ControlFocusRing, AnInactiveWindowShowsNoRingAndTheRingsComeBackWithIt) {
  TWindowScene scene(120, 60);
  auto* plain = scene.Add<TFocusable>({10, 10, 50, 30});
  auto* host = scene.Add<TFocusable>({70, 10, 110, 30});
  auto* element = scene.Add<TActiveStyleObjectKivra>(*host, {0, 0, 40, 20});
  element->SetLocked(true);
  element->SetHitTest(false);
  element->SetInflate(1);
  scene.Activate(true);

  struct TCase {
    TControl* Focused;
    float RingX;
  };
  for (const TCase& c : {TCase{plain, 8.5f}, TCase{host, 68.5f}}) {
    scene.Host().SetFocused(c.Focused);
    scene.PaintAll();
    ASSERT_TRUE(IsRing(scene.At(c.RingX, 20))) << c.RingX;

    scene.Activate(false);
    EXPECT_FALSE(plain->FocusRingShown());
    EXPECT_FALSE(element->FocusAnimation().Shown());
    EXPECT_EQ(element->FocusAnimation().DrawFocus(), c.Focused == host) << "the focus stays";
    scene.PaintPending();
    EXPECT_EQ(scene.At(c.RingX, 20), 0xFFFFFFFFu) << "inactive: the ring's band repainted blank";

    scene.Activate(true);
    scene.PaintPending();
    EXPECT_TRUE(IsRing(scene.At(c.RingX, 20))) << "active again";
  }

  // Focused while the window is inactive (by the program): no ring until it is active.
  scene.Host().SetFocused(nullptr);
  scene.Activate(false);
  scene.Host().SetFocused(plain);
  EXPECT_FALSE(plain->FocusRingShown());
  scene.Activate(true);
  EXPECT_TRUE(plain->FocusRingShown());
}

} // namespace
} // namespace Fmx::Test
