#pragma once
// TTabStyleObject: a bitmap element with six links chosen by three flags of the owning control:
// active (the ActiveTrigger flag: IsSelected for tabs), hot (IsMouseOver) and focused
// (IsFocused). Each flag is set when its trigger finds it True and cleared when it finds it
// False. The link drawn:
//
//   hot                      active: ActiveHotLink       otherwise: HotLink
//   else focused             active: ActiveFocusedLink   otherwise: FocusedLink
//   else                     active: ActiveLink          otherwise: SourceLink
//
// After loading, an empty ActiveHotLink or ActiveFocusedLink takes the content of ActiveLink,
// an empty FocusedLink that of SourceLink; links stored without cap insets take SourceLink's.

#include "styles/CustomStyleObject.h"
#include "styles/StyleTrigger.h"

namespace Fmx {

class TTabStyleObject : public TCustomStyleObject {
  FMX_CLASS(TTabStyleObject, TCustomStyleObject)
public:
  explicit TTabStyleObject(TComponent* owner = nullptr);
  ~TTabStyleObject() override;

  TStyleTrigger ActiveTrigger() const { return FActiveTrigger; }
  void SetActiveTrigger(TStyleTrigger v) { FActiveTrigger = v; }
  TBitmapLinks* HotLink() const { return &FHotLink; }
  TBitmapLinks* FocusedLink() const { return &FFocusedLink; }
  TBitmapLinks* ActiveLink() const { return &FActiveLink; }
  TBitmapLinks* ActiveHotLink() const { return &FActiveHotLink; }
  TBitmapLinks* ActiveFocusedLink() const { return &FActiveFocusedLink; }
  TTouchAnimation* TouchAnimation() const { return &FTouchAnimation; }

  bool Active() const { return FActive; }
  bool Hot() const { return FHot; }
  bool Focused() const { return FFocused; }
  const TBitmapLinks* CurrentLink() const override;
  // Passes the trigger to the children first, then updates the flag it names.
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;

protected:
  void FillInLinks() override;

private:
  TStyleTrigger FActiveTrigger;
  mutable TBitmapLinks FHotLink{this};
  mutable TBitmapLinks FFocusedLink{this};
  mutable TBitmapLinks FActiveLink{this};
  mutable TBitmapLinks FActiveHotLink{this};
  mutable TBitmapLinks FActiveFocusedLink{this};
  mutable TTouchAnimation FTouchAnimation;
  bool FActive = false;
  bool FHot = false;
  bool FFocused = false;

protected:
  // For TCheckStyleObject, whose flag is IsChecked.
  TTabStyleObject(TComponent* owner, TStyleTrigger activeTrigger);
};

} // namespace Fmx
