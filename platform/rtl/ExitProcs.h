#pragma once
// The program's running unit table, for the code that adds exit procedures (the application's
// run) and for the halt routine of the main block.

#include "platform/rtl/UnitTable.h"

#include <functional>

namespace Fmx {

// Makes Table (not owned; it outlives its use here, normally main's local) the running one;
// null for none.
void SetRunningUnitTable(TUnitTable* table);
TUnitTable* RunningUnitTable();

// Adds an exit procedure to the running table; without one it is kept here and run by Halt.
void AddExitProc(std::function<void()> proc);
// The halt routine: exit procedures (the last added first), then the finalisation of every
// started unit in reverse order; answers the exit code for the process to end with.
int Halt(int exitCode = 0);

} // namespace Fmx
