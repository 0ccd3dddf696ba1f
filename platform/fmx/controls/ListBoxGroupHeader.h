#pragma once
// TListBoxGroupHeader: a row that titles a group of a list box. Its style is the list's
// group-header style when that is set, otherwise "listboxplainheader" in a plain list and
// "listboxgroupheader" in a grouped one. A header is never selected.

#include "platform/fmx/controls/ListBoxItem.h"

namespace Fmx {

class TListBoxGroupHeader : public TListBoxItem {
  FMX_CLASS(TListBoxGroupHeader, TListBoxItem)
public:
  explicit TListBoxGroupHeader(TComponent* owner = nullptr);

  bool CanSelect() const override { return false; }
  std::string GetDefaultStyleLookupName() const override;
};

} // namespace Fmx
