#pragma once
// What a styled control asks of the parts of its style copy, whatever element kinds the style
// uses for them. The element kinds (styles/) implement these; controls find a part by name
// (FindStyleResource) and ask it through AsTextPart or StartStylePressed.

#include "platform/fmx/FmxObject.h"
#include "platform/graphics/AlphaColor.h"

#include <optional>
#include <string>

namespace Fmx {

// The part that shows a control's text ("text").
class ITextPart {
public:
  virtual ~ITextPart() = default;
  virtual const std::string& PartText() const = 0;
  virtual void SetPartText(const std::string& text) = 0;
  // The control's own font colour, for a control whose styled settings exclude FontColor: it
  // is drawn in every state instead of the style's state colours. Nullopt hands the colour
  // back to the style.
  virtual void SetControlFontColor(std::optional<TAlphaColor> color) = 0;
  // The colour the part draws its text in now.
  virtual TAlphaColor PartColor() const = 0;
};

// A part that follows the button states (Normal, Hot, Pressed, Focused).
class IButtonStatePart {
public:
  virtual ~IButtonStatePart() = default;
  // Takes the Pressed state as if the pointer were over the pressed control: what a button that
  // stays pressed (a grouped speed button whose IsPressed is True) asks when it gets its style.
  virtual void StartPressed() = 0;
};

inline ITextPart* AsTextPart(TFmxObject* part) { return dynamic_cast<ITextPart*>(part); }

// Every button-state part in Copy (a control's style copy) starts pressed.
inline void StartStylePressed(TFmxObject& copy) {
  if (auto* part = dynamic_cast<IButtonStatePart*>(&copy)) part->StartPressed();
  for (int i = 0; i < copy.ChildrenCount(); ++i) StartStylePressed(*copy.Children(i));
}

} // namespace Fmx
