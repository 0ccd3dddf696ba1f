#pragma once
// TProgressBar: how far a task has come, as a filled part of a bar ("progressbarstyle"). Of
// the style's tracks it shows the one of its orientation, "htrack" or "vtrack" (else "track"),
// hides the other, and sizes that track's indicator ("hindicator" or "vindicator") along the
// bar:
//
//   inner  = track length - track padding - indicator margins (both ends)
//   length = round(inner * (Value - Min) / (Max - Min)), the fraction kept inside 0 to 1
//
// A range whose Min is not below its Max leaves the indicator as it is. A vertical bar lies
// sideways: the style's FixedHeight sizes its width. The bar takes no input.

#include "platform/fmx/StyledControl.h"

namespace Fmx {

class TProgressBar : public TStyledControl {
  FMX_CLASS(TProgressBar, TStyledControl)
public:
  explicit TProgressBar(TComponent* owner = nullptr);

  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation v);
  float Min() const { return FMin; }
  void SetMin(float v);
  float Max() const { return FMax; }
  void SetMax(float v);
  float Value() const { return FValue; }
  void SetValue(float v);

protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void ApplyFixedSize(float fixedWidth, float fixedHeight) override;
  void Resize() override;

private:
  bool Horizontal() const { return FOrientation == TOrientation::Horizontal; }
  void ChooseParts();
  void UpdateIndicator();

  TOrientation FOrientation = TOrientation::Horizontal;
  float FMin = 0;
  float FMax = 100;
  float FValue = 0;
  // Parts of the style copy, not owned.
  TControl* FTrack = nullptr;
  TControl* FIndicator = nullptr;
};

} // namespace Fmx
