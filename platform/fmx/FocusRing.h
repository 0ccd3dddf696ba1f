#pragma once
// The focus ring the framework draws for a control whose style shows no focus of its own.
//
// A style sheet may place elements that draw a ring while their control has the focus (they
// answer TControl::ShowsFocus). Every other focused control would show no sign of the focus
// to a keyboard user: for those the framework asks the registered maker (a style pack
// registers one) for a ring of the pack's look, keeps it with the control, hands it the
// control's triggers as the elements get them, and draws it on top of the window in its root's
// paint pass, around the control's FocusOutline. Without a maker no such ring is drawn.
//
// The ring is no effect of the style but the sign of the keyboard focus: it follows the focus
// of controls whose focus effects are off (DisableFocusEffect, GlobalDisableFocusEffect) as
// well, since those switch off what the style does on focus, and a keyboard user must still
// see where the keys go.

#include "platform/fmx/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace Fmx {

class TCanvas;
class TControl;

// The shape of a control's face that its ring follows, in the control's own coordinates: Rect
// with corners rounded by Radius; a Radius below 0 makes it the ellipse inscribed in Rect.
struct TFocusOutline {
  TRectF Rect;
  float Radius = 0;
};

// One control's ring.
class IFocusRing {
public:
  virtual ~IFocusRing() = default;
  // A trigger of the control (the name of a flag that changed), as its style's elements get
  // it. A ring that switches on or off repaints the control.
  virtual void Trigger(TControl& control, const std::string& trigger) = 0;
  // Whether the ring is drawn now.
  virtual bool Shown() const = 0;
  // How far the painted ring reaches beyond the outline, on every side.
  virtual float Reach() const = 0;
  // Paints the ring around Outline; the canvas's matrix maps the control's own coordinates.
  virtual void Paint(TCanvas& canvas, const TFocusOutline& outline) = 0;
};

// Makes the ring of a control that needs one.
using TFocusRingMaker = std::function<std::unique_ptr<IFocusRing>(TControl& control)>;

// Registers the process-wide maker (an empty one removes it). Rings already made stay with
// their controls.
void SetFocusRingMaker(TFocusRingMaker maker);
const TFocusRingMaker& FocusRingMaker();

} // namespace Fmx
