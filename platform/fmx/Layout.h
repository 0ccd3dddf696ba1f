#pragma once
// TLayout: an invisible box that only places its children.

#include "platform/fmx/Control.h"

namespace Fmx {

class TLayout : public TControl {
  FMX_CLASS(TLayout, TControl)
public:
  explicit TLayout(TComponent* owner = nullptr);
};

} // namespace Fmx
