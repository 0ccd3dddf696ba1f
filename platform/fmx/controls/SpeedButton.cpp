/*
 * Publishes TSpeedButton's properties and makes it unfocusable. CanFocus is republished with a
 * false default to match the constructor. IsPressed is written only when PressedStored holds, that
 * is, when the button both stays pressed and is pressed.
 */
#include "platform/fmx/controls/SpeedButton.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TSpeedButton,
  .Property("CanFocus", static_cast<bool (TSpeedButton::*)() const>(&TControl::CanFocus),
            static_cast<void (TSpeedButton::*)(bool)>(&TControl::SetCanFocus), false)
  .Property("RepeatClick", static_cast<bool (TSpeedButton::*)() const>(&TCustomButton::RepeatClick),
            static_cast<void (TSpeedButton::*)(bool)>(&TCustomButton::SetRepeatClick), false)
  .Property("StaysPressed", static_cast<bool (TSpeedButton::*)() const>(&TCustomButton::StaysPressed),
            static_cast<void (TSpeedButton::*)(bool)>(&TCustomButton::SetStaysPressed), false)
  .Property("GroupName", static_cast<const std::string& (TSpeedButton::*)() const>(&TCustomButton::GroupName),
            static_cast<void (TSpeedButton::*)(const std::string&)>(&TCustomButton::SetGroupName), std::string())
  .Property("IsPressed", static_cast<bool (TSpeedButton::*)() const>(&TControl::IsPressed),
            static_cast<void (TSpeedButton::*)(bool)>(&TCustomButton::SetPressed), false)
  .Stored(&TSpeedButton::PressedStored))

TSpeedButton::TSpeedButton(TComponent* owner) : TCustomButton(owner) {
  // This must match the false default published above, or every speed button would store CanFocus.
  SetCanFocus(false);
}

} // namespace Fmx
