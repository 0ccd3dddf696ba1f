/*
 * Registers TButton's published properties, CanFocus defaulting to true and RepeatClick defaulting
 * to false, both forwarded to inherited accessors; the constructor only passes the owner on.
 */
#include "platform/fmx/controls/Button.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TButton,
  .Property("CanFocus", static_cast<bool (TButton::*)() const>(&TControl::CanFocus),
            static_cast<void (TButton::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("RepeatClick", static_cast<bool (TButton::*)() const>(&TCustomButton::RepeatClick),
            static_cast<void (TButton::*)(bool)>(&TCustomButton::SetRepeatClick), false))

TButton::TButton(TComponent* owner) : TCustomButton(owner) {}

} // namespace Fmx
