#pragma once
// TActiveStyleObject: a bitmap element with two states. It draws ActiveLink while the control's
// flag named by ActiveTrigger is True and SourceLink otherwise; it starts inactive.
//
//   state      condition                          link
//   inactive   the ActiveTrigger flag is False    SourceLink
//   active     the ActiveTrigger flag is True     ActiveLink
//
// Only the trigger of that flag switches it. ActiveLink stored without cap insets takes those
// of SourceLink.

#include "styles/CustomStyleObject.h"
#include "styles/StyleTrigger.h"

namespace Fmx {

class TActiveStyleObject : public TCustomStyleObject {
  FMX_CLASS(TActiveStyleObject, TCustomStyleObject)
public:
  explicit TActiveStyleObject(TComponent* owner = nullptr);
  ~TActiveStyleObject() override;

  TStyleTrigger ActiveTrigger() const { return FActiveTrigger; }
  void SetActiveTrigger(TStyleTrigger v) { FActiveTrigger = v; }
  TBitmapLinks* ActiveLink() const { return &FActiveLink; }
  TTouchAnimation* TouchAnimation() const { return &FTouchAnimation; }

  bool Active() const { return FActive; }
  const TBitmapLinks* CurrentLink() const override;
  // Passes the trigger to the children first, then follows the ActiveTrigger flag.
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;

protected:
  void FillInLinks() override;

private:
  TStyleTrigger FActiveTrigger = TStyleTrigger::MouseOver;
  mutable TBitmapLinks FActiveLink{this};
  mutable TTouchAnimation FTouchAnimation;
  bool FActive = false;
};

} // namespace Fmx
