#pragma once
// The unit table entries of the pack's style units. Kivra.Styles.Mac registers
// TMacToolbarObject; Kivra.Styles registers the four focus-aware elements, in one call, so that
// a style stream can create them by name. Neither has a finalisation body; both steps move
// their unit's guard.

#include "platform/rtl/UnitTable.h"

namespace Kivra::Styles {
Fmx::TUnitEntry UnitEntry();
// The initialisation body: the four focus-aware elements, in one call.
void RegisterClasses();
}

namespace Kivra::Styles::Mac {
Fmx::TUnitEntry UnitEntry();
void RegisterClasses();
}
