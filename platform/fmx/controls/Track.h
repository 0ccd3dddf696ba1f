#pragma once
// TTrack: the range a thumb moves along (a scroll bar's "htrack" or "vtrack"). Value runs from
// Min to Max - ViewportSize; the thumb ("thumb", a TThumb of the style) covers ViewportSize
// of the range, or keeps the length its style gives it when ViewportSize is 0, and sits
// where Value puts it:
//
//   free   = track length - thumb length
//   offset = free * (Value - Min) / (Max - Min - ViewportSize)     (0 when the divisor is <= 0)
//   length = track length * ViewportSize / (Max - Min), at least the track's thickness
//
// Dragging the thumb changes Value by the same rule backwards; a left press on the track
// beside the thumb moves Value one viewport (or SmallChange without one) towards the press.

#include "platform/fmx/StyledControl.h"

#include <functional>

namespace Fmx {

class TThumb;

class TTrack : public TStyledControl {
  FMX_CLASS(TTrack, TStyledControl)
public:
  explicit TTrack(TComponent* owner = nullptr);

  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation v);
  float Min() const { return FMin; }
  void SetMin(float v);
  float Max() const { return FMax; }
  void SetMax(float v);
  // Kept inside Min to Max - ViewportSize once the range is known.
  float Value() const { return FValue; }
  void SetValue(float v);
  float ViewportSize() const { return FViewportSize; }
  void SetViewportSize(float v);
  float SmallChange() const { return FSmallChange; }
  void SetSmallChange(float v) { FSmallChange = v; }

  // The thumb of the style copy, or null.
  TThumb* Thumb() const { return FThumb; }
  // Where the thumb goes for the current values, in the track's own coordinates.
  TRectF ThumbRect() const;
  // The value for a thumb whose leading edge is Offset units along the track.
  float ValueForOffset(float offset) const;

  // Raised after Value changed.
  std::function<void(TObject* sender)> OnChange;

  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void Resize() override { PlaceThumb(); }

private:
  float Length() const;
  float Thickness() const;
  float ThumbLength() const;
  float ClampValue(float v) const;
  void PlaceThumb();

  TOrientation FOrientation = TOrientation::Horizontal;
  float FMin = 0;
  float FMax = 100;
  float FValue = 0;
  float FViewportSize = 0;
  float FSmallChange = 1;
  TThumb* FThumb = nullptr; // a part of the style copy, not owned
  TSizeF FThumbStyleSize;   // the thumb's size as the style stores it
};

} // namespace Fmx
