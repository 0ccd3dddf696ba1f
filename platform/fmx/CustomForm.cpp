#include "platform/fmx/CustomForm.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCustomForm,
  .Property("StyleLookup", &TCustomForm::StyleLookup, &TCustomForm::SetStyleLookup, std::string("backgroundstyle")))

void TCustomForm::SetStyleLookup(const std::string& v) {
  if (FStyleLookup == v) return;
  FStyleLookup = v;
  Invalidate();
}

} // namespace Fmx
