#include "tools/kivra/UnitScope.h"

#include "platform/rtl/ExitProcs.h"

namespace Kivra::Tool {

TUnitScope::TUnitScope(std::vector<Fmx::TUnitEntry> units) : FUnits(std::move(units)) {
  Fmx::SetRunningUnitTable(&FUnits);
  try {
    FUnits.Initialize();
  } catch (...) {
    Fmx::SetRunningUnitTable(nullptr);
    throw;
  }
}

TUnitScope::~TUnitScope() {
  try {
    Fmx::Halt(0);
  } catch (...) {
    // The command's own outcome is what it reports.
  }
  Fmx::SetRunningUnitTable(nullptr);
}

} // namespace Kivra::Tool
