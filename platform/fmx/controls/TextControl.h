#pragma once
// TTextControl: a styled control with a caption. The caption is shown by the style's "text"
// part (a text element: ITextPart); a style without that part shows no caption, and the control
// keeps its Text regardless of whether a style is applied.

#include "platform/fmx/StyledControl.h"
#include "platform/graphics/TextSettings.h"

#include <memory>
#include <optional>
#include <string>

namespace Fmx {

// Which of the text settings come from the style rather than from the control.
enum class TStyledSetting { Family, Size, Style, FontColor, Other };
FMX_ENUM_TYPE(TStyledSetting, "Family", "Size", "Style", "FontColor", "Other")
using TStyledSettings = TSet<TStyledSetting>;
inline constexpr TStyledSettings AllStyledSettings{TStyledSetting::Family, TStyledSetting::Size, TStyledSetting::Style,
                                                   TStyledSetting::FontColor, TStyledSetting::Other};

class TTextControl : public TStyledControl {
  FMX_CLASS(TTextControl, TStyledControl)
public:
  explicit TTextControl(TComponent* owner = nullptr);

  const std::string& Text() const { return FText; }
  void SetText(const std::string& v);
  // The control's own text settings; only those StyledSettings leaves out are the control's.
  TTextSettings* TextSettings() const { return FTextSettings.get(); }
  TStyledSettings StyledSettings() const { return FStyledSettings; }
  void SetStyledSettings(TStyledSettings v);

protected:
  // Shows Text in the new copy's "text" part.
  void ApplyStyle() override;
  // Hands Text and the control's own colour to the "text" part of the current copy, if it has
  // one.
  void UpdateTextPart();
  // The colour the control draws its text in whatever the state, or nullopt to leave the colour
  // to the style: its own font colour when StyledSettings leaves FontColor out.
  virtual std::optional<TAlphaColor> ControlFontColor() const;

private:
  std::string FText;
  std::unique_ptr<TTextSettings> FTextSettings = std::make_unique<TTextSettings>();
  TStyledSettings FStyledSettings = AllStyledSettings;
};

} // namespace Fmx
