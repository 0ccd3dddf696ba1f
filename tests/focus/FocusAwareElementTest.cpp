// The focus-aware elements inside controls: the trigger forwarding, DisableFocusEffect, a style
// applied to a control that already has the focus, the update rectangle, the ring's geometry on
// the element, the stream default of Radius, and the units that register the classes.

#include "focus/FocusAwareStyleObjects.h"
#include "focus/KivraStylesUnits.h"
#include "focus/MacToolbarObject.h"
#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassRegistry.h"
#include "styles/StylesObjectsUnit.h"
#include "tests/support/ElementScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {
namespace {

using namespace Kivra::Styles;

// CanFocus is set so the scene's host can give this control the focus.
class THost : public TControl {
public:
  explicit THost(TComponent* owner = nullptr) : TControl(owner) { SetCanFocus(true); }
};

// A host control with one focus-aware element as a locked child, as in a control's copy.
template <class T> struct TElementFixture {
  TElementScene Scene;
  THost* Host;
  T* Element;
  explicit TElementFixture(float scale = 1) : Scene(60, 40, scale) {
    Host = Scene.Add<THost>({10, 10, 50, 30});
    Element = Scene.Add<T>(*Host, {0, 0, 40, 20});
    // Locked and not hit-testable, as elements in a control's style copy are; the host, not the
    // element, takes the focus.
    Element->SetLocked(true);
    Element->SetHitTest(false);
    // The element gets a picture of its own; a later test checks that the ring covers its red
    // corner column.
    Element->SetSourceLookup("atlas");
    AddFace(*Element->SourceLink());
  }
  void Focus(bool on) { Scene.Host().SetFocused(on ? static_cast<TControl*>(Host) : nullptr); }
};

TEST(FocusAwareElements, FocusShowsAndHidesTheRingOfEveryKind) {
  // A generic lambda, so one check runs on fixtures of four different element types.
  auto check = [](auto& f, const char* kind) {
    f.Focus(true);
    EXPECT_TRUE(f.Element->FocusAnimation().DrawFocus()) << kind;
    f.Focus(false);
    EXPECT_FALSE(f.Element->FocusAnimation().DrawFocus()) << kind;
  };
  TElementFixture<TStyleObjectKivra> plain;
  TElementFixture<TActiveStyleObjectKivra> active;
  // Named check_ so the fixture does not hide the lambda called check.
  TElementFixture<TCheckStyleObjectKivra> check_;
  TElementFixture<TButtonStyleObjectKivra> button;
  check(plain, "style object");
  check(active, "active style object");
  check(check_, "check style object");
  check(button, "button style object");
}

TEST(FocusAwareElements, TheBaseStateChangesAsWell) {
  TElementFixture<TActiveStyleObjectKivra> f;
  // With the active trigger on focus, one focus change must switch both the element's Active state
  // and its ring.
  f.Element->SetActiveTrigger(TStyleTrigger::Focused);
  f.Focus(true);
  EXPECT_TRUE(f.Element->Active()) << "the active element's own switch ran first";
  EXPECT_TRUE(f.Element->FocusAnimation().DrawFocus());
}

TEST(FocusAwareElements, DisableFocusEffectKeepsTheRingAsItIs) {
  TElementFixture<TActiveStyleObjectKivra> f;
  f.Focus(true);
  ASSERT_TRUE(f.Element->FocusAnimation().DrawFocus());
  // Set only after the ring is shown, so the next loss of focus tests whether the ring is left as
  // it is.
  f.Host->SetDisableFocusEffect(true);
  f.Focus(false);
  EXPECT_TRUE(f.Element->FocusAnimation().DrawFocus()) << "a ring shown before stays shown";
  // Passed a trigger directly, the element still forwards nothing for that control.
  f.Element->StartTriggerAnimation(f.Host, "IsFocused");
  EXPECT_TRUE(f.Element->FocusAnimation().DrawFocus());

  TElementFixture<TActiveStyleObjectKivra> never;
  never.Host->SetDisableFocusEffect(true);
  never.Focus(true);
  EXPECT_FALSE(never.Element->FocusAnimation().DrawFocus()) << "such a control never shows a ring";
}

TEST(FocusAwareElements, TheUpdateRectangleGrowsByThree) {
  TElementFixture<TActiveStyleObjectKivra> f;
  // Shown or not: the fixed growth covers a ring with Inflate 1 (1 + half the stroke).
  for (bool shown : {false, true}) {
    f.Focus(shown);
    TRectF r = f.Element->UpdateRect();
    TRectF a = f.Element->GetAbsoluteRect();
    // With the element at (10, 10)-(50, 30) this gives (7, 7)-(53, 33).
    EXPECT_FLOAT_EQ(r.Left, a.Left - 3);
    EXPECT_FLOAT_EQ(r.Top, a.Top - 3);
    EXPECT_FLOAT_EQ(r.Right, a.Right + 3);
    EXPECT_FLOAT_EQ(r.Bottom, a.Bottom + 3);
  }
  // A switch repaints the element's update rectangle.
  f.Scene.UpdateRects.clear();
  // The loop left the control focused, so these two calls make two real switches.
  f.Focus(false);
  f.Focus(true);
  bool covered = false;
  // At least one recorded rectangle must hold all of (7, 7)-(53, 33), not just part of it.
  for (const TRectF& r : f.Scene.UpdateRects) covered |= r.Left <= 7 && r.Top <= 7 && r.Right >= 53 && r.Bottom >= 33;
  EXPECT_TRUE(covered);
}

TEST(FocusAwareElements, TheRingIsDrawnOverThePictureAroundTheElement) {
  for (float scale : {1.0f, 2.0f}) {
    TElementFixture<TActiveStyleObjectKivra> f(scale);
    // Inflate 1 puts the ring from 3 units outside the element to 1 inside.
    f.Element->SetInflate(1);
    f.Scene.PaintAll();
    EXPECT_EQ(f.Scene.At(8.5f, 20), White) << "no ring before the focus";
    f.Focus(true);
    f.Scene.PaintAll();
    // The element lies at (10, 10)-(50, 30); the ring from 3 outside to 1 inside.
    TAlphaColor outside = f.Scene.At(8.5f, 20);
    EXPECT_NE(outside, White) << scale;
    EXPECT_GT(outside & 0xFF, (outside >> 16) & 0xFF) << "bluish, at " << scale;
    // 6.5 lies beyond the ring's outer edge at 7.
    EXPECT_EQ(f.Scene.At(6.5f, 20), White) << scale;
    // At 10.5 the ring's inner unit lies over the element's picture, so the pure red of the
    // picture must not show there.
    EXPECT_NE(f.Scene.At(10.5f, 20), Red) << "over the picture's corner column";
  }
}

TEST(FocusAwareElements, ARepaintOfTheBandAroundTheElementAloneRedrawsItsRing) {
  for (float scale : {1.0f, 2.0f}) {
    TElementFixture<TActiveStyleObjectKivra> f(scale);
    f.Element->SetInflate(1);
    f.Focus(true);
    f.Scene.PaintAll();
    // The element lies at (10, 10)-(50, 30); each band below lies outside it, inside its
    // update rectangle (7, 7)-(53, 33).
    struct TBand {
      TRectF Dirty;
      TPointF Probe;
    } const bands[] = {{{7, 10, 10, 30}, {8.5f, 20}}, {{10, 7, 50, 10}, {30, 8.5f}},
                       {{50, 10, 53, 30}, {51.5f, 20}}, {{10, 30, 50, 33}, {30, 31.5f}}};
    for (const TBand& band : bands) {
      // The colour from the full paint is kept, then only the band is repainted; the ring must
      // come back though the element's own rectangle is not dirty.
      const TAlphaColor ring = f.Scene.At(band.Probe.X, band.Probe.Y);
      ASSERT_NE(ring, White) << scale;
      f.Scene.PaintArea(band.Dirty);
      EXPECT_EQ(f.Scene.At(band.Probe.X, band.Probe.Y), ring) << scale << " at " << band.Probe.X << "," << band.Probe.Y;
    }
  }
}

TEST(FocusAwareElements, AStyleAppliedToAFocusedControlShowsTheRingAtOnce) {
  TClassRegistry::TScope registry;
  RegisterStyleElementClasses();
  Kivra::Styles::RegisterClasses();
  // A sheet with one style: a layout holding a focus-aware background.
  auto sheet = std::make_unique<TStyleContainer>();
  auto* style = static_cast<TLayout*>(sheet->AddObject(std::make_unique<TLayout>()));
  style->SetStyleName("ringstyle");
  auto* background = static_cast<TActiveStyleObjectKivra*>(style->AddObject(std::make_unique<TActiveStyleObjectKivra>()));
  background->SetStyleName("background");
  background->SetAlign(TAlignLayout::Contents);
  // The sheet is installed globally; the end of the test clears the lookup and the style so later
  // tests do not see it.
  TStyleManager::SetStyle(std::move(sheet));

  struct TRingControl : TStyledControl {
    explicit TRingControl(TComponent* owner = nullptr) : TStyledControl(owner) { SetCanFocus(true); }
  };
  TElementScene scene(60, 40);
  auto* control = scene.Add<TRingControl>({10, 10, 50, 30});
  control->SetStyleLookup("ringstyle");
  // The focus is given before the style is applied, so the copied element must take up the focused
  // state without any later focus change.
  scene.Host().SetFocused(control);
  control->ApplyStyleLookup();
  auto* copy = ObjectAs<TActiveStyleObjectKivra>(control->FindStyleResource("background"));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->FocusAnimation().DrawFocus());
  control->SetStyleLookup("");
  TStyleManager::SetStyle(nullptr);
}

