#include "platform/fmx/controls/TextControl.h"

#include "platform/fmx/StylePartHooks.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTextControl,
  .Property("StyledSettings", &TTextControl::StyledSettings, &TTextControl::SetStyledSettings, AllStyledSettings)
  .Object("TextSettings", &TTextControl::TextSettings)
  .Property("Text", &TTextControl::Text, &TTextControl::SetText, std::string()))

TTextControl::TTextControl(TComponent* owner) : TStyledControl(owner) {
  // Any change to the font or colour in TextSettings reaches the shown part at once.
  FTextSettings->OnChanged = [this] { UpdateTextPart(); };
}

void TTextControl::SetStyledSettings(TStyledSettings v) {
  if (FStyledSettings == v) return;
  FStyledSettings = v;
  UpdateTextPart();
}

void TTextControl::SetText(const std::string& v) {
  if (FText == v) return;
  FText = v;
  UpdateTextPart();
}

void TTextControl::ApplyStyle() {
  TStyledControl::ApplyStyle();
  UpdateTextPart();
}

// Keeps the style's "text" part in step with Text and TextSettings: each setter, each change of
// the settings object and each new style copy call UpdateTextPart, which hands the part the text
// and colour and repaints.
void TTextControl::UpdateTextPart() {
  // Without a "text" part, or with one that is not an ITextPart, nothing is updated and nothing
  // repainted.
  if (ITextPart* part = AsTextPart(FindStyleResource("text"))) {
    part->SetPartText(FText);
    part->SetControlFontColor(ControlFontColor());
    Repaint();
  }
}

std::optional<TAlphaColor> TTextControl::ControlFontColor() const {
  // A colour the style does not set is the control's own, in every state.
  if (FStyledSettings.Contains(TStyledSetting::FontColor)) return std::nullopt;
  // Example: with StyledSettings {Family, Size}, this colour wins over the style's in every state.
  return FTextSettings->FontColor();
}

} // namespace Fmx
