#pragma once
// TCustomForm: a form with a styled background; its own style lookup names the style that draws
// it ("backgroundstyle" unless set).

#include "platform/fmx/CommonCustomForm.h"

namespace Fmx {

class TCustomForm : public TCommonCustomForm {
  FMX_CLASS(TCustomForm, TCommonCustomForm)
public:
  explicit TCustomForm(TComponent* owner) : TCommonCustomForm(owner) {}

  const std::string& StyleLookup() const { return FStyleLookup; }
  void SetStyleLookup(const std::string& v);

private:
  std::string FStyleLookup = "backgroundstyle";
};

} // namespace Fmx
