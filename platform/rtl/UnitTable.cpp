/*
 * Runs unit steps in table order and unwinds them in reverse, with FStarted counting the entries
 * begun; Finalize drives it back to 0, and Halt drains exit procedures before finalising.
 */
#include "platform/rtl/UnitTable.h"

#include <exception>

namespace Fmx {

void TUnitTable::Initialize() {
  try {
    while (FStarted < static_cast<int>(FEntries.size())) {
      const TUnitEntry& entry = FEntries[FStarted];
      // Counting before the step runs means a failing unit is itself finalised by the rollback.
      ++FStarted;
      if (entry.Initialization) entry.Initialization();
    }
  } catch (...) {
    std::exception_ptr error = std::current_exception();
    try {
      Finalize();
    } catch (...) {
      // The initialisation error is the one that matters.
    }
    std::rethrow_exception(error);
  }
}

void TUnitTable::Finalize() {
  std::exception_ptr first;
  while (FStarted > 0) {
    const TUnitEntry& entry = FEntries[--FStarted];
    if (!entry.Finalization) continue;
    try {
      entry.Finalization();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

int TUnitTable::Halt(int exitCode) {
  while (!FExitProcs.empty()) {
    // Moving the procedure out and popping before the call lets a procedure add another exit
    // procedure, which then runs next.
    auto proc = std::move(FExitProcs.back());
    FExitProcs.pop_back();
    proc();
  }
  Finalize();
  return exitCode;
}

} // namespace Fmx
