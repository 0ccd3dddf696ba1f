#pragma once
// TButtonStyleObject: a button face with four states (see ButtonStateMachine.h), each drawing
// its own link. Links stored without cap insets take those of NormalLink.

#include "platform/fmx/StylePartHooks.h"
#include "styles/ButtonStateMachine.h"
#include "styles/CustomStyleObject.h"

namespace Fmx {

class TButtonStyleObject : public TCustomStyleObject, public IButtonStatePart {
  FMX_CLASS(TButtonStyleObject, TCustomStyleObject)
public:
  explicit TButtonStyleObject(TComponent* owner = nullptr);
  ~TButtonStyleObject() override;

  TBitmapLinks* NormalLink() const { return &FNormalLink; }
  TBitmapLinks* HotLink() const { return &FHotLink; }
  TBitmapLinks* PressedLink() const { return &FPressedLink; }
  TBitmapLinks* FocusedLink() const { return &FFocusedLink; }
  TTouchAnimation* TouchAnimation() const { return &FTouchAnimation; }

  TButtonState State() const { return FMachine.State(); }
  const TBitmapLinks* CurrentLink() const override;

  // Passes the trigger to the children first, then switches the state from Instance's flags.
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;
  void StartPressed() override;

protected:
  void FillInLinks() override;

private:
  mutable TBitmapLinks FNormalLink{this};
  mutable TBitmapLinks FHotLink{this};
  mutable TBitmapLinks FPressedLink{this};
  mutable TBitmapLinks FFocusedLink{this};
  mutable TTouchAnimation FTouchAnimation;
  TButtonStateMachine FMachine;
};

} // namespace Fmx
