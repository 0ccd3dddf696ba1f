#pragma once
// TControlFocusRing: the pack's ring for the framework's focus ring (platform/fmx/FocusRing.h),
// drawn around a focused control whose style has no focus-aware element, so that the focus
// shows on every control the way the sheet's own rings show it.
//
// It owns a TFocusAnimation with the control as its element: the control's triggers switch it
// exactly as they switch an element's ring (on with the focus in the active window, off
// otherwise), and it strokes the same colour and width. Its centre line runs Inflate outside
// the control's outline, with the outline's corners widened by as much (a round outline gives a
// round ring), so that the 4-unit stroke lies wholly outside the control: drawn over the window
// by the framework, it covers none of the control's own picture (a track bar's fill, a list's
// rows at its edge).

#include "focus/FocusAnimation.h"
#include "platform/fmx/FocusRing.h"

#include <memory>
#include <string>

namespace Kivra::Styles {

class TControlFocusRing : public Fmx::IFocusRing {
public:
  explicit TControlFocusRing(Fmx::TControl& control);

  void Trigger(Fmx::TControl& control, const std::string& trigger) override;
  bool Shown() const override { return FAnimation->Shown(); }
  // Inflate and half the stroke, and one more for the anti-aliased edge.
  float Reach() const override { return Inflate + TFocusAnimation::RingThickness / 2 + 1; }
  void Paint(Fmx::TCanvas& canvas, const Fmx::TFocusOutline& outline) override;

  const TFocusAnimation& Animation() const { return *FAnimation; }

  static constexpr float Inflate = TFocusAnimation::RingThickness / 2;

  // The maker Kivra.Styles registers with the framework.
  static std::unique_ptr<Fmx::IFocusRing> Make(Fmx::TControl& control);

private:
  std::unique_ptr<TFocusAnimation> FAnimation; // repaints the control on every switch
};

} // namespace Kivra::Styles
