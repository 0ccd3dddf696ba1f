#pragma once
// TSwitch: an on/off control drawn by its style's root ("switchstyle", a switch element that
// shows track and thumb for IsChecked, the thumb at the right while on). A completed click (left
// press and release over it) or Space while focused toggles IsChecked and raises OnSwitch. The
// style's fixed size (40 x 20 in the Sierra sheet) sizes the switch when the style is applied.

#include "platform/fmx/StyledControl.h"

#include <functional>

namespace Fmx {

class TSwitch : public TStyledControl {
  FMX_CLASS(TSwitch, TStyledControl)
public:
  explicit TSwitch(TComponent* owner = nullptr);

  void SetChecked(bool v);

  // Raised after IsChecked changed.
  std::function<void(TObject* sender)> OnSwitch;

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  // Toggles IsChecked.
  void Click() override;
  // The switch's pill: corners of half its height.
  TFocusOutline FocusOutline() const override { return {LocalRect(), Height() / 2}; }

protected:
  // A switch that is on when it takes its style tells the new copy so.
  void ApplyStyle() override;
};

} // namespace Fmx
