/*
 * Registers TStyleProbe and builds it as a plain text control.
 */
#include "platform/fmx/controls/StyleProbe.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStyleProbe)

TStyleProbe::TStyleProbe(TComponent* owner) : TTextControl(owner) {}

} // namespace Fmx
