/*
 * Publishes HitTest with a default of false, matching what the constructor sets, so labels pass
 * pointer input through.
 */
#include "platform/fmx/controls/Label.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TLabel,
  .Property("HitTest", static_cast<bool (TLabel::*)() const>(&TControl::HitTest),
            static_cast<void (TLabel::*)(bool)>(&TControl::SetHitTest), false))

TLabel::TLabel(TComponent* owner) : TTextControl(owner) {
  SetHitTest(false);
}

} // namespace Fmx
