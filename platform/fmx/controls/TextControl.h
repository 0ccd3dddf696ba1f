#pragma once
// TTextControl: a styled control with a caption. The caption is shown by the style's "text"
// part (a text element: ITextPart); a style without that part shows no caption, and the control
// keeps its Text regardless of whether a style is applied.

#include "platform/fmx/StyledControl.h"

#include <string>

namespace Fmx {

class TTextControl : public TStyledControl {
  FMX_CLASS(TTextControl, TStyledControl)
public:
  explicit TTextControl(TComponent* owner = nullptr);

  const std::string& Text() const { return FText; }
  void SetText(const std::string& v);

protected:
  // Shows Text in the new copy's "text" part.
  void ApplyStyle() override;
  // Hands Text to the "text" part of the current copy, if it has one.
  void UpdateTextPart();

private:
  std::string FText;
};

} // namespace Fmx
