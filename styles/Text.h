#pragma once
// TText: text in one colour, drawn into the element's rectangle by its TextSettings. It is also
// the part through which a styled control shows its own text (ITextPart): the control sets the
// text, and may hand in its own font colour, which then wins over every state colour.

#include "platform/fmx/Control.h"
#include "platform/fmx/StylePartHooks.h"
#include "platform/graphics/TextSettings.h"

#include <memory>
#include <optional>
#include <string>

namespace Fmx {

// A text element's settings: centred horizontally unless stored otherwise.
class TTextControlSettings : public TTextSettings {
  FMX_CLASS(TTextControlSettings, TTextSettings)
public:
  TTextControlSettings() { SetHorzAlign(TTextAlign::Center); }
};

class TText : public TControl, public ITextPart {
  FMX_CLASS(TText, TControl)
public:
  explicit TText(TComponent* owner = nullptr);
  ~TText() override;

  const std::string& Text() const { return FText; }
  void SetText(const std::string& v);
  // Sizes the element to its text whenever the text or its settings change.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  // The same switch as TextSettings.WordWrap, under the element's own name.
  bool WordWrap() const { return FTextSettings->WordWrap(); }
  void SetWordWrap(bool v) { FTextSettings->SetWordWrap(v); }
  TTextSettings* TextSettings() const { return FTextSettings.get(); }
  // TextSettings.FontColor, as "Color" (never stored under this name).
  TAlphaColor Color() const { return FTextSettings->FontColor(); }
  void SetColor(TAlphaColor v) { FTextSettings->SetFontColor(v); }
  bool ColorStored() const { return false; }

  // The colour the text is drawn in now: the control's own colour when it gave one, else the
  // colour of the element's state.
  TAlphaColor CurrentColor() const { return FControlFontColor ? *FControlFontColor : StateColor(); }

  // Draws the text into Rect of Canvas (its current coordinates) at Opacity, in the current
  // colour. Used by painters that draw an element outside its tree (the title bar).
  void DrawToCanvas(TCanvas& canvas, const TRectF& rect, float opacity) const;

  const std::string& PartText() const override { return FText; }
  void SetPartText(const std::string& text) override { SetText(text); }
  void SetControlFontColor(std::optional<TAlphaColor> color) override;
  TAlphaColor PartColor() const override { return CurrentColor(); }

protected:
  // The colour of the element's own state; the plain text element has one, its font colour.
  virtual TAlphaColor StateColor() const { return FTextSettings->FontColor(); }
  void Paint() override;

private:
  void SettingsChanged();

  std::string FText;
  bool FAutoSize = false;
  std::unique_ptr<TTextControlSettings> FTextSettings;
  std::optional<TAlphaColor> FControlFontColor; // run-time only: re-applied by the control
};

} // namespace Fmx
