/*
 * Builds the FMX.Calendar entry for the unit table: its initialisation hands
 * RegisterCalendarClasses to a file-wide guard, and its finalisation gives that guard no work to
 * run.
 */
#include "platform/fmx/controls/CalendarUnit.h"

#include "platform/fmx/controls/Calendar.h"
#include "platform/fmx/controls/CalendarDayItem.h"
#include "platform/rtl/ClassRegistry.h"

namespace Fmx {

namespace {
TUnitGuard CalendarGuard;
} // namespace

void RegisterCalendarClasses() {
  RegisterFmxClasses({TCalendar::StaticClass(), TCalendarDayItem::StaticClass()});
}

TUnitEntry FmxCalendarUnit() {
  // Every entry made here shares the one guard, so registration goes through it whichever entry
  // runs.
  return {"FMX.Calendar", [] { CalendarGuard.Initialization(RegisterCalendarClasses); },
          [] { CalendarGuard.Finalization(nullptr); }};
}

} // namespace Fmx
