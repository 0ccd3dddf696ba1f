/*
 * Registers the button's CanFocus property with a default of false, the same value the constructor
 * sets.
 */
#include "platform/fmx/controls/ClearEditButton.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TClearEditButton,
  .Property("CanFocus", static_cast<bool (TClearEditButton::*)() const>(&TControl::CanFocus),
            static_cast<void (TClearEditButton::*)(bool)>(&TControl::SetCanFocus), false))

TClearEditButton::TClearEditButton(TComponent* owner) : TCustomButton(owner) {
  SetCanFocus(false);
}

} // namespace Fmx
