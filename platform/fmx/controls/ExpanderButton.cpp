/*
 * Publishes CanFocus with a default of false, the same value the constructor sets, and makes each
 * click flip IsExpanded.
 */
#include "platform/fmx/controls/ExpanderButton.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TExpanderButton,
  .Property("CanFocus", static_cast<bool (TExpanderButton::*)() const>(&TControl::CanFocus),
            static_cast<void (TExpanderButton::*)(bool)>(&TControl::SetCanFocus), false))

TExpanderButton::TExpanderButton(TComponent* owner) : TCustomButton(owner) {
  SetCanFocus(false);
}

void TExpanderButton::Click() {
  // The flag flips before the inherited Click runs.
  SetIsExpanded(!IsExpanded());
  TCustomButton::Click();
}

} // namespace Fmx
