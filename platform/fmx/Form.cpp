/*
 * Registers TForm's DesignerMasterStyle property for streaming, with 0 as its default.
 */
#include "platform/fmx/Form.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TForm,
  .Property("DesignerMasterStyle", &TForm::DesignerMasterStyle, &TForm::SetDesignerMasterStyle, 0))

} // namespace Fmx
