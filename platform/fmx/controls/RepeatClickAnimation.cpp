#include "platform/fmx/controls/RepeatClickAnimation.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TRepeatClickAnimation)

TRepeatClickAnimation::TRepeatClickAnimation(TComponent* owner) : TAnimation(owner) {
  SetStored(false);
}

void TRepeatClickAnimation::Begin() {
  End();
  // Without a root the run would end inside Start and repeat at once, without end.
  if (!Root()) return;
  FWaiting = true;
  SetDuration(FirstDelay);
  Start();
}

void TRepeatClickAnimation::End() {
  FWaiting = false;
  if (Running()) StopAtCurrent();
}

float TRepeatClickAnimation::TimeToNextChange() const {
  return Running() ? Duration() - CurrentTime() : 0;
}

void TRepeatClickAnimation::DoFinish() {
  TAnimation::DoFinish();
  // End stops the run too: only a run that ran out repeats.
  if (!FWaiting) return;
  if (OnRepeat) OnRepeat();
  // OnRepeat may have ended the wait (the button released, or gone from its window).
  if (!FWaiting || !Root()) {
    FWaiting = false;
    return;
  }
  SetDuration(Interval);
  Start();
}

} // namespace Fmx
