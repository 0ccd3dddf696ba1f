// The framework's focus ring on the test scene, with a recording ring in place of a style
// pack's: who gets one (a focused control whose elements draw no focus, with a maker
// registered and focus effects on), what it is told, the update rectangle while it shows and
// the band repainted when it goes, and the root's paint pass drawing it last, inside what the
// control's parents clip it to.

#include "platform/fmx/FocusRing.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "tests/platform/fmx/ProbeControl.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Fmx::Test {

// A style element stand-in that draws the focus itself.
class TFocusElement : public TControl {
  FMX_CLASS(TFocusElement, TControl)
public:
  explicit TFocusElement(TComponent* owner = nullptr) : TControl(owner) {
    SetLocked(true);
    SetHitTest(false);
  }
  bool ShowsFocus() const override { return true; }
};

FMX_IMPLEMENT_CLASS(TFocusElement)

namespace {

// Shown while the control has the focus, as the pack's ring is; paints a solid band Reach wide
// around the outline and records each paint.
class TRecordingRing : public IFocusRing {
public:
  std::vector<std::string> Triggers;
  std::vector<TFocusOutline> Paints;
  bool On = false;
  void Trigger(TControl& control, const std::string& trigger) override {
    Triggers.push_back(trigger);
    if (trigger != "IsFocused") return;
    On = control.IsFocused();
    control.Repaint();
  }
  bool Shown() const override { return On; }
  float Reach() const override { return 3; }
  void Paint(TCanvas& canvas, const TFocusOutline& outline) override {
    Paints.push_back(outline);
    canvas.Fill()->SetKind(TBrushKind::Solid);
    canvas.Fill()->SetColor(TAlphaColors::Red);
    TRectF r = outline.Rect;
    r.Inflate(Reach(), Reach());
    canvas.FillRect(r, 0, 0, AllCorners, 1.0f);
  }
};

class FocusRing : public testing::Test {
protected:
  void SetUp() override {
    SetFocusRingMaker([this](TControl& control) {
      Made.push_back(&control);
      auto ring = std::make_unique<TRecordingRing>();
      Ring = ring.get();
      return ring;
    });
    A = Scene.Add<TProbeControl>({20, 20, 60, 40});
    B = Scene.Add<TProbeControl>({100, 20, 140, 40});
    A->SetCanFocus(true);
    B->SetCanFocus(true);
  }
  void TearDown() override { SetFocusRingMaker(nullptr); }

  TTestScene Scene;
  TProbeControl* A = nullptr;
  TProbeControl* B = nullptr;
  std::vector<TControl*> Made;
  TRecordingRing* Ring = nullptr; // the last one made, owned by its control
};

TEST_F(FocusRing, AFocusedControlGetsARingThatGrowsItsUpdateRectAndIsPaintedLast) {
  EXPECT_TRUE(Made.empty()) << "no ring before the focus";
  Scene.Host().SetFocused(A);
  ASSERT_EQ(Made, std::vector<TControl*>{A});
  EXPECT_EQ(Ring->Triggers, std::vector<std::string>{"IsFocused"});
  EXPECT_TRUE(A->FocusRingShown());
  EXPECT_EQ(A->UpdateRect(), TRectF(17, 17, 63, 43));
  EXPECT_EQ(Scene.UpdateRects.back(), TRectF(17, 17, 63, 43)) << "the ring is painted in";

  Scene.PaintAll();
  ASSERT_EQ(Ring->Paints.size(), 1u);
  EXPECT_EQ(Ring->Paints[0].Rect, TRectF(0, 0, 40, 20));
  EXPECT_EQ(Ring->Paints[0].Radius, 0);
  EXPECT_EQ(Scene.At(18, 30), TAlphaColors::Red) << "in the band, in absolute coordinates";
  EXPECT_EQ(Scene.At(16, 30), TAlphaColors::White);

  // Every trigger of A's own reaches the ring; a focus change elsewhere makes no new one.
  A->SetIsPressed(true);
  EXPECT_EQ(Ring->Triggers.back(), "IsPressed");
  Scene.UpdateRects.clear();
  TRecordingRing* ringOfA = Ring;
  Scene.Host().SetFocused(B);
  EXPECT_FALSE(A->FocusRingShown());
  EXPECT_EQ(ringOfA->Triggers.back(), "IsFocused");
  EXPECT_EQ(A->UpdateRect(), TRectF(20, 20, 60, 40)) << "back to the control alone";
  EXPECT_NE(std::find(Scene.UpdateRects.begin(), Scene.UpdateRects.end(), TRectF(17, 17, 63, 43)),
            Scene.UpdateRects.end())
      << "the band the ring covered is repainted";
  Scene.PaintPending();
  EXPECT_EQ(Scene.At(18, 30), TAlphaColors::White) << "nothing left behind";
  EXPECT_EQ(Made.size(), 2u) << "B got its own";
}

TEST_F(FocusRing, NoRingWhereAnElementShowsTheFocusNorWithoutAMaker) {
  Scene.Add<TFocusElement>(*A, {0, 0, 40, 20});
  Scene.Host().SetFocused(A);
  EXPECT_TRUE(Made.empty()) << "the element draws the focus";
  EXPECT_FALSE(A->FocusRingShown());
  Scene.Host().SetFocused(nullptr);

  SetFocusRingMaker(nullptr);
  Scene.Host().SetFocused(B);
  EXPECT_FALSE(B->FocusRingShown()) << "no maker registered";
}

TEST_F(FocusRing, TheRingFollowsTheFocusWhereTheFocusEffectsAreOff) {
  B->SetDisableFocusEffect(true);
  Scene.Host().SetFocused(B);
  ASSERT_EQ(Made, std::vector<TControl*>{B});
  EXPECT_TRUE(B->FocusRingShown()) << "no trigger reaches the style, the ring is told all the same";
  Scene.Host().SetFocused(A);
  EXPECT_FALSE(B->FocusRingShown());
}

TEST_F(FocusRing, TheRingStaysInsideWhatTheParentsClip) {
  // B inside a clipping parent whose edge runs through B's ring.
  auto* clip = Scene.Add<TProbeControl>({20, 60, 100, 100});
  clip->SetClipChildren(true);
  auto* inner = Scene.Add<TProbeControl>(*clip, {1, 10, 41, 30});
  inner->SetCanFocus(true);
  Scene.Host().SetFocused(inner);
  Scene.PaintAll();
  EXPECT_EQ(Scene.At(20.5f, 80), TAlphaColors::Red) << "inside the parent";
  EXPECT_EQ(Scene.At(19.5f, 80), TAlphaColors::White) << "outside it";
}

} // namespace
} // namespace Fmx::Test
