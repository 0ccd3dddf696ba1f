#include "platform/fmx/controls/TrackBar.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTrackBar,
  .Property("CanFocus", static_cast<bool (TTrackBar::*)() const>(&TControl::CanFocus),
            static_cast<void (TTrackBar::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("CanParentFocus", &TTrackBar::CanParentFocus, &TTrackBar::SetCanParentFocus, false)
  .Property("Orientation", &TTrackBar::Orientation, &TTrackBar::SetOrientation, TOrientation::Horizontal)
  .Property("Min", &TTrackBar::Min, &TTrackBar::SetMin, 0.0f)
  .Property("Max", &TTrackBar::Max, &TTrackBar::SetMax, 100.0f)
  .Property("Frequency", &TTrackBar::Frequency, &TTrackBar::SetFrequency, 0.0f)
  .Property("SmallChange", &TTrackBar::SmallChange, &TTrackBar::SetSmallChange, 1.0f)
  .Property("Value", &TTrackBar::Value, &TTrackBar::SetValue, 0.0f))

TTrackBar::TTrackBar(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
}

void TTrackBar::SetOrientation(TOrientation v) {
  if (FOrientation == v) return;
  FOrientation = v;
  // The fixed size turns with the bar; then the other pair of parts takes over.
  if (TControl* root = ResourceControl()) ApplyFixedSize(root->FixedWidth(), root->FixedHeight());
  ChooseParts();
  PlaceThumb();
}

void TTrackBar::SetMin(float v) {
  if (FMin == v) return;
  FMin = v;
  SetValue(FValue);
  PlaceThumb();
}

void TTrackBar::SetMax(float v) {
  if (FMax == v) return;
  FMax = v;
  SetValue(FValue);
  PlaceThumb();
}

void TTrackBar::SetFrequency(float v) {
  if (FFrequency == v) return;
  FFrequency = std::max(0.0f, v);
  SetValue(FValue);
}

float TTrackBar::Constrain(float v) const {
  // While loading the range may be incomplete: keep what is stored until Loaded.
  if (IsLoading()) return v;
  if (FFrequency > 0) v = FMin + std::round((v - FMin) / FFrequency) * FFrequency;
  return std::clamp(v, FMin, std::max(FMin, FMax));
}

void TTrackBar::SetValue(float v) {
  v = Constrain(v);
  if (FValue == v) return;
  FValue = v;
  PlaceThumb();
  if (OnChange) OnChange(this);
}

void TTrackBar::Loaded() {
  TStyledControl::Loaded();
  SetValue(FValue);
}

float TTrackBar::ThumbSize() const {
  const float thickness = Horizontal() ? Height() : Width();
  const float size = FStyleThumbSize > 0 ? FStyleThumbSize : thickness;
  return std::min(size, Length());
}

float TTrackBar::ThumbOffset() const {
  const float range = FMax - FMin;
  return range > 0 ? (Length() - ThumbSize()) * (FValue - FMin) / range : 0;
}

TRectF TTrackBar::ThumbRect() const {
  const float size = ThumbSize();
  const float offset = ThumbOffset();
  if (Horizontal()) return TRectF(TPointF(offset, 0), size, Height());
  return TRectF(TPointF(0, Height() - offset - size), Width(), size);
}

float TTrackBar::ValueForOffset(float offset) const {
  const float free = Length() - ThumbSize();
  if (free <= 0 || FMax <= FMin) return FMin;
  return Constrain(FMin + (FMax - FMin) * offset / free);
}

void TTrackBar::ChooseParts() {
  if (!ResourceLink()) return;
  auto part = [this](const char* name) { return ObjectAs<TControl>(FindStyleResource(name)); };
  TControl* hTrack = part("htrack");
  TControl* vTrack = part("vtrack");
  TControl* hThumb = part("hthumb");
  TControl* vThumb = part("vthumb");
  TControl* const hidden[] = {Horizontal() ? vTrack : hTrack, Horizontal() ? vThumb : hThumb};
  for (TControl* other : hidden)
    if (other) other->SetVisible(false);
  if (FThumb) SetThumbPressed(false);
  FDragging = false;
  FTrack = Horizontal() ? hTrack : vTrack;
  FThumb = Horizontal() ? hThumb : vThumb;
  if (!FTrack) FTrack = part("track");
  if (!FThumb) FThumb = part("thumb");
  FHighlight = nullptr;
  if (FTrack) {
    FTrack->SetVisible(true);
    FHighlight = part(Horizontal() ? "htrack.highlight" : "vtrack.highlight");
    if (!FHighlight || FHighlight->Parent() != FTrack) FHighlight = part("highlight");
    // The filled part starts where Min is: a vertical bar fills upwards from the bottom, as a
    // vertical progress bar does.
    if (FHighlight) FHighlight->SetAlign(Horizontal() ? TAlignLayout::Left : TAlignLayout::Bottom);
  }
  if (FThumb) {
    FThumb->SetVisible(true);
    FThumb->SetAlign(TAlignLayout::None);
  }
}

void TTrackBar::PlaceThumb() {
  const TRectF r = ThumbRect();
  if (FThumb) {
    // The copy fills the bar, so the bar's coordinates are the copy root's.
    const TRectF placed = FThumb->MarginsValue().PaddingRect(r);
    FThumb->SetBounds(placed.Left, placed.Top, placed.Width(), placed.Height());
  }
  if (FHighlight && FTrack) {
    // The highlight reaches from the track's start (its left or bottom end) to the thumb's
    // centre.
    const TPointF trackStart =
        AbsoluteToLocal(FTrack->LocalToAbsolute({0, Horizontal() ? 0 : FTrack->Height()}));
    const float reach = std::max(0.0f, std::round(Along(r.CenterPoint()) - Along(trackStart)));
    if (Horizontal())
      FHighlight->SetWidth(reach);
    else
      FHighlight->SetHeight(reach);
  }
  Repaint();
}

void TTrackBar::ApplyStyle() {
  TStyledControl::ApplyStyle();
  FStyleThumbSize = 0;
  if (FindStyleResource("thumbsize"))
    FStyleThumbSize = static_cast<float>(StylesData("thumbsize.Tag").AsFloat());
  // The bar takes the pointer itself, so that a press anywhere on it focuses it.
  PassPointerThroughStyle(*ResourceLink());
  ChooseParts();
  PlaceThumb();
}

void TTrackBar::FreeStyle() {
  FThumb = FTrack = FHighlight = nullptr;
  FDragging = false;
  TStyledControl::FreeStyle();
}

void TTrackBar::ApplyFixedSize(float fixedWidth, float fixedHeight) {
  if (Horizontal())
    TStyledControl::ApplyFixedSize(fixedWidth, fixedHeight);
  else
    TStyledControl::ApplyFixedSize(fixedHeight, fixedWidth);
}

void TTrackBar::Resize() {
  // The parts must have their new sizes before the highlight is measured against the track.
  Realign();
  PlaceThumb();
}

void TTrackBar::SetThumbPressed(bool v) {
  if (!FThumb || FThumb->IsPressed() == v) return;
  FThumb->SetIsPressed(v);
  // The pointer is over the bar, not over the thumb (which is not hit-tested): the thumb's face
  // takes the pressed look as a pressed button's would.
  if (v)
    if (auto* thumb = ObjectAs<TStyledControl>(FThumb); thumb && thumb->ResourceLink())
      StartStylePressed(*thumb->ResourceLink());
}

void TTrackBar::FocusOnPress() {
  IRoot* root = Root();
  if (!root || CanFocus() || !FCanParentFocus) return;
  for (TFmxObject* p = Parent(); p; p = p->Parent()) {
    auto* c = ObjectAs<TControl>(p);
    if (c && c->CanFocus() && c->AbsoluteVisible() && c->AbsoluteEnabled()) {
      root->SetFocused(c);
      return;
    }
  }
}

void TTrackBar::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseDown(button, shift, local);
  if (button != Native::TMouseButton::Left) return;
  FocusOnPress();
  const float at = Along(local);
  const float start = ThumbOffset();
  const float size = ThumbSize();
  if (at < start || at >= start + size) {
    // A press beside the thumb brings the thumb's centre there and drags it from its centre.
    SetValue(ValueForOffset(at - size / 2));
    FGrab = size / 2;
  } else {
    FGrab = at - start;
  }
  FDragging = true;
  SetThumbPressed(true);
}

void TTrackBar::MouseMove(Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseMove(shift, local);
  if (FDragging) SetValue(ValueForOffset(Along(local) - FGrab));
}

void TTrackBar::MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  if (button == Native::TMouseButton::Left && FDragging) {
    FDragging = false;
    SetThumbPressed(false);
  }
  TStyledControl::MouseUp(button, shift, local);
}

TRangeNavigation TTrackBar::Navigation() const {
  return {FMin, FMax, FFrequency > 0 ? FFrequency : FSmallChange, 0};
}

void TTrackBar::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TStyledControl::KeyDown(key, keyChar, shift);
  const std::optional<float> v = Navigation().ValueForKey(key, FValue);
  if (!v) return;
  SetValue(*v);
  key = Native::vkNone;
  keyChar = 0;
}

void TTrackBar::MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) {
  TStyledControl::MouseWheel(shift, wheelDelta, handled);
  if (handled) return;
  const float before = FValue;
  SetValue(Navigation().ValueForWheel(wheelDelta, FValue));
  // At either end the turn is left to the controls above (a scrolling parent).
  handled = FValue != before;
}

} // namespace Fmx
