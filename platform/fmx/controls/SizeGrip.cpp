/*
 * Registers TSizeGrip by class and builds it as a plain styled control.
 */
#include "platform/fmx/controls/SizeGrip.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TSizeGrip)

TSizeGrip::TSizeGrip(TComponent* owner) : TStyledControl(owner) {}

} // namespace Fmx
