#pragma once
// The list and tree controls of the demo window: TListBox (also registered with the standard
// controls), TListBoxItem, TListBoxGroupHeader, TTreeView and TTreeViewItem, registered by name
// so that a window definition can create them. The unit's steps run once however often invoked.

#include "platform/rtl/UnitTable.h"

namespace Fmx {

TUnitEntry FmxListControlsUnit();
// The registration itself, for tools and tests that run no unit table.
void RegisterListControlsClasses();

} // namespace Fmx
