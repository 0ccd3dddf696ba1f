#pragma once
// TScrollBar: a track with a thumb that shows which part of a range is in view
// ("scrollbarstyle"). Of the style's tracks it shows the one of its orientation, "htrack" or
// "vtrack" (else "track"), hides the other, and hands it its orientation, range, value,
// viewport size and small change; a value the track takes (a drag) comes back as its own.

#include "platform/fmx/StyledControl.h"

#include <functional>

namespace Fmx {

class TTrack;

class TScrollBar : public TStyledControl {
  FMX_CLASS(TScrollBar, TStyledControl)
public:
  explicit TScrollBar(TComponent* owner = nullptr);

  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation v);
  float Min() const { return FMin; }
  void SetMin(float v);
  float Max() const { return FMax; }
  void SetMax(float v);
  float Value() const { return FValue; }
  void SetValue(float v);
  float ViewportSize() const { return FViewportSize; }
  void SetViewportSize(float v);
  float SmallChange() const { return FSmallChange; }
  void SetSmallChange(float v);

  // The track shown, a part of the style copy; null without a style or a track.
  TTrack* Track() const { return FTrack; }

  // Raised after Value changed.
  std::function<void(TObject* sender)> OnChange;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;

private:
  // Chooses the track for the orientation and hands it the values.
  void UpdateTrack();

  TOrientation FOrientation = TOrientation::Horizontal;
  float FMin = 0;
  float FMax = 100;
  float FValue = 0;
  float FViewportSize = 0;
  float FSmallChange = 1;
  TTrack* FTrack = nullptr; // a part of the style copy, not owned
  bool FUpdating = false;
};

} // namespace Fmx
