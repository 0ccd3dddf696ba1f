#pragma once
// TLayout: an invisible box that only places its children. It is not hit-testable by default:
// the pointer and a control's triggers pass through it to what it holds.

#include "platform/fmx/Control.h"

namespace Fmx {

class TLayout : public TControl {
  FMX_CLASS(TLayout, TControl)
public:
  explicit TLayout(TComponent* owner = nullptr);
};

} // namespace Fmx
