#pragma once
// TAnimationTimer: drives the animation clock from a backend's timers, so that the running
// program animates. While animations run it keeps one one-shot timer set for the moment the
// clock wants its next tick (about 60 a second, or less often where nothing would change, such
// as the caret between two blinks); while none runs it keeps no timer at all, so an idle
// program does not wake up. Each tick advances the clock to the backend's own time, so a
// timed animation ends when its duration is over however late the timer fired.

#include "platform/native/TimerQueue.h"

#include <cstdint>

namespace Native {
class TBackend;
}

namespace Fmx {

class TAnimationClock;

class TAnimationTimer {
public:
  // Hooks itself to Clock (its time source and its change notice) until destroyed; Backend and
  // Clock outlive it.
  TAnimationTimer(Native::TBackend& backend, TAnimationClock& clock);
  ~TAnimationTimer();
  TAnimationTimer(const TAnimationTimer&) = delete;
  TAnimationTimer& operator=(const TAnimationTimer&) = delete;

  // Whether a timer is set for the next tick.
  bool Armed() const { return FTimer != 0; }
  // Ticks run so far.
  uint64_t Ticks() const { return FTicks; }

private:
  void Schedule();
  void Tick();

  Native::TBackend& FBackend;
  TAnimationClock& FClock;
  Native::TTimerQueue::TTimerId FTimer = 0;
  uint64_t FDueMs = 0;
  uint64_t FTicks = 0;
  bool FTicking = false;
};

} // namespace Fmx
