/*
 * Sends exit procedures to the running unit table when one is set; otherwise they wait in a local
 * list, which Halt runs last-added first before passing the exit code to the table's own halt.
 */
#include "platform/rtl/ExitProcs.h"

#include <vector>

namespace Fmx {

namespace {
TUnitTable* RunningTable = nullptr; // not owned
std::vector<std::function<void()>>& LooseExitProcs() {
  static std::vector<std::function<void()>> procs;
  return procs;
}
} // namespace

void SetRunningUnitTable(TUnitTable* table) { RunningTable = table; }
TUnitTable* RunningUnitTable() { return RunningTable; }

void AddExitProc(std::function<void()> proc) {
  if (RunningTable) RunningTable->AddExitProc(std::move(proc));
  else LooseExitProcs().push_back(std::move(proc));
}

int Halt(int exitCode) {
  auto& loose = LooseExitProcs();
  // Each procedure is moved out and popped before it runs, so one it adds in turn still runs in
  // this loop.
  while (!loose.empty()) {
    auto proc = std::move(loose.back());
    loose.pop_back();
    proc();
  }
  if (RunningTable) return RunningTable->Halt(exitCode);
  return exitCode;
}

} // namespace Fmx
