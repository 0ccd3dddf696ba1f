#pragma once
// TSizeGrip: the corner a window or panel is resized by ("sizegripstyle"). It shows its style;
// the resizing itself belongs to the control that holds it.

#include "platform/fmx/StyledControl.h"

namespace Fmx {

class TSizeGrip : public TStyledControl {
  FMX_CLASS(TSizeGrip, TStyledControl)
public:
  explicit TSizeGrip(TComponent* owner = nullptr);
};

} // namespace Fmx
