#pragma once
// TEdit: the plain single-line edit ("editstyle"); everything it does is TCustomEdit's.

#include "platform/fmx/controls/CustomEdit.h"

namespace Fmx {

class TEdit : public TCustomEdit {
  FMX_CLASS(TEdit, TCustomEdit)
public:
  explicit TEdit(TComponent* owner = nullptr);
};

} // namespace Fmx
