#pragma once

// A unit table started for the length of one command and halted when it ends, however it ends.
// The table is the running one while the scope lives, so that Halt and the forms find it.

#include "platform/rtl/UnitTable.h"

#include <vector>

namespace Kivra::Tool {

class TUnitScope {
public:
  // Starts the units; a failing start leaves no running table behind and passes the error on.
  explicit TUnitScope(std::vector<Fmx::TUnitEntry> units);
  ~TUnitScope();
  TUnitScope(const TUnitScope&) = delete;
  TUnitScope& operator=(const TUnitScope&) = delete;

private:
  Fmx::TUnitTable FUnits;
};

} // namespace Kivra::Tool
