#include "platform/fmx/controls/TextControl.h"

#include "platform/fmx/StylePartHooks.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTextControl,
  .Property("Text", &TTextControl::Text, &TTextControl::SetText, std::string()))

TTextControl::TTextControl(TComponent* owner) : TStyledControl(owner) {}

void TTextControl::SetText(const std::string& v) {
  if (FText == v) return;
  FText = v;
  UpdateTextPart();
}

void TTextControl::ApplyStyle() {
  TStyledControl::ApplyStyle();
  UpdateTextPart();
}

void TTextControl::UpdateTextPart() {
  if (ITextPart* part = AsTextPart(FindStyleResource("text"))) {
    part->SetPartText(FText);
    Repaint();
  }
}

} // namespace Fmx
