#pragma once
// TArcDial: an angle in degrees, set by turning a dial ("arcdialstyle"). The style's "tick"
// is rotated to minus Value, so a growing value turns the marker counter-clockwise from
// 3 o'clock. While the left button drags the dial, Value follows the angle the pointer turns
// about the dial's centre (counter-clockwise adds), kept in 0 to 360, and "tracktext" shows
// the rounded value followed by a degree sign at opacity 1; otherwise its opacity is 0.
//
//   state     event       next      effect
//   idle      left down   dragging  read-out shown; the pointer's angle is kept
//   dragging  move        dragging  Value += the angle turned since the last point
//   dragging  left up     idle      read-out hidden

#include "platform/fmx/StyledControl.h"

#include <functional>
#include <string>

namespace Fmx {

class TArcDial : public TStyledControl {
  FMX_CLASS(TArcDial, TStyledControl)
public:
  explicit TArcDial(TComponent* owner = nullptr);

  float Value() const { return FValue; }
  void SetValue(float v);
  bool Dragging() const { return FDragging; }
  // The read-out for a value: "45°".
  static std::string ValueText(float value);

  // Raised after Value changed.
  std::function<void(TObject* sender)> OnChange;

  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void MouseMove(Native::TShiftState shift, TPointF local) override;
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;

protected:
  void ApplyStyle() override;

private:
  // The pointer's angle about the centre in degrees, counter-clockwise from 3 o'clock.
  float PointerAngle(TPointF local) const;
  void UpdateParts();

  float FValue = 0;
  bool FDragging = false;
  float FLastAngle = 0;
};

} // namespace Fmx
