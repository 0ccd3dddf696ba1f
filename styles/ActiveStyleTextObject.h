#pragma once
// TActiveStyleTextObject: text drawn in ActiveColor while the flag named by ActiveTrigger is
// True, otherwise in its own font colour. Active is also set directly by painters that draw
// the element outside a control (the title bar follows its window's active state).

#include "styles/StyleTextObject.h"
#include "styles/StyleTrigger.h"

namespace Fmx {

class TActiveStyleTextObject : public TStyleTextObject {
  FMX_CLASS(TActiveStyleTextObject, TStyleTextObject)
public:
  explicit TActiveStyleTextObject(TComponent* owner = nullptr) : TStyleTextObject(owner) {}

  TStyleTrigger ActiveTrigger() const { return FActiveTrigger; }
  void SetActiveTrigger(TStyleTrigger v) { FActiveTrigger = v; }
  TAlphaColor ActiveColor() const { return FActiveColor; }
  void SetActiveColor(TAlphaColor v);

  bool Active() const { return FActive; }
  void SetActive(bool v);

  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;

protected:
  TAlphaColor StateColor() const override { return FActive ? FActiveColor : TextSettings()->FontColor(); }
  void FillInColors() override { FillIn(FActiveColor); }

private:
  TStyleTrigger FActiveTrigger = TStyleTrigger::Selected;
  TAlphaColor FActiveColor = 0;
  bool FActive = false;
};

} // namespace Fmx
