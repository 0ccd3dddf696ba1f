/*
 * Implements the tab text's colour. Triggers set the active and hot flags from the control,
 * StateColor picks a colour from those flags, and a repaint follows only when the drawn colour
 * changes.
 */
#include "styles/TabStyleTextObject.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTabStyleTextObject,
  .Property("ActiveTrigger", &TTabStyleTextObject::ActiveTrigger, &TTabStyleTextObject::SetActiveTrigger,
            TStyleTrigger::Selected)
  .Property("ActiveColor", TypeInfoAlphaColor(), &TTabStyleTextObject::ActiveColor, &TTabStyleTextObject::SetActiveColor)
  .Property("HotColor", TypeInfoAlphaColor(), &TTabStyleTextObject::HotColor, &TTabStyleTextObject::SetHotColor))

TAlphaColor TTabStyleTextObject::StateColor() const {
  // Active wins over hot; a colour left at 0 has already taken the font colour at load.
  if (FActive) return FActiveColor;
  if (FHot) return FHotColor;
  return TextSettings()->FontColor();
}

void TTabStyleTextObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  TStyleTextObject::StartTriggerAnimation(instance, trigger);
  const TAlphaColor before = CurrentColor();
  // Focus is ignored here, unlike in the tab bitmap element.
  if (IsTriggerOf(trigger, FActiveTrigger)) FActive = ReadTriggerFlag(instance, FActiveTrigger);
  if (IsTriggerOf(trigger, TStyleTrigger::MouseOver)) FHot = ReadTriggerFlag(instance, TStyleTrigger::MouseOver);
  ColorMayChange(before);
}

} // namespace Fmx
