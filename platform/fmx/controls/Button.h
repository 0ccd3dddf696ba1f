#pragma once
// TButton: the push button ("buttonstyle"): a caption, a click on release, RepeatClick.

#include "platform/fmx/controls/CustomButton.h"

namespace Fmx {

class TButton : public TCustomButton {
  FMX_CLASS(TButton, TCustomButton)
public:
  explicit TButton(TComponent* owner = nullptr);
};

} // namespace Fmx
