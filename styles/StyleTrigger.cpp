/*
 * Maps each trigger value to the flag name that style triggers deliver and to the matching
 * TControl accessor; names are compared ignoring case.
 */
#include "styles/StyleTrigger.h"

#include "platform/fmx/Control.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

std::string_view TriggerFlagName(TStyleTrigger trigger) {
  switch (trigger) {
  case TStyleTrigger::MouseOver: return "IsMouseOver";
  case TStyleTrigger::Pressed: return "IsPressed";
  case TStyleTrigger::Selected: return "IsSelected";
  case TStyleTrigger::Focused: return "IsFocused";
  case TStyleTrigger::Checked: return "IsChecked";
  case TStyleTrigger::Active: return "IsActive";
  }
  // Reached only for a value outside the enumerators, and it yields an empty name.
  return {};
}

// For example, "ismouseover" matches MouseOver.
bool IsTriggerOf(std::string_view trigger, TStyleTrigger flag) { return SameText(trigger, TriggerFlagName(flag)); }

bool ReadTriggerFlag(const TFmxObject* instance, TStyleTrigger flag) {
  const auto* control = ObjectAs<TControl>(instance);
  if (!control) return false;
  switch (flag) {
  case TStyleTrigger::MouseOver: return control->IsMouseOver();
  case TStyleTrigger::Pressed: return control->IsPressed();
  case TStyleTrigger::Selected: return control->IsSelected();
  case TStyleTrigger::Focused: return control->IsFocused();
  case TStyleTrigger::Checked: return control->IsChecked();
  case TStyleTrigger::Active: return control->IsActive();
  }
  // A value outside the enumerators also reads as false.
  return false;
}

} // namespace Fmx
