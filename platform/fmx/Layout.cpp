#include "platform/fmx/Layout.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

// HitTest is declared again for its default of False.
FMX_IMPLEMENT_CLASS(TLayout,
  .Property("HitTest", &TLayout::HitTest, &TLayout::SetHitTest, false))

TLayout::TLayout(TComponent* owner) : TControl(owner) { SetHitTest(false); }

} // namespace Fmx
