#pragma once
// TSmallScrollBar: the narrow scroll bar of scrolling controls ("smallscrollbarstyle", else
// the scroll bar's style); it behaves as TScrollBar.

#include "platform/fmx/controls/ScrollBar.h"

namespace Fmx {

class TSmallScrollBar : public TScrollBar {
  FMX_CLASS(TSmallScrollBar, TScrollBar)
public:
  explicit TSmallScrollBar(TComponent* owner = nullptr);
};

} // namespace Fmx
