#pragma once
// TTrackBar: a value picked along a line by a knob ("trackbarstyle"). Of the style's parts it
// shows the track and thumb of its orientation ("htrack" and "hthumb", or "vtrack" and
// "vthumb"; else "track" and "thumb"), hides the other pair, places the thumb for Value and
// stretches the track's "highlight" from the track's start to the thumb's centre. The thumb is
// "thumbsize" (a style tag) units long; without the tag, as long as the bar is thick.
//
//   free   = length - thumb size
//   offset = free * (Value - Min) / (Max - Min)           (0 when Max <= Min)
//
// Value grows rightwards (horizontal) or upwards (vertical: Min at the bottom, and offset
// counts from the bottom), and the highlight is aligned to the track's start, its left or
// bottom end. With a Frequency above 0, Value is kept on the steps Min + k * Frequency. Keys
// (while focused) and the wheel (over the bar) move it by TRangeNavigation with a step of
// Frequency, or SmallChange without one. The bar handles the pointer itself (the thumb of its
// copy is not hit-tested), one event at a time:
//
//   state     event                    next      effect
//   idle      left down on the thumb   dragging  thumb pressed; the grab point is kept
//   idle      left down on the track   dragging  Value puts the thumb's centre at the pointer
//   dragging  move                     dragging  Value puts the grab point under the pointer
//   dragging  left up                  idle      thumb released
//   idle      a range key              idle      (focused) Value as TRangeNavigation says
//   idle      wheel                    idle      a step a notch; unhandled at either end
//
// A press focuses the bar when it can take the focus; otherwise, with CanParentFocus, the
// nearest control above it that can. A vertical bar lies sideways: the style's FixedHeight
// sizes its width.

#include "platform/fmx/StyledControl.h"
#include "platform/fmx/controls/RangeNavigation.h"

#include <functional>

namespace Fmx {

class TTrackBar : public TStyledControl {
  FMX_CLASS(TTrackBar, TStyledControl)
public:
  explicit TTrackBar(TComponent* owner = nullptr);

  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation v);
  float Min() const { return FMin; }
  void SetMin(float v);
  float Max() const { return FMax; }
  void SetMax(float v);
  // Kept inside Min to Max (and on the Frequency steps) once loaded.
  float Value() const { return FValue; }
  void SetValue(float v);
  float Frequency() const { return FFrequency; }
  void SetFrequency(float v);
  float SmallChange() const { return FSmallChange; }
  void SetSmallChange(float v) { FSmallChange = v; }
  bool CanParentFocus() const { return FCanParentFocus; }
  void SetCanParentFocus(bool v) { FCanParentFocus = v; }

  // The thumb's rectangle for the current values, in the bar's coordinates, before the
  // thumb's own margins.
  TRectF ThumbRect() const;
  // The value whose thumb starts Offset units along the bar (from its left or bottom end).
  float ValueForOffset(float offset) const;
  bool Dragging() const { return FDragging; }

  // Raised after Value changed.
  std::function<void(TObject* sender)> OnChange;

  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void MouseMove(Native::TShiftState shift, TPointF local) override;
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) override;
  void Loaded() override;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void ApplyFixedSize(float fixedWidth, float fixedHeight) override;
  void Resize() override;

private:
  bool Horizontal() const { return FOrientation == TOrientation::Horizontal; }
  float Length() const { return Horizontal() ? Width() : Height(); }
  // How far P lies along the bar from the end where Min is (the left, or the bottom).
  float Along(TPointF p) const { return Horizontal() ? p.X : Height() - p.Y; }
  float ThumbSize() const;
  // How far the thumb lies from the end where Min is.
  float ThumbOffset() const;
  float Constrain(float v) const;
  TRangeNavigation Navigation() const;
  void ChooseParts();
  void PlaceThumb();
  void SetThumbPressed(bool v);
  void FocusOnPress();

  TOrientation FOrientation = TOrientation::Horizontal;
  float FMin = 0;
  float FMax = 100;
  float FValue = 0;
  float FFrequency = 0;
  float FSmallChange = 1;
  bool FCanParentFocus = false;
  bool FDragging = false;
  float FGrab = 0; // the grab point, units from the thumb's start
  // Parts of the style copy, not owned; null without a style or when the style lacks them.
  TControl* FThumb = nullptr;
  TControl* FTrack = nullptr;
  TControl* FHighlight = nullptr;
  float FStyleThumbSize = 0; // the "thumbsize" tag, 0 without one
};

} // namespace Fmx
