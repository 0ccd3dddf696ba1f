#include "platform/fmx/controls/ToolBar.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"

namespace Fmx {

// Align is published again with the toolbar's own default, so that Top is not stored.
FMX_IMPLEMENT_CLASS(TToolBar,
                    .Property("Align",
                              static_cast<TAlignLayout (TToolBar::*)() const>(&TControl::Align),
                              static_cast<void (TToolBar::*)(TAlignLayout)>(&TControl::SetAlign),
                              TAlignLayout::Top))

TToolBar::TToolBar(TComponent* owner) : TStyledControl(owner) {
  SetAlign(TAlignLayout::Top);
}

void RegisterToolBarClasses() {
  RegisterFmxClasses({TToolBar::StaticClass()});
}

} // namespace Fmx
