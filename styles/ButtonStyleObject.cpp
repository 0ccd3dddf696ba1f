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
    : TCustomStyleObject(owner), FNormalLink(std::make_unique<TBitmapLinks>(this)),
      FHotLink(std::make_unique<TBitmapLinks>(this)), FPressedLink(std::make_unique<TBitmapLinks>(this)),
      FFocusedLink(std::make_unique<TBitmapLinks>(this)), FTouchAnimation(std::make_unique<TTouchAnimation>()) {}

TButtonStyleObject::~TButtonStyleObject() = default;

const TBitmapLinks* TButtonStyleObject::CurrentLink() const {
  switch (FMachine.State()) {
  case TButtonState::Normal: return FNormalLink.get();
  case TButtonState::Hot: return FHotLink.get();
  case TButtonState::Pressed: return FPressedLink.get();
  case TButtonState::Focused: return FFocusedLink.get();
  }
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
  for (TBitmapLinks* link : {FHotLink.get(), FPressedLink.get(), FFocusedLink.get()})
    link->TakeCapInsetsFrom(*FNormalLink);
}

} // namespace Fmx
