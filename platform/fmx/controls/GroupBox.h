#pragma once
// TGroupBox: a captioned panel that holds other controls ("groupboxstyle"). Its Text is shown
// by the style's "text" part, in that part's font and colour; the box takes no input.

#include "platform/fmx/controls/TextControl.h"

namespace Fmx {

class TGroupBox : public TTextControl {
  FMX_CLASS(TGroupBox, TTextControl)
public:
  explicit TGroupBox(TComponent* owner = nullptr);
};

} // namespace Fmx
