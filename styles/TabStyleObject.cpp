/*
 * Implements the tab bitmap element. Each trigger updates one of three flags, CurrentLink picks
 * one of six links from those flags, and after loading the empty links are filled from ActiveLink
 * or SourceLink. The registration publishes ActiveTrigger with default Selected, plus the five
 * extra links and the touch animation.
 */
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
    : TCustomStyleObject(owner), FActiveTrigger(activeTrigger) {}

TTabStyleObject::~TTabStyleObject() = default;

const TBitmapLinks* TTabStyleObject::CurrentLink() const {
  // Hot wins over focused: a selected tab under the pointer that also has focus draws
  // ActiveHotLink.
  if (FHot) return FActive ? &FActiveHotLink : &FHotLink;
  if (FFocused) return FActive ? &FActiveFocusedLink : &FFocusedLink;
  return FActive ? &FActiveLink : SourceLink();
}

void TTabStyleObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  TCustomStyleObject::StartTriggerAnimation(instance, trigger);
  // Taken after the children have seen the trigger but before any flag changes, so StateChanged
  // receives the link that was drawn before this trigger.
  const TBitmapLinks* before = CurrentLink();
  // Each trigger updates only the flag it names. The value is read from the control rather than
  // toggled, so a repeated trigger leaves the flag as it is.
  if (IsTriggerOf(trigger, FActiveTrigger)) FActive = ReadTriggerFlag(instance, FActiveTrigger);
  if (IsTriggerOf(trigger, TStyleTrigger::MouseOver)) FHot = ReadTriggerFlag(instance, TStyleTrigger::MouseOver);
  if (IsTriggerOf(trigger, TStyleTrigger::Focused)) FFocused = ReadTriggerFlag(instance, TStyleTrigger::Focused);
  StateChanged(before);
}

void TTabStyleObject::FillInLinks() {
  if (FActiveHotLink.IsEmpty()) FActiveHotLink.Assign(&FActiveLink);
  if (FActiveFocusedLink.IsEmpty()) FActiveFocusedLink.Assign(&FActiveLink);
  if (FFocusedLink.IsEmpty()) FFocusedLink.Assign(SourceLink());
  for (TBitmapLinks* link : {&FHotLink, &FFocusedLink, &FActiveLink, &FActiveHotLink,
                             &FActiveFocusedLink})
    link->TakeCapInsetsFrom(*SourceLink());
}

} // namespace Fmx
