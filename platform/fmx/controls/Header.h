#pragma once
// THeader: the row of column headings above a grid ("headerstyle"). It shows its style; the
// heading items come with the grid.

#include "platform/fmx/StyledControl.h"

namespace Fmx {

class THeader : public TStyledControl {
  FMX_CLASS(THeader, TStyledControl)
public:
  explicit THeader(TComponent* owner = nullptr);
};

} // namespace Fmx
