#pragma once
// TToolBar: a strip of tool buttons along an edge of its parent ("toolbarstyle"). It takes the
// top edge unless told otherwise: its Align defaults to Top, and a stored definition leaves that
// value out. The title-bar painter looks for a toolbar at the top-left corner of a form.

#include "platform/fmx/StyledControl.h"

namespace Fmx {

class TToolBar : public TStyledControl {
  FMX_CLASS(TToolBar, TStyledControl)
public:
  explicit TToolBar(TComponent* owner = nullptr);
};

// Registers TToolBar by name (RegisterFmxClasses), so that a window definition or a style
// stream can create it.
void RegisterToolBarClasses();

} // namespace Fmx
