/*
 * Keeps a TTrack's Value inside Min to Max - ViewportSize and places its style thumb to match.
 * Each setter that changes the range re-clamps through SetValue, then PlaceThumb sizes and moves
 * the thumb found in ApplyStyle. ThumbRect and ValueForOffset map Value to the thumb's leading
 * edge and back, and MouseDown pages on presses beside the thumb.
 */
#include "platform/fmx/controls/Track.h"

#include "platform/fmx/controls/Thumb.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTrack,
  .Property("Orientation", &TTrack::Orientation, &TTrack::SetOrientation, TOrientation::Horizontal)
  .Property("Min", &TTrack::Min, &TTrack::SetMin, 0.0f)
  .Property("Max", &TTrack::Max, &TTrack::SetMax, 100.0f)
  .Property("Value", &TTrack::Value, &TTrack::SetValue, 0.0f)
  .Property("ViewportSize", &TTrack::ViewportSize, &TTrack::SetViewportSize, 0.0f)
  .Property("SmallChange", &TTrack::SmallChange, &TTrack::SetSmallChange, 1.0f))

TTrack::TTrack(TComponent* owner) : TStyledControl(owner) {}

void TTrack::SetOrientation(TOrientation v) {
  if (FOrientation == v) return;
  FOrientation = v;
  PlaceThumb();
}

void TTrack::SetMin(float v) {
  // PlaceThumb runs even when Value stays, because the thumb's length and offset depend on the
  // range.
  if (FMin == v) return;
  FMin = v;
  SetValue(FValue);
  PlaceThumb();
}

void TTrack::SetMax(float v) {
  if (FMax == v) return;
  FMax = v;
  SetValue(FValue);
  PlaceThumb();
}

void TTrack::SetViewportSize(float v) {
  if (FViewportSize == v) return;
  FViewportSize = std::max(0.0f, v);
  SetValue(FValue);
  PlaceThumb();
}

float TTrack::ClampValue(float v) const {
  // While loading, the range may not be complete yet: keep what is stored.
  if (IsLoading()) return v;
  // Example: Min 0, Max 100, ViewportSize 20 keeps Value in 0..80; a viewport wider than the range
  // pins Value at Min.
  return std::clamp(v, FMin, std::max(FMin, FMax - FViewportSize));
}

void TTrack::SetValue(float v) {
  v = ClampValue(v);
  if (FValue == v) return;
  FValue = v;
  PlaceThumb();
  if (OnChange) OnChange(this);
}

float TTrack::Length() const {
  return FOrientation == TOrientation::Horizontal ? Width() : Height();
}
float TTrack::Thickness() const {
  return FOrientation == TOrientation::Horizontal ? Height() : Width();
}

float TTrack::ThumbLength() const {
  const float range = FMax - FMin;
  float length;
  // Example: track length 200, range 100, viewport 25 gives a thumb 50 long; without a viewport
  // the style's thumb length is used, and without a thumb the track's thickness.
  if (FViewportSize > 0 && range > 0)
    length = Length() * std::min(1.0f, FViewportSize / range);
  else if (FThumb)
    length = FOrientation == TOrientation::Horizontal ? FThumbStyleSize.Width : FThumbStyleSize.Height;
  else
    length = Thickness();
  return std::clamp(length, std::min(Thickness(), Length()), Length());
}

TRectF TTrack::ThumbRect() const {
  const float length = ThumbLength();
  const float span = FMax - FMin - FViewportSize;
  // Example: length 200, thumb 50, Min 0, Max 100, viewport 20, Value 40 gives span 80 and offset
  // 150 * 40 / 80 = 75.
  const float offset = span > 0 ? (Length() - length) * (FValue - FMin) / span : 0;
  if (FOrientation == TOrientation::Horizontal) return TRectF(TPointF(offset, 0), length, Height());
  return TRectF(TPointF(0, offset), Width(), length);
}

float TTrack::ValueForOffset(float offset) const {
  const float free = Length() - ThumbLength();
  const float span = FMax - FMin - FViewportSize;
  if (free <= 0 || span <= 0) return FMin;
  return ClampValue(FMin + span * offset / free);
}

void TTrack::PlaceThumb() {
  if (!FThumb) return;
  // The thumb lies in the style copy, which fills the track: track coordinates work for it.
  const TRectF r = ThumbRect();
  FThumb->SetAlign(TAlignLayout::None);
  FThumb->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TTrack::ApplyStyle() {
  TStyledControl::ApplyStyle();
  FThumb = ObjectAs<TThumb>(FindStyleResource("thumb"));
  // Read before PlaceThumb resizes the thumb, so later lengths start from the style's size, not a
  // placed one.
  if (FThumb) FThumbStyleSize = FThumb->Size()->Size();
  PlaceThumb();
}

void TTrack::FreeStyle() {
  // Cleared before the inherited FreeStyle, so PlaceThumb cannot reach a thumb of the freed copy.
  FThumb = nullptr;
  TStyledControl::FreeStyle();
}

void TTrack::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseDown(button, shift, local);
  if (button != Native::TMouseButton::Left) return;
  const TRectF thumb = ThumbRect();
  const float at = FOrientation == TOrientation::Horizontal ? local.X : local.Y;
  const float start = FOrientation == TOrientation::Horizontal ? thumb.Left : thumb.Top;
  const float end = FOrientation == TOrientation::Horizontal ? thumb.Right : thumb.Bottom;
  // A press on the thumb itself changes nothing here and leaves the drag to the thumb.
  const float step = FViewportSize > 0 ? FViewportSize : FSmallChange;
  if (at < start)
    SetValue(FValue - step);
  else if (at >= end)
    SetValue(FValue + step);
}

} // namespace Fmx
