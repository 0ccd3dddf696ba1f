#pragma once
// TFloatAnimation: moves a float property of its parent from StartValue to StopValue (the
// reverse on an inverse run). StartFromCurrent takes the property's value at the start instead
// of StartValue.

#include "styles/PropertyAnimation.h"

namespace Fmx {

class TFloatAnimation : public TPropertyAnimation {
  FMX_CLASS(TFloatAnimation, TPropertyAnimation)
public:
  explicit TFloatAnimation(TComponent* owner = nullptr) : TPropertyAnimation(owner) {}

  float StartValue() const { return FStartValue; }
  void SetStartValue(float v) { FStartValue = v; }
  float StopValue() const { return FStopValue; }
  void SetStopValue(float v) { FStopValue = v; }
  bool StartFromCurrent() const { return FStartFromCurrent; }
  void SetStartFromCurrent(bool v) { FStartFromCurrent = v; }

  void Start() override;

protected:
  void ProcessAnimation() override;

private:
  float FStartValue = 0;
  float FStopValue = 0;
  bool FStartFromCurrent = false;
};

} // namespace Fmx