TEST(FocusAwareElements, RadiusZeroInAStreamBecomesTwoInTheCopy) {
  TClassRegistry::TScope registry;
  RegisterStyleElementClasses();
  Kivra::Styles::RegisterClasses();
  struct TCase {
    float Radius, Inflate, Margin;
    float CopiedRadius;
  } cases[] = {{0, 0, 0, 2.0f}, {4, 1, 1, 4.0f}, {-1, 0, 0, -1.0f}};
  for (const auto& c : cases) {
    TButtonStyleObjectKivra element;
    element.SetRadius(c.Radius);
    element.SetInflate(c.Inflate);
    element.SetFocusMarginBottom(c.Margin);
    std::unique_ptr<TFmxObject> copy = TStyleCopyCache::ReadStyle(TStyleCopyCache::WriteStyle(element));
    auto* read = ObjectAs<TButtonStyleObjectKivra>(copy.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->Radius(), c.CopiedRadius) << c.Radius;
    EXPECT_FLOAT_EQ(read->Inflate(), c.Inflate);
    EXPECT_FLOAT_EQ(read->FocusMarginBottom(), c.Margin);
  }
  // FocusMarginBottom belongs to the button element's class alone, not to the base element.
  EXPECT_EQ(TStyleObjectKivra::StaticClass()->FindProperty("FocusMarginBottom"), nullptr);
}

TEST(FocusAwareElements, TheUnitsRegisterTheClassesByNameOnce) {
  TClassRegistry::TScope registry;
  // Emptied first, so every class found afterwards was registered by the units' initialisation.
  TClassRegistry::Instance().Clear();
  TUnitEntry mac = Kivra::Styles::Mac::UnitEntry(), styles = Kivra::Styles::UnitEntry();
  mac.Initialization();
  styles.Initialization();
  styles.Initialization(); // a second start runs nothing
  for (const char* name : {"TMacToolbarObject", "TStyleObjectKivra", "TActiveStyleObjectKivra",
                           "TCheckStyleObjectKivra", "TButtonStyleObjectKivra"})
    EXPECT_NE(GetClass(name), nullptr) << name;
  EXPECT_NE(GetClass("TStyleObject"), nullptr) << "with their ancestors";
  EXPECT_TRUE(FocusRingMaker()) << "the pack's ring for controls whose style draws none";
  // Two initialisations need two finalisations before the ring maker goes.
  styles.Finalization();
  EXPECT_TRUE(FocusRingMaker()) << "until the last finalisation";
  styles.Finalization();
  EXPECT_FALSE(FocusRingMaker());
  mac.Finalization();
}

} // namespace
} // namespace Fmx::Test
