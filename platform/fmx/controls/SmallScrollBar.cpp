/*
 * Registers TSmallScrollBar and builds it exactly as a TScrollBar with the given owner.
 */
#include "platform/fmx/controls/SmallScrollBar.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TSmallScrollBar)

TSmallScrollBar::TSmallScrollBar(TComponent* owner) : TScrollBar(owner) {}

} // namespace Fmx
