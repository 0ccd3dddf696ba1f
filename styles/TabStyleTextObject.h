#pragma once
// TTabStyleTextObject: a tab's text. ActiveColor while the tab is selected (the ActiveTrigger
// flag); otherwise HotColor while the pointer is over it; otherwise its own font colour.

#include "styles/StyleTextObject.h"
#include "styles/StyleTrigger.h"

namespace Fmx {

class TTabStyleTextObject : public TStyleTextObject {
  FMX_CLASS(TTabStyleTextObject, TStyleTextObject)
public:
  explicit TTabStyleTextObject(TComponent* owner = nullptr) : TStyleTextObject(owner) {}

  TStyleTrigger ActiveTrigger() const { return FActiveTrigger; }
  void SetActiveTrigger(TStyleTrigger v) { FActiveTrigger = v; }
  TAlphaColor ActiveColor() const { return FActiveColor; }
  void SetActiveColor(TAlphaColor v) { FActiveColor = v; }
  TAlphaColor HotColor() const { return FHotColor; }
  void SetHotColor(TAlphaColor v) { FHotColor = v; }

  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override;

protected:
  TAlphaColor StateColor() const override;
  void FillInColors() override {
    FillIn(FActiveColor);
    FillIn(FHotColor);
  }

private:
  TStyleTrigger FActiveTrigger = TStyleTrigger::Selected;
  TAlphaColor FActiveColor = 0;
  TAlphaColor FHotColor = 0;
  bool FActive = false;
  bool FHot = false;
};

} // namespace Fmx
