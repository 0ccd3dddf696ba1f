#pragma once
// TArcDial: an angle in degrees, set by turning a dial ("arcdialstyle"). The style's "tick"
// is rotated to minus Value, so a growing value turns the marker counter-clockwise from
// 3 o'clock. While the left button drags the dial, Value follows the angle the pointer turns
// about the dial's centre (counter-clockwise adds), kept in 0 to 360, and "tracktext" shows
// the rounded value followed by a degree sign at opacity 1; otherwise its opacity is 0.
//
// Keys (while focused) and the wheel (over the dial) turn it by TRangeNavigation over 0 to
// 359 degrees: the arrows and a notch of the wheel by KeyStep (1 degree), Page Up and Page
// Down by a tenth of the turn (36 degrees), Home to 0 and End to 359, the last whole step
// before the full turn (360 would be 0 again). A step past either end wraps round, as a drag
// across 3 o'clock does.
//
//   state     event       next      effect
//   idle      left down   dragging  read-out shown; the pointer's angle is kept
//   dragging  move        dragging  Value += the angle turned since the last point
//   dragging  left up     idle      read-out hidden
//   any       range key   same      (focused) Value as TRangeNavigation says, wrapped
//   any       wheel       same      KeyStep a notch, wrapped

#include "platform/fmx/StyledControl.h"
#include "platform/fmx/controls/RangeNavigation.h"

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
  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) override;
  // The dial's round face: the circle of the smaller side about the centre.
  TFocusOutline FocusOutline() const override;

  // The turn of an arrow key or a notch of the wheel, in degrees.
  static constexpr float KeyStep = 1;
  // The range the keys move over.
  static constexpr TRangeNavigation Navigation{0, 360 - KeyStep, KeyStep, 36};

protected:
  void ApplyStyle() override;

private:
  // The pointer's angle about the centre in degrees, counter-clockwise from 3 o'clock.
  float PointerAngle(TPointF local) const;
  void UpdateParts();
  // Sets V brought into 0 to 360.
  void SetWrappedValue(float v);

  float FValue = 0;
  bool FDragging = false;
  float FLastAngle = 0;
};

} // namespace Fmx
