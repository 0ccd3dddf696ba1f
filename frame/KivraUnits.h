#pragma once
// The unit table entries of Kivra.Mac and Kivra. Kivra.Mac registers "sierrastyle"
// as the default style of OSX and, at its finalisation, releases SavedWindowService if it is
// still held. Kivra holds nothing but the two calls: RegisterServices at its initialisation,
// UnregisterServices at its finalisation. Both steps of each go through the unit's guard, so
// each body runs once however often its step is invoked.
//
// In the table Kivra.Mac comes after the platform unit (whose window service the decorator
// wraps) and Kivra right after Kivra.Mac; at shutdown Kivra's finalisation therefore runs after
// the forms are gone and before the platform releases its service registry.

#include "platform/rtl/UnitTable.h"

#include <cstdint>

namespace Kivra::Mac {
Fmx::TUnitEntry UnitEntry();
// The initialisation body: "sierrastyle" for OSX.
void RegisterStyle();
// The guard's counter, for tests.
int32_t GuardCounter();
} // namespace Kivra::Mac

namespace Kivra {
Fmx::TUnitEntry UnitEntry();
int32_t GuardCounter();
} // namespace Kivra
