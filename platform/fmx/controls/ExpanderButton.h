#pragma once
// TExpanderButton: the disclosure triangle of a tree row or an expander
// ("expanderbuttonstyle"). A click toggles IsExpanded, which its face follows.

#include "platform/fmx/controls/CustomButton.h"

namespace Fmx {

class TExpanderButton : public TCustomButton {
  FMX_CLASS(TExpanderButton, TCustomButton)
public:
  explicit TExpanderButton(TComponent* owner = nullptr);

  void Click() override;
};

} // namespace Fmx
