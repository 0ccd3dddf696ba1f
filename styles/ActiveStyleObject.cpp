#include "styles/ActiveStyleObject.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TActiveStyleObject,
  .Property("ActiveTrigger", &TActiveStyleObject::ActiveTrigger, &TActiveStyleObject::SetActiveTrigger,
            TStyleTrigger::MouseOver)
  .Object("ActiveLink", &TActiveStyleObject::ActiveLink)
  .Object("TouchAnimation", &TActiveStyleObject::TouchAnimation))

TActiveStyleObject::TActiveStyleObject(TComponent* owner)
    : TCustomStyleObject(owner) {}

TActiveStyleObject::~TActiveStyleObject() = default;

const TBitmapLinks* TActiveStyleObject::CurrentLink() const { return FActive ? &FActiveLink : SourceLink(); }

void TActiveStyleObject::StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) {
  TCustomStyleObject::StartTriggerAnimation(instance, trigger);
  if (!IsTriggerOf(trigger, FActiveTrigger)) return;
  const bool active = ReadTriggerFlag(instance, FActiveTrigger);
  if (active == FActive) return;
  const TBitmapLinks* before = CurrentLink();
  FActive = active;
  StateChanged(before);
}

void TActiveStyleObject::FillInLinks() { FActiveLink.TakeCapInsetsFrom(*SourceLink()); }

} // namespace Fmx
