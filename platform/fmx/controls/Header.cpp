/*
 * Registers THeader with the class system, adding no properties.
 */
#include "platform/fmx/controls/Header.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(THeader)

THeader::THeader(TComponent* owner) : TStyledControl(owner) {}

} // namespace Fmx
