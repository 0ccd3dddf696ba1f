/*
 * Registers the check box's stored properties with their defaults (focusable, unchecked) and
 * routes both Space and clicks into one toggle; SetChecked raises OnChange only when the value
 * really changes.
 */
#include "platform/fmx/controls/CheckBox.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCheckBox,
  .Property("CanFocus", static_cast<bool (TCheckBox::*)() const>(&TControl::CanFocus),
            static_cast<void (TCheckBox::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("IsChecked", static_cast<bool (TCheckBox::*)() const>(&TControl::IsChecked),
            static_cast<void (TCheckBox::*)(bool)>(&TCheckBox::SetChecked), false))

TCheckBox::TCheckBox(TComponent* owner) : TTextControl(owner) {
  SetCanFocus(true);
}

void TCheckBox::SetChecked(bool v) {
  if (IsChecked() == v) return;
  SetIsChecked(v);
  if (OnChange) OnChange(this);
}

void TCheckBox::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TTextControl::KeyDown(key, keyChar, shift);
  if (key != Native::vkSpace) return;
  // Clearing key and keyChar marks Space as handled, so whatever receives them after this method
  // acts on it no more.
  key = Native::vkNone;
  keyChar = 0;
  Click();
}

void TCheckBox::Click() {
  // SetChecked runs first, so OnChange comes before OnClick.
  SetChecked(!IsChecked());
  if (OnClick) OnClick(this);
}

} // namespace Fmx
