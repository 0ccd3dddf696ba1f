#pragma once
// TSpeedButton: a flat button that never takes the focus and may stay pressed, alone or as one
// of a group ("speedbuttonstyle"). IsPressed is stored, so a group's pressed member is kept.

#include "platform/fmx/controls/CustomButton.h"

namespace Fmx {

class TSpeedButton : public TCustomButton {
  FMX_CLASS(TSpeedButton, TCustomButton)
public:
  explicit TSpeedButton(TComponent* owner = nullptr);

private:
  bool PressedStored() const { return StaysPressed() && IsPressed(); }
};

} // namespace Fmx
