#pragma once
// Unit FMX.Calendar: registers the calendar's classes by name (with RegisterFmxClasses), so
// that a stored window definition can create a TCalendar.

#include "platform/rtl/UnitTable.h"

namespace Fmx {

void RegisterCalendarClasses();
// The unit's entry for the unit table: registers once, however often it is initialised.
TUnitEntry FmxCalendarUnit();

} // namespace Fmx
