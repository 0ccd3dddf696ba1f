#include "focus/FocusAnimation.h"

#include "platform/fmx/Control.h"
#include "platform/rtl/ClassBuilder.h"

namespace Kivra::Styles {

using namespace Fmx;

FMX_IMPLEMENT_CLASS(TFocusAnimation)

TFocusAnimation::TFocusAnimation(TComponent*) : TAnimation(nullptr) {
  SetDuration(0.0001f);
  SetAutoReverse(true);
  SetTrigger("IsFocused=True");
  SetTriggerInverse("IsFocused=False");
  OnFinish = [this](TObject* sender) { Triggered(sender); };
}

std::unique_ptr<TFocusAnimation> TFocusAnimation::CreateAnimation(TControl* control) {
  auto animation = std::make_unique<TFocusAnimation>(nullptr);
  animation->FControl = control;
  return animation;
}

void TFocusAnimation::Triggered(TObject*) {
  FDrawFocus = !Inverse();
  if (FControl) FControl->Repaint();
}

void TFocusAnimation::Draw(TCanvas& canvas, const TRectF& rect) {
  TRectF ring = rect;
  if (!FDrawFocus) return;
  ring.Inflate(FInflate, FInflate);
  ring.Bottom -= FFocusMarginBottom;
  canvas.Stroke()->SetKind(TBrushKind::Solid);
  canvas.Stroke()->SetThickness(RingThickness);
  canvas.Stroke()->SetColor(RingColor);
  if (FRadius < 0)
    canvas.DrawEllipse(ring, 1.0f);
  else
    canvas.DrawRect(ring, FRadius, FRadius, AllCorners, 1.0f, TCornerType::Round);
}

} // namespace Kivra::Styles
