#include "styles/ActiveStyleTextObject.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TActiveStyleTextObject,
  .Property("ActiveTrigger", &TActiveStyleTextObject::ActiveTrigger, &TActiveStyleTextObject::SetActiveTrigger,
            TStyleTrigger::Selected)
  .Property("ActiveColor", TypeInfoAlphaColor(), &TActiveStyleTextObject::ActiveColor,
            &TActiveStyleTextObject::SetActiveColor))

void TActiveStyleTextObject::SetActiveColor(TAlphaColor v) {
  const TAlphaColor before = CurrentColor();
  FActiveColor = v;
  ColorMayChange(before);
}

void TActiveStyleTextObject::SetActive(bool v) {
  const TAlphaColor before = CurrentColor();
  FActive = v;
  ColorMayChange(before);
}

void TActiveStyleTextObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  TStyleTextObject::StartTriggerAnimation(instance, trigger);
  if (IsTriggerOf(trigger, FActiveTrigger)) SetActive(ReadTriggerFlag(instance, FActiveTrigger));
}

} // namespace Fmx
