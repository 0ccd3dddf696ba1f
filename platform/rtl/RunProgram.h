#pragma once
// The runtime's frame around a program: the unit table's start-up, the main block and the halt
// routine, with the handling of a failure that leaves the start-up or the main block.

#include "platform/rtl/UnitTable.h"

#include <functional>
#include <iosfwd>
#include <string_view>

namespace Fmx {

// Makes Units the running table and runs its initialisation, then MainBlock, then the halt
// routine (exit procedures, the last added first, then the finalisation of every started unit
// in reverse order); answers the exit code for the process, 0 on the normal path.
//
// A failure that leaves the start-up or the main block is written to Err as one line
// "PROGRAM: MESSAGE" with the framework's message, and the halt routine still runs (after a
// failed start-up the table has already finalised what it started); the exit code is then 1.
// A failure of the halt routine itself is written the same way and also gives 1.
int RunProgram(TUnitTable& units, std::string_view program, const std::function<void()>& mainBlock,
               std::ostream& err);

} // namespace Fmx
