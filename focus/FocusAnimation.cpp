/*
 * Implements the focus ring's switch and its painter. The constructor sets trigger conditions and
 * a tiny duration, so each StartTrigger ends inside the call and OnFinish runs Triggered.
 * Triggered sets FDrawFocus from Inverse and repaints the control. DeliverTrigger records window
 * activity before it starts a focus trigger. Draw reads Shown and the geometry fields.
 */
#include "focus/FocusAnimation.h"

#include "platform/fmx/Control.h"
#include "platform/fmx/Scene.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

namespace Kivra::Styles {

using namespace Fmx;

FMX_IMPLEMENT_CLASS(TFocusAnimation)

TFocusAnimation::TFocusAnimation(TComponent*) : TAnimation(nullptr) {
  SetDuration(0.0001f);
  SetAutoReverse(true);
  SetTrigger("IsFocused=True");
  SetTriggerInverse("IsFocused=False");
  // The handler captures this, so it acts on the animation that raised OnFinish.
  OnFinish = [this](TObject* sender) { Triggered(sender); };
}

std::unique_ptr<TFocusAnimation> TFocusAnimation::CreateAnimation(TControl* control) {
  auto animation = std::make_unique<TFocusAnimation>(nullptr);
  animation->FControl = control;
  return animation;
}

void TFocusAnimation::Triggered(TObject*) {
  // IsFocused=False is the inverse trigger, so that run makes FDrawFocus false, while
  // IsFocused=True makes it true.
  FDrawFocus = !Inverse();
  if (FControl) FControl->Repaint();
}

void TFocusAnimation::DeliverTrigger(TFmxObject* instance, const std::string& trigger) {
  if (!instance) return;
  // SameText ignores case, so "isfocused" counts as IsFocused.
  const bool focus = SameText(trigger, "IsFocused");
  // Other triggers go straight to StartTrigger; no trigger condition names them, so DrawFocus,
  // WindowActive and the paint stay as they were.
  if (!focus && !SameText(trigger, "IsActive")) {
    StartTrigger(instance, trigger);
    return;
  }
  const IRoot* root = instance->Root();
  // A control with no root counts as active, so the window check never hides its ring.
  FWindowActive = !root || root->GetActive();
  // IsActive only changes WindowActive, so it repaints here; IsFocused leaves the repaint to
  // Triggered.
  if (focus)
    StartTrigger(instance, trigger); // Triggered repaints
  else if (FControl)
    FControl->Repaint();
}

void TFocusAnimation::Draw(TCanvas& canvas, const TRectF& rect) {
  TRectF ring = rect;
  if (!Shown()) return;
  ring.Inflate(FInflate, FInflate);
  // Example: rect 0,0,100,30 with Inflate 2 and margin 1 becomes -2,-2,102,31.
  ring.Bottom -= FFocusMarginBottom;
  canvas.Stroke()->SetKind(TBrushKind::Solid);
  canvas.Stroke()->SetThickness(RingThickness);
  canvas.Stroke()->SetColor(RingColor);
  // Only a negative radius gives the ellipse; 0 and above go to DrawRect with equal radii.
  if (FRadius < 0)
    canvas.DrawEllipse(ring, 1.0f);
  else
    canvas.DrawRect(ring, FRadius, FRadius, AllCorners, 1.0f, TCornerType::Round);
}

} // namespace Kivra::Styles
