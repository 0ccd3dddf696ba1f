/*
 * Mirrors the scroll bar's settings into the style track for its orientation and feeds the track's
 * value back into Value. Every setter calls UpdateTrack, which pushes all the settings at once.
 * FUpdating keeps the track's OnChange from echoing while they are pushed.
 */
#include "platform/fmx/controls/ScrollBar.h"

#include "platform/fmx/controls/Track.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TScrollBar,
  .Property("Orientation", &TScrollBar::Orientation, &TScrollBar::SetOrientation, TOrientation::Horizontal)
  .Property("Min", &TScrollBar::Min, &TScrollBar::SetMin, 0.0f)
  .Property("Max", &TScrollBar::Max, &TScrollBar::SetMax, 100.0f)
  .Property("Value", &TScrollBar::Value, &TScrollBar::SetValue, 0.0f)
  .Property("ViewportSize", &TScrollBar::ViewportSize, &TScrollBar::SetViewportSize, 0.0f)
  .Property("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange, 1.0f))

TScrollBar::TScrollBar(TComponent* owner) : TStyledControl(owner) {}

void TScrollBar::SetOrientation(TOrientation v) {
  if (FOrientation == v) return;
  FOrientation = v;
  UpdateTrack();
}

void TScrollBar::SetMin(float v) {
  FMin = v;
  UpdateTrack();
}

void TScrollBar::SetMax(float v) {
  FMax = v;
  UpdateTrack();
}

void TScrollBar::SetViewportSize(float v) {
  FViewportSize = v;
  UpdateTrack();
}

void TScrollBar::SetSmallChange(float v) {
  FSmallChange = v;
  UpdateTrack();
}

void TScrollBar::SetValue(float v) {
  // Only Value compares before storing. OnChange comes after UpdateTrack, so a handler reads the
  // value the track kept.
  if (FValue == v) return;
  FValue = v;
  UpdateTrack();
  if (OnChange) OnChange(this);
}

void TScrollBar::UpdateTrack() {
  // Without a style the values are only stored; ApplyStyle pushes them later.
  if (!ResourceLink() || FUpdating) return;
  FUpdating = true;
  auto* h = ObjectAs<TTrack>(FindStyleResource("htrack"));
  auto* v = ObjectAs<TTrack>(FindStyleResource("vtrack"));
  const bool horizontal = FOrientation == TOrientation::Horizontal;
  TTrack* shown = horizontal ? h : v;
  TTrack* hidden = horizontal ? v : h;
  if (!shown) shown = ObjectAs<TTrack>(FindStyleResource("track"));
  // The other track loses its callback, so it can no longer move the value.
  if (hidden && hidden != shown) {
    hidden->SetVisible(false);
    hidden->OnChange = nullptr;
  }
  FTrack = shown;
  if (shown) {
    shown->SetVisible(true);
    // The range goes in before the value, so the track keeps the value inside the new range.
    shown->SetOrientation(FOrientation);
    shown->SetMin(FMin);
    shown->SetMax(FMax);
    shown->SetViewportSize(FViewportSize);
    shown->SetSmallChange(FSmallChange);
    shown->SetValue(FValue);
    // The track keeps the value inside its range; the scroll bar follows.
    FValue = shown->Value();
    shown->OnChange = [this](TObject*) {
      // Changes made while the values are being pushed are ignored; later changes, such as a drag,
      // go through SetValue.
      if (FUpdating || !FTrack) return;
      SetValue(FTrack->Value());
    };
  }
  FUpdating = false;
}

void TScrollBar::ApplyStyle() {
  TStyledControl::ApplyStyle();
  UpdateTrack();
}

void TScrollBar::FreeStyle() {
  // The track's callback is cleared before the copy that holds it is freed.
  if (FTrack) FTrack->OnChange = nullptr;
  FTrack = nullptr;
  TStyledControl::FreeStyle();
}

} // namespace Fmx
