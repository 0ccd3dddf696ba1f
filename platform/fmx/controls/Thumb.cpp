/*
 * Turns left-button drags of a TThumb into Value changes on the nearest TTrack above it. MouseDown
 * records the press point, and each MouseMove maps the pointer into the track and asks for the
 * value that puts that point back under the pointer. MouseUp ends the drag.
 */
#include "platform/fmx/controls/Thumb.h"

#include "platform/fmx/controls/Track.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TThumb,
  .Property("CanFocus", static_cast<bool (TThumb::*)() const>(&TControl::CanFocus),
            static_cast<void (TThumb::*)(bool)>(&TControl::SetCanFocus), false))

TThumb::TThumb(TComponent* owner) : TStyledControl(owner) {}

// Walks up through all parents, so the thumb may sit nested inside the track's style copy.
TTrack* TThumb::Track() const {
  for (TFmxObject* p = Parent(); p; p = p->Parent())
    if (auto* track = ObjectAs<TTrack>(p)) return track;
  return nullptr;
}

void TThumb::StartTriggerAnimation(TFmxObject*, const std::string& trigger) {
  TStyledControl::StartTriggerAnimation(this, trigger);
}

void TThumb::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseDown(button, shift, local);
  if (button != Native::TMouseButton::Left) return;
  FDragging = true;
  FDownAt = local;
}

void TThumb::MouseMove(Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseMove(shift, local);
  TTrack* track = Track();
  // Moves without a press, or with no track, get only the inherited handling.
  if (!FDragging || !track) return;
  const TPointF inTrack = track->AbsoluteToLocal(LocalToAbsolute(local));
  const bool horizontal = track->Orientation() == TOrientation::Horizontal;
  // Example: pressed 5 units into the thumb with the pointer at 45 in the track, the thumb's
  // leading edge goes to 40.
  const float leading = horizontal ? inTrack.X - FDownAt.X : inTrack.Y - FDownAt.Y;
  track->SetValue(track->ValueForOffset(leading));
}

void TThumb::MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  if (button == Native::TMouseButton::Left) FDragging = false;
  TStyledControl::MouseUp(button, shift, local);
}

} // namespace Fmx
