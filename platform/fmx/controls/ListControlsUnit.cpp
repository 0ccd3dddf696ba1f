/*
 * Registers the list and tree control classes by name and exposes them as a unit entry. The
 * entry's initialization and finalization steps both go through one guard.
 */
#include "platform/fmx/controls/ListControlsUnit.h"

#include "platform/fmx/controls/ListBox.h"
#include "platform/fmx/controls/ListBoxGroupHeader.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/fmx/controls/TreeView.h"
#include "platform/fmx/controls/TreeViewItem.h"
#include "platform/rtl/ClassRegistry.h"

namespace Fmx {

namespace {
TUnitGuard ListControlsGuard;
} // namespace

void RegisterListControlsClasses() {
  RegisterFmxClasses({
      TListBox::StaticClass(),
      TListBoxItem::StaticClass(),
      TListBoxGroupHeader::StaticClass(),
      TTreeView::StaticClass(),
      TTreeViewItem::StaticClass(),
  });
}

TUnitEntry FmxListControlsUnit() {
  // Initialization hands the guard the registration function. Finalization hands it null, so no
  // unregistration step is given.
  return {"FMX.ListControls", [] { ListControlsGuard.Initialization(RegisterListControlsClasses); },
          [] { ListControlsGuard.Finalization(nullptr); }};
}

} // namespace Fmx
