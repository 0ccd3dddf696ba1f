/*
 * Supplies the out-of-line class implementation for the header's probe control through
 * FMX_IMPLEMENT_CLASS.
 */
#include "tests/platform/fmx/ProbeControl.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx::Test {

FMX_IMPLEMENT_CLASS(TProbeControl)

} // namespace Fmx::Test
