#pragma once
// The unit table: every unit's initialisation and finalisation step in program order, the guard
// that lets each body run once, exit procedures, and the halt routine.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Fmx {

// One counter per unit. Initialisation runs its body only when the counter was 0 before it
// is decremented; finalisation only when it comes back to 0 as it is incremented. A unit without
// a body still moves its counter.
class TUnitGuard {
public:
  void Initialization(const std::function<void()>& body) {
    if (FCounter-- == 0 && body) body();
  }
  void Finalization(const std::function<void()>& body) {
    if (FCounter++ == -1 && body) body();
  }
  int32_t Counter() const { return FCounter; }

private:
  int32_t FCounter = 0;
};

struct TUnitEntry {
  std::string Name;
  std::function<void()> Initialization; // empty: no step
  std::function<void()> Finalization;   // empty: no step
};

class TUnitTable {
public:
  explicit TUnitTable(std::vector<TUnitEntry> entries) : FEntries(std::move(entries)) {}

  // Runs every initialisation step in table order, counting each entry as started just before
  // its step runs. A failing step finalises every started unit, the failing one included, in
  // reverse order, and the error is passed on.
  void Initialize();
  // Runs the finalisation steps of the started units in reverse order. A failing step does not
  // stop the others; the first error is passed on once all have run.
  void Finalize();
  // Procedures run by Halt before finalisation, the last added first.
  void AddExitProc(std::function<void()> proc) { FExitProcs.push_back(std::move(proc)); }
  // Exit procedures, then finalisation; answers the exit code.
  int Halt(int exitCode);

  int StartedCount() const { return FStarted; }
  const std::vector<TUnitEntry>& Entries() const { return FEntries; }

private:
  std::vector<TUnitEntry> FEntries;
  std::vector<std::function<void()>> FExitProcs;
  int FStarted = 0;
};

} // namespace Fmx
