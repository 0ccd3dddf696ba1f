#include "focus/ControlFocusRing.h"

#include "platform/fmx/Control.h"

namespace Kivra::Styles {

using namespace Fmx;

TControlFocusRing::TControlFocusRing(TControl& control)
    : FAnimation(TFocusAnimation::CreateAnimation(&control)) {
  FAnimation->SetInflate(Inflate);
}

// Forwards the control's triggers to its TFocusAnimation and, on each paint, sets the ring's
// corner radius from the outline before drawing around the outline's rectangle.
void TControlFocusRing::Trigger(TControl& control, const std::string& trigger) {
  FAnimation->DeliverTrigger(&control, trigger);
}

void TControlFocusRing::Paint(TCanvas& canvas, const TFocusOutline& outline) {
  // A negative outline radius passes on as -1; any other is widened by Inflate.
  FAnimation->SetRadius(outline.Radius < 0 ? -1 : outline.Radius + Inflate);
  FAnimation->Draw(canvas, outline.Rect);
}

std::unique_ptr<IFocusRing> TControlFocusRing::Make(TControl& control) {
  return std::make_unique<TControlFocusRing>(control);
}

} // namespace Kivra::Styles
