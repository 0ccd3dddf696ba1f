#pragma once
// TFocusAnimation: the on/off state of one focus ring, and its painter.
//
// It is an animation only to use the trigger mechanism: the style element that owns it passes
// its control's triggers on, "IsFocused=True" shows the ring and "IsFocused=False" hides it.
// There are no frames and no timer: the duration lies below the threshold for timed
// animations and the animation has no parent (and so no root), so every start completes inside
// the call that delivers the trigger, and OnFinish (Triggered) switches the ring.

#include "platform/fmx/Animation.h"
#include "platform/graphics/Canvas.h"

#include <memory>

namespace Fmx {
class TControl;
}

namespace Kivra::Styles {

class TFocusAnimation : public Fmx::TAnimation {
  FMX_CLASS(TFocusAnimation, Fmx::TAnimation)
public:
  // The owner is not passed on: the animation is never part of the object tree.
  explicit TFocusAnimation(Fmx::TComponent* owner = nullptr);

  // A new animation for Control, the element that owns it and that it repaints on every switch.
  static std::unique_ptr<TFocusAnimation> CreateAnimation(Fmx::TControl* control);

  // Paints the ring for the element rectangle Rect (the element's own coordinates) while it is
  // shown; touches nothing otherwise. The canvas's stroke is left solid, 4 thick, #733E94FD.
  void Draw(Fmx::TCanvas& canvas, const Fmx::TRectF& rect);
  // The OnFinish handler: shows the ring unless the last trigger ran inverse, then repaints
  // the element.
  void Triggered(Fmx::TObject* sender);

  bool DrawFocus() const { return FDrawFocus; }
  // Corner radius; below 0 the ring is an ellipse. No repaint.
  float Radius() const { return FRadius; }
  void SetRadius(float v) { FRadius = v; }
  // Grows the ring rectangle on every side. No repaint.
  float Inflate() const { return FInflate; }
  void SetInflate(float v) { FInflate = v; }
  // Then moves the ring's bottom edge up. No repaint.
  float FocusMarginBottom() const { return FFocusMarginBottom; }
  void SetFocusMarginBottom(float v) { FFocusMarginBottom = v; }

  static constexpr float RingThickness = 4.0f;
  static constexpr Fmx::TAlphaColor RingColor = 0x733E94FD;

protected:
  void ProcessAnimation() override {} // the ring has no intermediate states

private:
  bool FDrawFocus = false;
  Fmx::TControl* FControl = nullptr; // the owning element, not owned
  float FRadius = 2.0f;
  float FInflate = 0;
  float FFocusMarginBottom = 0;
};

} // namespace Kivra::Styles
