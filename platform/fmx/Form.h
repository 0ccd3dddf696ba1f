#pragma once
// TForm: the form class applications derive their windows from.

#include "platform/fmx/CustomForm.h"

namespace Fmx {

class TForm : public TCustomForm {
  FMX_CLASS(TForm, TCustomForm)
public:
  explicit TForm(TComponent* owner) : TCustomForm(owner) {}

  // The designer's choice of master style: stored with the definition, read and not used.
  int32_t DesignerMasterStyle() const { return FDesignerMasterStyle; }
  void SetDesignerMasterStyle(int32_t v) { FDesignerMasterStyle = v; }

private:
  int32_t FDesignerMasterStyle = 0;
};

} // namespace Fmx
