#pragma once
// The unit table entries of the pack's style units. Kivra.Styles.Mac registers
// TMacToolbarObject; Kivra.Styles registers the four focus-aware elements, in one call, so that
// a style stream can create them by name, and then its ring (TControlFocusRing) as the
// framework's focus ring for controls whose style draws none, which its finalisation takes
// back. Kivra.Styles.Mac has no finalisation body; both steps move their unit's guard.

#include "platform/rtl/UnitTable.h"

namespace Kivra::Styles {
Fmx::TUnitEntry UnitEntry();
// The initialisation body: the four focus-aware elements, in one call.
void RegisterClasses();
// The pack's ring as the framework's focus ring, and its removal.
void RegisterFocusRing();
void UnregisterFocusRing();
}

namespace Kivra::Styles::Mac {
Fmx::TUnitEntry UnitEntry();
void RegisterClasses();
}
