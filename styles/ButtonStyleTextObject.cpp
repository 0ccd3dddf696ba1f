/*
 * Colours a button's text from the state machine's current state, with one stored colour per
 * state. Every colour setter and every state change reads the current colour first and passes it
 * to ColorMayChange afterwards. After loading, each of the four colours is passed through FillIn.
 */
#include "styles/ButtonStyleTextObject.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TButtonStyleTextObject,
  .Property("NormalColor", TypeInfoAlphaColor(), &TButtonStyleTextObject::NormalColor, &TButtonStyleTextObject::SetNormalColor)
  .Property("HotColor", TypeInfoAlphaColor(), &TButtonStyleTextObject::HotColor, &TButtonStyleTextObject::SetHotColor)
  .Property("PressedColor", TypeInfoAlphaColor(), &TButtonStyleTextObject::PressedColor,
            &TButtonStyleTextObject::SetPressedColor)
  .Property("FocusedColor", TypeInfoAlphaColor(), &TButtonStyleTextObject::FocusedColor,
            &TButtonStyleTextObject::SetFocusedColor))

void TButtonStyleTextObject::Set(TAlphaColor& field, TAlphaColor v) {
  // Read before the field is written, so ColorMayChange gets the old colour even when the colour
  // being set belongs to the current state.
  const TAlphaColor before = CurrentColor();
  field = v;
  ColorMayChange(before);
}

TAlphaColor TButtonStyleTextObject::StateColor() const {
  switch (FMachine.State()) {
  case TButtonState::Normal: return FNormalColor;
  case TButtonState::Hot: return FHotColor;
  case TButtonState::Pressed: return FPressedColor;
  case TButtonState::Focused: return FFocusedColor;
  }
  // Fallback for a state value outside the four enumerators.
  return FNormalColor;
}

void TButtonStyleTextObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  // Children receive the trigger before this object switches its own state.
  TStyleTextObject::StartTriggerAnimation(instance, trigger);
  const TAlphaColor before = CurrentColor();
  if (FMachine.Trigger(trigger, TButtonStateMachine::FlagsOf(instance))) ColorMayChange(before);
}

void TButtonStyleTextObject::StartPressed() {
  const TAlphaColor before = CurrentColor();
  if (FMachine.StartPressed()) ColorMayChange(before);
}

void TButtonStyleTextObject::FillInColors() {
  for (TAlphaColor* c : {&FNormalColor, &FHotColor, &FPressedColor, &FFocusedColor}) FillIn(*c);
}

} // namespace Fmx
