/*
 * Picks the style lookup name for a group-header row. A header outside any list gets the
 * plain-header style. Otherwise the list's own group-header style wins when set, and failing that
 * the list's grouping kind chooses between grouped and plain.
 */
#include "platform/fmx/controls/ListBoxGroupHeader.h"

#include "platform/fmx/controls/ListBox.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TListBoxGroupHeader)

TListBoxGroupHeader::TListBoxGroupHeader(TComponent* owner) : TListBoxItem(owner) {}

std::string TListBoxGroupHeader::GetDefaultStyleLookupName() const {
  TListBox* list = ListBox();
  if (!list) return "listboxplainheader";
  if (!list->DefaultItemStyles()->GroupHeaderStyle().empty()) return list->DefaultItemStyles()->GroupHeaderStyle();
  return list->GroupingKind() == TListGroupingKind::Grouped ? "listboxgroupheader" : "listboxplainheader";
}

} // namespace Fmx
