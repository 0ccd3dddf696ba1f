/*
 * Draws a button face by returning the link for the state machine's current state. Trigger
 * delivery and the forced pressed start both note the drawn link before the change, so
 * StateChanged repaints only when the drawn link differs. After loading, the hot, pressed and
 * focused links take missing cap insets from the normal link.
 */
#include "styles/ButtonStyleObject.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TButtonStyleObject,
  .Object("NormalLink", &TButtonStyleObject::NormalLink)
  .Object("HotLink", &TButtonStyleObject::HotLink)
  .Object("PressedLink", &TButtonStyleObject::PressedLink)
  .Object("FocusedLink", &TButtonStyleObject::FocusedLink)
  .Object("TouchAnimation", &TButtonStyleObject::TouchAnimation))

TButtonStyleObject::TButtonStyleObject(TComponent* owner)
    : TCustomStyleObject(owner) {}

TButtonStyleObject::~TButtonStyleObject() = default;

const TBitmapLinks* TButtonStyleObject::CurrentLink() const {
  switch (FMachine.State()) {
  case TButtonState::Normal: return &FNormalLink;
  case TButtonState::Hot: return &FHotLink;
  case TButtonState::Pressed: return &FPressedLink;
  case TButtonState::Focused: return &FFocusedLink;
  }
  // Reached only for a state value outside the four enumerators; a null link draws nothing.
  return nullptr;
}

void TButtonStyleObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  TCustomStyleObject::StartTriggerAnimation(instance, trigger);
  const TBitmapLinks* before = CurrentLink();
  if (FMachine.Trigger(trigger, TButtonStateMachine::FlagsOf(instance))) StateChanged(before);
}

void TButtonStyleObject::StartPressed() {
  const TBitmapLinks* before = CurrentLink();
  if (FMachine.StartPressed()) StateChanged(before);
}

void TButtonStyleObject::FillInLinks() {
  for (TBitmapLinks* link : {&FHotLink, &FPressedLink, &FFocusedLink})
    link->TakeCapInsetsFrom(FNormalLink);
}

} // namespace Fmx
