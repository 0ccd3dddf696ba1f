#pragma once
// Unit FMX.Styles.Objects: registers the framework's style element classes by name (with
// RegisterFmxClasses), so that a style stream can create every element the sheet names.
// Its steps go through a guard of their own, so they run once however often invoked.

#include "platform/rtl/UnitTable.h"

namespace Fmx {

TUnitEntry FmxStylesObjectsUnit();
// The registration itself, for tools and tests that run no unit table.
void RegisterStyleElementClasses();

} // namespace Fmx
