/*
 * Implements TSwitch's toggling: Click and Space both end in SetChecked, which raises OnSwitch
 * only on a real change. ApplyStyle lets the pointer through the style and replays the IsChecked
 * trigger for a switch already on.
 */
#include "platform/fmx/controls/Switch.h"

#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TSwitch,
  .Property("CanFocus", static_cast<bool (TSwitch::*)() const>(&TControl::CanFocus),
            static_cast<void (TSwitch::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("IsChecked", static_cast<bool (TSwitch::*)() const>(&TControl::IsChecked),
            static_cast<void (TSwitch::*)(bool)>(&TSwitch::SetChecked), false))

TSwitch::TSwitch(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
}

// The early return keeps OnSwitch silent when the state is set to what it already is.
void TSwitch::SetChecked(bool v) {
  if (IsChecked() == v) return;
  SetIsChecked(v);
  if (OnSwitch) OnSwitch(this);
}

void TSwitch::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TStyledControl::KeyDown(key, keyChar, shift);
  // Only Space toggles; it is consumed so no later handler sees it.
  if (key != Native::vkSpace) return;
  key = Native::vkNone;
  keyChar = 0;
  Click();
}

void TSwitch::Click() {
  TStyledControl::Click();
  SetChecked(!IsChecked());
}

void TSwitch::ApplyStyle() {
  TStyledControl::ApplyStyle();
  if (ResourceLink()) PassPointerThroughStyle(*ResourceLink());
  if (IsChecked()) StartTriggerAnimation(this, "IsChecked");
}

} // namespace Fmx
