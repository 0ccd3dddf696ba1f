#include "styles/TabStyleObject.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTabStyleObject,
  .Property("ActiveTrigger", &TTabStyleObject::ActiveTrigger, &TTabStyleObject::SetActiveTrigger,
            TStyleTrigger::Selected)
  .Object("HotLink", &TTabStyleObject::HotLink)
  .Object("FocusedLink", &TTabStyleObject::FocusedLink)
  .Object("ActiveLink", &TTabStyleObject::ActiveLink)
  .Object("ActiveHotLink", &TTabStyleObject::ActiveHotLink)
  .Object("ActiveFocusedLink", &TTabStyleObject::ActiveFocusedLink)
  .Object("TouchAnimation", &TTabStyleObject::TouchAnimation))

TTabStyleObject::TTabStyleObject(TComponent* owner) : TTabStyleObject(owner, TStyleTrigger::Selected) {}

TTabStyleObject::TTabStyleObject(TComponent* owner, TStyleTrigger activeTrigger)
    : TCustomStyleObject(owner), FActiveTrigger(activeTrigger), FHotLink(std::make_unique<TBitmapLinks>(this)),
      FFocusedLink(std::make_unique<TBitmapLinks>(this)), FActiveLink(std::make_unique<TBitmapLinks>(this)),
      FActiveHotLink(std::make_unique<TBitmapLinks>(this)), FActiveFocusedLink(std::make_unique<TBitmapLinks>(this)),
      FTouchAnimation(std::make_unique<TTouchAnimation>()) {}

TTabStyleObject::~TTabStyleObject() = default;

const TBitmapLinks* TTabStyleObject::CurrentLink() const {
  if (FHot) return FActive ? FActiveHotLink.get() : FHotLink.get();
  if (FFocused) return FActive ? FActiveFocusedLink.get() : FFocusedLink.get();
  return FActive ? FActiveLink.get() : SourceLink();
}

void TTabStyleObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  TCustomStyleObject::StartTriggerAnimation(instance, trigger);
  const TBitmapLinks* before = CurrentLink();
  if (IsTriggerOf(trigger, FActiveTrigger)) FActive = ReadTriggerFlag(instance, FActiveTrigger);
  if (IsTriggerOf(trigger, TStyleTrigger::MouseOver)) FHot = ReadTriggerFlag(instance, TStyleTrigger::MouseOver);
  if (IsTriggerOf(trigger, TStyleTrigger::Focused)) FFocused = ReadTriggerFlag(instance, TStyleTrigger::Focused);
  StateChanged(before);
}

void TTabStyleObject::FillInLinks() {
  if (FActiveHotLink->IsEmpty()) FActiveHotLink->Assign(FActiveLink.get());
  if (FActiveFocusedLink->IsEmpty()) FActiveFocusedLink->Assign(FActiveLink.get());
  if (FFocusedLink->IsEmpty()) FFocusedLink->Assign(SourceLink());
  for (TBitmapLinks* link : {FHotLink.get(), FFocusedLink.get(), FActiveLink.get(), FActiveHotLink.get(),
                             FActiveFocusedLink.get()})
    link->TakeCapInsetsFrom(*SourceLink());
}

} // namespace Fmx
