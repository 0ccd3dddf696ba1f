/*
 * Drives the caret's visibility from the animation clock: ProcessAnimation maps each frame's
 * normalised time to shown or hidden, and SetShown calls OnBlink only when the value actually
 * flips.
 */
#include "platform/fmx/controls/CaretBlinkAnimation.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCaretBlinkAnimation)

TCaretBlinkAnimation::TCaretBlinkAnimation(TComponent* owner) : TAnimation(owner) {
  SetDuration(Period);
  SetLoop(true);
  SetStored(false);
}

void TCaretBlinkAnimation::Restart() {
  if (Running()) StopAtCurrent();
  SetShown(true);
  Start();
  // An instant run (no root) has ended at time 1, which hides the caret: show it again.
  if (!Running()) SetShown(true);
}

void TCaretBlinkAnimation::Halt() {
  if (Running()) StopAtCurrent();
  SetShown(true);
}

float TCaretBlinkAnimation::TimeToNextChange() const {
  if (!Running()) return 0;
  const float half = Period / 2;
  const float t = CurrentTime();
  // Example with a 1-second Period: at t 0.3 the next change is 0.2 away, at the half; at t 0.7 it
  // is 0.3 away, at the period's end.
  return t < half ? half - t : Period - t;
}

void TCaretBlinkAnimation::ProcessAnimation() {
  SetShown(NormalizedTime() < 0.5f);
}

void TCaretBlinkAnimation::SetShown(bool v) {
  if (FShown == v) return;
  FShown = v;
  if (OnBlink) OnBlink();
}

} // namespace Fmx
