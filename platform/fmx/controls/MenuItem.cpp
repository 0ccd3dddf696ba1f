#include "platform/fmx/controls/MenuItem.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TMenuItem)

namespace {
// Room after the text, and the text's size where the style gives none.
constexpr float TrailingRoom = 16;
constexpr float MenuFontSize = 13;
// An unavailable row's text: a quarter of the ink, the platform's disabled menu text.
constexpr float UnavailableTextOpacity = 0.25f;
} // namespace

TMenuItem::TMenuItem(TComponent* owner) : TTextControl(owner) {
  SetStored(false);
  SetHitTest(false);
  SetHeight(RowHeight);
}

void TMenuItem::ApplyStyle() {
  TTextControl::ApplyStyle();
  for (const char* part : {"bitmap", "glyphstyle", "shortcut", "submark"})
    if (auto* control = ObjectAs<TControl>(FindStyleResource(part))) control->SetVisible(false);
  // The text is docked left at the style's designer width: give it the room its text needs.
  if (auto* text = ObjectAs<TControl>(FindStyleResource("text"))) {
    TTextSettings settings;
    settings.Font()->SetSize(MenuFontSize);
    text->SetWidth(std::ceil(TCanvas::MeasureText(Text(), settings).Width) + 2);
  }
  ShowAvailability();
}

void TMenuItem::SetAvailable(bool available) {
  if (available == Enabled()) return;
  SetEnabled(available);
  if (!available) SetIsSelected(false);
  ShowAvailability();
}

void TMenuItem::ShowAvailability() {
  if (auto* text = ObjectAs<TControl>(FindStyleResource("text")))
    text->SetOpacity(Enabled() ? 1.0f : UnavailableTextOpacity);
}

float TMenuItem::TextLeft() const {
  if (auto* text = ObjectAs<TControl>(FindStyleResource("text")))
    return AbsoluteToLocal(text->LocalToAbsolute({0, 0})).X;
  return 0;
}

float TMenuItem::NeededWidth() const {
  if (auto* text = ObjectAs<TControl>(FindStyleResource("text")))
    return TextLeft() + text->Width() + TrailingRoom;
  TTextSettings settings;
  settings.Font()->SetSize(MenuFontSize);
  return std::ceil(TCanvas::MeasureText(Text(), settings).Width) + TrailingRoom;
}

} // namespace Fmx
