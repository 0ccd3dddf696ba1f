#pragma once
// The program's unit table: the framework's units first, in dependency order, then the pack's
// units (Kivra.Styles.Mac, Kivra.Styles, Kivra.Mac, Kivra) after the platform whose window
// service they wrap, the forms unit, the control units, the demo window's unit, and the main
// module's entry, which has no initialisation and an empty finalisation.

#include "platform/rtl/UnitTable.h"

#include <vector>

namespace KivraDemo {

std::vector<Fmx::TUnitEntry> ProgramUnits();

} // namespace KivraDemo
