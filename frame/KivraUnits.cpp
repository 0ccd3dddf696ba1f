/*
 * Builds the Kivra.Mac and Kivra unit entries. Each namespace has its own file-local Guard, which
 * the entry lambdas drive and GuardCounter reports.
 */
#include "frame/KivraUnits.h"

#include "frame/PlatformMac.h"
#include "platform/fmx/StyleManager.h"

namespace Kivra::Mac {

namespace {
// Kept apart from Kivra's Guard below, so the two units count independently.
Fmx::TUnitGuard Guard;
} // namespace

void RegisterStyle() {
  Fmx::TStyleManager::RegisterPlatformStyleResource(Fmx::TOSPlatform::OSX, "sierrastyle");
}

int32_t GuardCounter() {
  return Guard.Counter();
}

Fmx::TUnitEntry UnitEntry() {
  // The finalisation releases the saved platform service without registering it again. Giving it
  // back to the registry is UnregisterServices' work.
  return {"Kivra.Mac", [] { Guard.Initialization(RegisterStyle); },
          [] { Guard.Finalization([] { SavedWindowService.Reset(); }); }};
}

} // namespace Kivra::Mac

namespace Kivra {

namespace {
Fmx::TUnitGuard Guard;
} // namespace

int32_t GuardCounter() {
  return Guard.Counter();
}

Fmx::TUnitEntry UnitEntry() {
  return {"Kivra", [] { Guard.Initialization(Mac::RegisterServices); },
          [] { Guard.Finalization(Mac::UnregisterServices); }};
}

} // namespace Kivra
