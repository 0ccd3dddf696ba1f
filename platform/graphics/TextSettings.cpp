/*
 * Implements TTextSettings: registers its published members with their defaults for the class
 * system, and raises OnChanged after every setter call, after Assign, and whenever the owned font
 * reports a change of its own.
 */
#include "platform/graphics/TextSettings.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

// Font is published as an object with a getter only, so its changes reach OnChanged through the
// font's own callback set in the constructor, not through a setter.
FMX_IMPLEMENT_CLASS(TTextSettings,
                    .Object("Font", &TTextSettings::Font)
                    .Property("FontColor", TypeInfoAlphaColor(), &TTextSettings::FontColor,
                              &TTextSettings::SetFontColor, TAlphaColors::Black)
                    .Property("HorzAlign", &TTextSettings::HorzAlign, &TTextSettings::SetHorzAlign,
                              TTextAlign::Leading)
                    .Property("VertAlign", &TTextSettings::VertAlign, &TTextSettings::SetVertAlign,
                              TTextAlign::Center)
                    .Property("WordWrap", &TTextSettings::WordWrap, &TTextSettings::SetWordWrap,
                              false)
                    .Property("Trimming", &TTextSettings::Trimming, &TTextSettings::SetTrimming,
                              TTextTrimming::None))

TTextSettings::TTextSettings() : FFont(std::make_unique<TFont>()) {
  // The lambda captures this, but the font is owned through FFont and dies with these settings, so
  // the callback never outlives its target.
  FFont->OnChanged = [this] { Changed(); };
}

TTextSettings::~TTextSettings() = default;

// No setter compares the old value with the new one: setting the same value still raises
// OnChanged.
void TTextSettings::SetFontColor(TAlphaColor v) {
  FFontColor = v;
  Changed();
}

void TTextSettings::SetHorzAlign(TTextAlign v) {
  FHorzAlign = v;
  Changed();
}

void TTextSettings::SetVertAlign(TTextAlign v) {
  FVertAlign = v;
  Changed();
}

void TTextSettings::SetWordWrap(bool v) {
  FWordWrap = v;
  Changed();
}

void TTextSettings::SetTrimming(TTextTrimming v) {
  FTrimming = v;
  Changed();
}

void TTextSettings::Assign(const TPersistent* source) {
  // Fields are copied directly rather than through the setters, so the copy raises one Changed for
  // itself, plus any the font's Assign raises through the font's OnChanged.
  if (auto* s = ObjectAs<TTextSettings>(source)) {
    FFont->Assign(s->FFont.get());
    FFontColor = s->FFontColor;
    FHorzAlign = s->FHorzAlign;
    FVertAlign = s->FVertAlign;
    FWordWrap = s->FWordWrap;
    FTrimming = s->FTrimming;
    Changed();
    return;
  }
  // A source that is not a TTextSettings goes to the base class's Assign.
  TPersistent::Assign(source);
}

} // namespace Fmx
