/*
 * Registers TStyleObject's class, with no published properties of its own.
 */
#include "styles/StyleObject.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStyleObject)

} // namespace Fmx
