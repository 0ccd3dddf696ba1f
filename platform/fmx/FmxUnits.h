#pragma once
// The framework's entries of the unit table, in the order the program lists them:
//
//   FMX.Styles    registers TStyleDescription, TStyleTag, TStyleContainer and TStyleBook.
//   FMX.Platform  creates the platform object (which creates Application) on the backend that
//                 ChooseBackendKind picks, and registers it as every core service;
//                 finalisation releases the service registry.
//   FMX.Forms     registers TApplication and TFormFactor and creates Screen; finalisation runs
//                 TStyleManager::UnInitialize, then frees Screen.
//
// Each entry's steps go through a guard of its own, so they run once however often invoked.

#include "platform/rtl/UnitTable.h"

namespace Fmx {

TUnitEntry FmxStylesUnit();
TUnitEntry FmxPlatformUnit();
TUnitEntry FmxFormsUnit();

class TPlatformNative;
// The platform object made by FMX.Platform; null before it and after the registry let it go.
// Not counted: it does not keep the object alive.
TPlatformNative* PlatformNative();

} // namespace Fmx
