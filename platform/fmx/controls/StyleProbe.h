#pragma once
// TStyleProbe: a styled control with no behaviour of its own, for looking at a style: it shows
// whatever StyleLookup names, with Text in the style's "text" part. Every flag that a style
// reacts to can be set on it: IsPressed, IsSelected, IsChecked, IsActive, IsExpanded,
// IsDropDown and IsDragOver directly (they are published and settable on every control);
// IsMouseOver and IsFocused, which belong to the root, through the root's pointer and focus
// (a probe takes the focus only while CanFocus is set, which it is not by default).

#include "platform/fmx/controls/TextControl.h"

namespace Fmx {

class TStyleProbe : public TTextControl {
  FMX_CLASS(TStyleProbe, TTextControl)
public:
  explicit TStyleProbe(TComponent* owner = nullptr);
};

} // namespace Fmx
