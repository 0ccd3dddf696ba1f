// The focus-ring animation on its own: what one trigger does, and how the ring is drawn.

#include "focus/FocusAnimation.h"
#include "platform/fmx/Control.h"
#include "tests/support/ElementScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {
namespace {

using Kivra::Styles::TFocusAnimation;

class TFocusable : public TControl {
public:
  explicit TFocusable(TComponent* owner = nullptr) : TControl(owner) { SetCanFocus(true); }
};

// A focusable control in a scene, and a ring animation for it (as an element would own one).
struct TRingFixture {
  TElementScene Scene{60, 40};
  TFocusable* Control = Scene.Add<TFocusable>({10, 10, 50, 30});
  std::unique_ptr<TFocusAnimation> Ring = TFocusAnimation::CreateAnimation(Control);

  std::size_t Repaints() const { return Scene.UpdateRects.size(); }
  void Focus(bool on) {
    Scene.Host().SetFocused(on ? Control : nullptr);
    Scene.UpdateRects.clear();
  }
};

TEST(FocusAnimation, ConstructionSettings) {
  TFocusAnimation ring;
  EXPECT_FLOAT_EQ(ring.Duration(), 0.0001f);
  EXPECT_TRUE(ring.AutoReverse());
  EXPECT_EQ(ring.Trigger(), "IsFocused=True");
  EXPECT_EQ(ring.TriggerInverse(), "IsFocused=False");
  EXPECT_FLOAT_EQ(ring.Radius(), 2.0f);
  EXPECT_FLOAT_EQ(ring.Inflate(), 0);
  EXPECT_FLOAT_EQ(ring.FocusMarginBottom(), 0);
  EXPECT_FALSE(ring.DrawFocus());
  EXPECT_EQ(ring.Parent(), nullptr);
  EXPECT_EQ(ring.Owner(), nullptr);
}

TEST(FocusAnimation, OneTriggerSwitchesTheRingAndRepaintsOnce) {
  TRingFixture f;
  // The result table: focused shows, unfocused hides; each with one repaint.
  f.Focus(true);
  f.Ring->StartTrigger(f.Control, "IsFocused");
  EXPECT_TRUE(f.Ring->DrawFocus());
  EXPECT_FALSE(f.Ring->Inverse());
  EXPECT_EQ(f.Repaints(), 1u);
  EXPECT_FALSE(f.Ring->Running()) << "completed inside the call";

  f.Focus(false);
  f.Ring->StartTrigger(f.Control, "IsFocused");
  EXPECT_FALSE(f.Ring->DrawFocus());
  EXPECT_TRUE(f.Ring->Inverse());
  EXPECT_EQ(f.Repaints(), 1u);

  // A trigger neither text mentions changes nothing and repaints nothing.
  f.Focus(true);
  f.Ring->StartTrigger(f.Control, "IsFocused");
  f.Scene.UpdateRects.clear();
  f.Ring->StartTrigger(f.Control, "IsMouseOver");
  f.Ring->StartTrigger(f.Control, "IsPressed");
  EXPECT_TRUE(f.Ring->DrawFocus());
  EXPECT_EQ(f.Repaints(), 0u);

  // The same state again sets the same value and repaints again.
  f.Ring->StartTrigger(f.Control, "IsFocused");
  EXPECT_TRUE(f.Ring->DrawFocus());
  EXPECT_EQ(f.Repaints(), 1u);

  f.Ring->StartTrigger(nullptr, "IsFocused"); // no instance: nothing
  EXPECT_EQ(f.Repaints(), 1u);
}

// Draws the ring for a 40 x 20 element at (10, 10) on a white canvas at Scale.
struct TRingPicture {
  TBitmap Target;
  TCanvas Canvas;
  TRingPicture(const TFocusAnimation& ringIn, float scale) : Target(int(60 * scale), int(40 * scale), scale), Canvas(Target) {
    auto& ring = const_cast<TFocusAnimation&>(ringIn);
    Canvas.BeginScene();
    Canvas.Clear(0xFFFFFFFF);
    TMatrix m = TMatrix::CreateTranslation(10, 10);
    Canvas.SetMatrix(m);
    ring.Draw(Canvas, {0, 0, 40, 20});
    Canvas.EndScene();
  }
  TAlphaColor At(float x, float y) const { return Target.Pixel(int(x * Target.BitmapScale()), int(y * Target.BitmapScale())); }
};

bool IsRing(TAlphaColor c) { return c != 0xFFFFFFFFu && (c & 0xFF) > ((c >> 16) & 0xFF); } // bluish over white

TEST(FocusAnimation, DrawsNothingUntilShownThenTheStatedRing) {
  TRingFixture f;
  TRingPicture hidden(*f.Ring, 1);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(hidden.Target.Pixel(x, y), 0xFFFFFFFFu) << x << "," << y;

  f.Focus(true);
  f.Ring->StartTrigger(f.Control, "IsFocused");
  f.Ring->SetInflate(1);
  for (float scale : {1.0f, 2.0f}) {
    TRingPicture shown(*f.Ring, scale);
    // Ring rectangle (-1, -1, 41, 21) in the element, stroke 4 centred on it: it covers 3 units
    // outside the element and 1 inside, here from x = 7 to 11.
    EXPECT_TRUE(IsRing(shown.At(7.25f, 20))) << scale;
    EXPECT_TRUE(IsRing(shown.At(10.75f, 20))) << scale;
    EXPECT_EQ(shown.At(6.5f, 20), 0xFFFFFFFFu) << scale;
    EXPECT_EQ(shown.At(11.5f, 20), 0xFFFFFFFFu) << scale;
    EXPECT_TRUE(IsRing(shown.At(30, 7.25f))) << scale;
    EXPECT_EQ(shown.At(30, 34.5f), 0xFFFFFFFFu) << scale;
    // Translucent: alpha 0x73 of #3E94FD over white.
    TAlphaColor c = shown.At(8.5f, 20);
    EXPECT_NEAR(int((c >> 16) & 0xFF), 0xFF - (0xFF - 0x3E) * 0x73 / 0xFF, 3);
    EXPECT_NEAR(int(c & 0xFF), 0xFF - (0xFF - 0xFD) * 0x73 / 0xFF, 3);
  }
}

TEST(FocusAnimation, RadiusZeroSquareCornersRadiusBelowZeroAnEllipse) {
  TRingFixture f;
  f.Focus(true);
  f.Ring->StartTrigger(f.Control, "IsFocused");
  f.Ring->SetRadius(0);
  TRingPicture square(*f.Ring, 1);
  EXPECT_TRUE(IsRing(square.At(8.5f, 8.5f))) << "the corner is filled";
  f.Ring->SetRadius(-1);
  TRingPicture ellipse(*f.Ring, 1);
  EXPECT_EQ(ellipse.At(8.5f, 8.5f), 0xFFFFFFFFu) << "an ellipse leaves the corner";
  EXPECT_TRUE(IsRing(ellipse.At(30, 10.5f))) << "and touches the middle of the top edge";
}

TEST(FocusAnimation, LeavesTheCanvasStrokeSet) {
  TRingFixture f;
  f.Focus(true);
  f.Ring->StartTrigger(f.Control, "IsFocused");
  TBitmap target(20, 20);
  TCanvas canvas(target);
  canvas.BeginScene();
  f.Ring->Draw(canvas, {2, 2, 10, 10});
  canvas.EndScene();
  EXPECT_EQ(canvas.Stroke()->Kind(), TBrushKind::Solid);
  EXPECT_FLOAT_EQ(canvas.Stroke()->Thickness(), 4.0f);
  EXPECT_EQ(canvas.Stroke()->Color(), 0x733E94FDu);
}

} // namespace
} // namespace Fmx::Test
