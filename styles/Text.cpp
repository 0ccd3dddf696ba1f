#include "styles/Text.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTextControlSettings,
  .Property("HorzAlign", static_cast<TTextAlign (TTextControlSettings::*)() const>(&TTextSettings::HorzAlign),
            static_cast<void (TTextControlSettings::*)(TTextAlign)>(&TTextSettings::SetHorzAlign), TTextAlign::Center))

// Text elements are not hit-testable (a label in a button's style must not take the pointer
// from the button), and say so in their declared default.
FMX_IMPLEMENT_CLASS(TText,
  .Property("HitTest", static_cast<bool (TText::*)() const>(&TControl::HitTest),
            static_cast<void (TText::*)(bool)>(&TControl::SetHitTest), false)
  .Property("Text", &TText::Text, &TText::SetText, std::string())
  .Property("AutoSize", &TText::AutoSize, &TText::SetAutoSize, false)
  .Property("WordWrap", &TText::WordWrap, &TText::SetWordWrap, true)
  .Object("TextSettings", &TText::TextSettings)
  // The font colour under a second name, the one the sheets' colour animations drive (a menu
  // row's text turning white on the blue band); TextSettings stores it.
  .Property("Color", TypeInfoAlphaColor(), &TText::Color, &TText::SetColor)
  .Stored(&TText::ColorStored))

TText::TText(TComponent* owner) : TControl(owner), FTextSettings(std::make_unique<TTextControlSettings>()) {
  SetHitTest(false);
  FTextSettings->SetWordWrap(true);
  FTextSettings->OnChanged = [this] { SettingsChanged(); };
}

TText::~TText() = default;

void TText::SetText(const std::string& v) {
  if (FText == v) return;
  FText = v;
  SettingsChanged();
}

void TText::SetAutoSize(bool v) {
  if (FAutoSize == v) return;
  FAutoSize = v;
  SettingsChanged();
}

void TText::SetControlFontColor(std::optional<TAlphaColor> color) {
  if (FControlFontColor == color) return;
  FControlFontColor = color;
  Repaint();
}

void TText::SettingsChanged() {
  if (FAutoSize && !IsLoading()) {
    // A single line is measured unbounded, the layout that drawing it in any box reuses.
    const TSizeF bounds = FTextSettings->WordWrap() ? TSizeF(Width(), TTextLayoutCache::Unbounded.Height)
                                                  : TTextLayoutCache::Unbounded;
    const TSizeF size = TCanvas::MeasureText(FText, *FTextSettings, bounds);
    Size()->SetSize(size);
  }
  Repaint();
}

void TText::DrawToCanvas(TCanvas& canvas, const TRectF& rect, float opacity) const {
  if (FText.empty() || rect.IsEmpty()) return;
  TTextSettings settings;
  settings.Assign(FTextSettings.get());
  settings.SetFontColor(CurrentColor());
  canvas.FillText(rect, FText, settings, opacity);
}

void TText::Paint() {
  if (TCanvas* canvas = Canvas()) DrawToCanvas(*canvas, LocalRect(), AbsoluteOpacity());
}

} // namespace Fmx
