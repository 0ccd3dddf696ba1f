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

  TBitmapLinks* NormalLink() const { return FNormalLink.get(); }
  TBitmapLinks* HotLink() const { return FHotLink.get(); }
  TBitmapLinks* PressedLink() const { return FPressedLink.get(); }
  TBitmapLinks* FocusedLink() const { return FFocusedLink.get(); }
  TTouchAnimation* TouchAnimation() const { return FTouchAnimation.get(); }

  TButtonState State() const { return FMachine.State(); }
  const TBitmapLinks* CurrentLink() const override;

  // Passes the trigger to the children first, then switches the state from Instance's flags.
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;
  void StartPressed() override;

protected:
  void FillInLinks() override;

private:
  std::unique_ptr<TBitmapLinks> FNormalLink;
  std::unique_ptr<TBitmapLinks> FHotLink;
  std::unique_ptr<TBitmapLinks> FPressedLink;
  std::unique_ptr<TBitmapLinks> FFocusedLink;
  std::unique_ptr<TTouchAnimation> FTouchAnimation;
  TButtonStateMachine FMachine;
};

} // namespace Fmx
