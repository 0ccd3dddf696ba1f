#pragma once
// TFocusAnimation: the on/off state of one focus ring, and its painter.
//
// It is an animation only to use the trigger mechanism: the style element that owns it passes
// its control's triggers on, "IsFocused=True" shows the ring and "IsFocused=False" hides it.
// There are no frames and no timer: the duration lies below the threshold for timed
// animations and the animation has no parent (and so no root), so every start completes inside
// the call that delivers the trigger, and OnFinish (Triggered) switches the ring.
//
// The ring shows only in the active window: the window's activity is read from the root of the
// control that raised the trigger (a control outside a root counts as active) whenever a
// trigger the ring acts on arrives through DeliverTrigger.
//
//   trigger     IsFocused of the control   DrawFocus   WindowActive       repaint
//   IsFocused   True                       True        the window's       yes
//   IsFocused   False                      False       the window's       yes
//   IsActive    -                          kept        the window's       yes
//   other       -                          kept        kept               no
//
// The ring is shown while DrawFocus and WindowActive both hold.

#include "platform/fmx/Animation.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <string>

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

  // Passes a trigger of Instance (the control) on: "IsFocused" through StartTrigger, which
  // switches DrawFocus by the trigger conditions; it and "IsActive" take the window's activity.
  void DeliverTrigger(Fmx::TFmxObject* instance, const std::string& trigger);

  // Paints the ring for the element rectangle Rect (the element's own coordinates) while it is
  // shown; touches nothing otherwise. The canvas's stroke is left solid, 4 thick, #733E94FD.
  void Draw(Fmx::TCanvas& canvas, const Fmx::TRectF& rect);
  // The OnFinish handler: shows the ring unless the last trigger ran inverse, then repaints
  // the element.
  void Triggered(Fmx::TObject* sender);

  // The control has the focus (as the last IsFocused trigger found it).
  bool DrawFocus() const { return FDrawFocus; }
  // Its window was active at the last trigger the ring acted on.
  bool WindowActive() const { return FWindowActive; }
  bool Shown() const { return FDrawFocus && FWindowActive; }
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
  bool FWindowActive = true;
  Fmx::TControl* FControl = nullptr; // the owning element, not owned
  float FRadius = 2.0f;
  float FInflate = 0;
  float FFocusMarginBottom = 0;
};

} // namespace Kivra::Styles
