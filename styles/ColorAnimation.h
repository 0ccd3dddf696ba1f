#pragma once
// TColorAnimation: moves a colour property of its parent from StartValue to StopValue, each
// ARGB channel on its own.

#include "platform/graphics/AlphaColor.h"
#include "styles/PropertyAnimation.h"

namespace Fmx {

class TColorAnimation : public TPropertyAnimation {
  FMX_CLASS(TColorAnimation, TPropertyAnimation)
public:
  explicit TColorAnimation(TComponent* owner = nullptr) : TPropertyAnimation(owner) {}

  TAlphaColor StartValue() const { return FStartValue; }
  void SetStartValue(TAlphaColor v) { FStartValue = v; }
  TAlphaColor StopValue() const { return FStopValue; }
  void SetStopValue(TAlphaColor v) { FStopValue = v; }
  bool StartFromCurrent() const { return FStartFromCurrent; }
  void SetStartFromCurrent(bool v) { FStartFromCurrent = v; }

  void Start() override;

protected:
  void ProcessAnimation() override;

private:
  TAlphaColor FStartValue = 0;
  TAlphaColor FStopValue = 0;
  bool FStartFromCurrent = false;
};

} // namespace Fmx
