#pragma once
// How a text element draws its text: font, colour, alignment inside its rectangle on both axes,
// wrapping and trimming.

#include "platform/graphics/AlphaColor.h"
#include "platform/graphics/CanvasTypes.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/Persistent.h"

#include <functional>
#include <memory>

namespace Fmx {

class TTextSettings : public TPersistent {
  FMX_CLASS(TTextSettings, TPersistent)
public:
  TTextSettings();
  ~TTextSettings() override;

  TFont* Font() const { return FFont.get(); }
  TAlphaColor FontColor() const { return FFontColor; }
  void SetFontColor(TAlphaColor v);
  TTextAlign HorzAlign() const { return FHorzAlign; }
  void SetHorzAlign(TTextAlign v);
  TTextAlign VertAlign() const { return FVertAlign; }
  void SetVertAlign(TTextAlign v);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  TTextTrimming Trimming() const { return FTrimming; }
  void SetTrimming(TTextTrimming v);

  void Assign(const TPersistent* source) override;

  // Called after every change, the font's included.
  std::function<void()> OnChanged;

private:
  void Changed() const {
    if (OnChanged) OnChanged();
  }

  std::unique_ptr<TFont> FFont;
  TAlphaColor FFontColor = TAlphaColors::Black;
  TTextAlign FHorzAlign = TTextAlign::Leading;
  TTextAlign FVertAlign = TTextAlign::Center;
  bool FWordWrap = false;
  TTextTrimming FTrimming = TTextTrimming::None;
};

} // namespace Fmx
