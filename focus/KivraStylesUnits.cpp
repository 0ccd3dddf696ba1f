/*
 * Builds the table entries of the two style units. Each UnitEntry keeps a function-local guard,
 * and its initialisation and finalisation lambdas run their bodies through that guard.
 * Kivra.Styles registers its classes and then installs the focus-ring maker. Its finalisation
 * clears only the maker, so the classes stay registered.
 */
#include "focus/KivraStylesUnits.h"

#include "focus/ControlFocusRing.h"
#include "focus/FocusAwareStyleObjects.h"
#include "focus/MacToolbarObject.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"

namespace Kivra::Styles::Mac {

FMX_IMPLEMENT_CLASS(TMacToolbarObject)

void RegisterClasses() { Fmx::RegisterFmxClasses({TMacToolbarObject::StaticClass()}); }

Fmx::TUnitEntry UnitEntry() {
  // Static, so every call to UnitEntry returns lambdas bound to the same guard.
  static Fmx::TUnitGuard guard;
  // Finalisation is given nullptr, so the toolbar class stays registered after shutdown.
  return {"Kivra.Styles.Mac", [] { guard.Initialization(RegisterClasses); }, [] { guard.Finalization(nullptr); }};
}

} // namespace Kivra::Styles::Mac

namespace Kivra::Styles {

void RegisterClasses() {
  Fmx::RegisterFmxClasses({TStyleObjectKivra::StaticClass(), TActiveStyleObjectKivra::StaticClass(),
                           TCheckStyleObjectKivra::StaticClass(), TButtonStyleObjectKivra::StaticClass()});
}

// The framework receives a plain function pointer, and UnregisterFocusRing clears it by passing
// nullptr.
void RegisterFocusRing() { Fmx::SetFocusRingMaker(&TControlFocusRing::Make); }

void UnregisterFocusRing() { Fmx::SetFocusRingMaker(nullptr); }

Fmx::TUnitEntry UnitEntry() {
  static Fmx::TUnitGuard guard;
  return {"Kivra.Styles",
          [] {
            guard.Initialization([] {
              RegisterClasses();
              RegisterFocusRing();
            });
          },
          [] { guard.Finalization(UnregisterFocusRing); }};
}

} // namespace Kivra::Styles
