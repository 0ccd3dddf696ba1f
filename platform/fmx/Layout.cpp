#include "platform/fmx/Layout.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TLayout)

TLayout::TLayout(TComponent* owner) : TControl(owner) {}

} // namespace Fmx
