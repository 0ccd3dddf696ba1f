/*
 * Registers TStyleContainer's class with no published properties of its own.
 */
#include "platform/fmx/StyleContainer.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStyleContainer, )

} // namespace Fmx
