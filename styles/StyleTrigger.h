#pragma once
// The control flag a state element follows (ActiveTrigger), and reading it from the control
// that raised a trigger.

#include "platform/rtl/TypeInfo.h"

#include <string_view>

namespace Fmx {

class TFmxObject;

enum class TStyleTrigger { MouseOver, Pressed, Selected, Focused, Checked, Active };
FMX_ENUM_TYPE(TStyleTrigger, "MouseOver", "Pressed", "Selected", "Focused", "Checked", "Active")

// The trigger name of the flag ("IsMouseOver", "IsPressed", ...).
std::string_view TriggerFlagName(TStyleTrigger trigger);
// Whether Trigger (a delivered trigger name) is the one of Flag, ignoring case.
bool IsTriggerOf(std::string_view trigger, TStyleTrigger flag);
// The flag's value on Instance; false when Instance is not a control.
bool ReadTriggerFlag(const TFmxObject* instance, TStyleTrigger flag);

} // namespace Fmx
