#pragma once
// TRepeatClickAnimation: the clicks of a RepeatClick button held down, timed on the animation
// clock like the caret's blink: the first FirstDelay seconds after the press, then one every
// Interval seconds until the release. The button holds it as a child (not stored) and clicks
// on every OnRepeat. The clock wakes the run loop only when a repeat is due, not at every
// frame. Without a root (a button in no window) nothing repeats.
//
//   state    event                     next     effect
//   idle     Begin                     waiting  runs FirstDelay seconds
//   waiting  FirstDelay or Interval    waiting  OnRepeat, then runs Interval seconds
//            over
//   waiting  End                       idle     stops; no OnRepeat
//
// A tick that comes late by more than one interval (a busy loop) repeats once, and the next
// interval is counted from that tick, as the backend's timers do.

#include "platform/fmx/Animation.h"

#include <functional>

namespace Fmx {

class TRepeatClickAnimation : public TAnimation {
  FMX_CLASS(TRepeatClickAnimation, TAnimation)
public:
  static constexpr float FirstDelay = 0.5f;
  static constexpr float Interval = 0.1f;

  explicit TRepeatClickAnimation(TComponent* owner = nullptr);

  void Begin();
  void End();
  bool Waiting() const { return FWaiting; }

  std::function<void()> OnRepeat;

  // Nothing changes until the next repeat is due.
  float TimeToNextChange() const override;

protected:
  void ProcessAnimation() override {}
  void DoFinish() override;

private:
  bool FWaiting = false;
};

} // namespace Fmx
