#pragma once
// Unit FMX.StdCtrls: registers the standard control classes by name (with RegisterFmxClasses),
// so that a style stream can create the controls nested in styles (a scroll bar's tracks, an
// edit's buttons) and a window definition its controls. Its steps go through a guard of their
// own, so they run once however often invoked.

#include "platform/rtl/UnitTable.h"

namespace Fmx {

TUnitEntry FmxStdCtrlsUnit();
// The registration itself, for tools and tests that run no unit table.
void RegisterStdCtrlsClasses();

} // namespace Fmx
