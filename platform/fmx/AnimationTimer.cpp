#include "platform/fmx/AnimationTimer.h"

#include "platform/fmx/AnimationClock.h"
#include "platform/native/Backend.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

TAnimationTimer::TAnimationTimer(Native::TBackend& backend, TAnimationClock& clock)
    : FBackend(backend), FClock(clock) {
  FClock.SetTimeSource([this] { return double(FBackend.NowMs()) / 1000.0; });
  FClock.OnChange = [this] { Schedule(); };
  Schedule();
}

TAnimationTimer::~TAnimationTimer() {
  FClock.OnChange = nullptr;
  FClock.SetTimeSource(nullptr);
  if (FTimer) FBackend.KillTimer(FTimer);
}

void TAnimationTimer::Schedule() {
  // Animations that stop during a tick change the clock; the tick schedules once it is done.
  if (FTicking) return;
  const std::optional<double> due = FClock.NextDue();
  if (!due) {
    if (FTimer) FBackend.KillTimer(FTimer);
    FTimer = 0;
    return;
  }
  const uint64_t dueMs = uint64_t(std::max(0.0, std::ceil(*due * 1000.0 - 1e-6)));
  if (FTimer && dueMs == FDueMs) return;
  if (FTimer) FBackend.KillTimer(FTimer);
  const uint64_t now = FBackend.NowMs();
  FDueMs = dueMs;
  FTimer = FBackend.SetTimer(uint32_t(std::max<uint64_t>(1, dueMs > now ? dueMs - now : 0)),
                             [this] { Tick(); });
}

void TAnimationTimer::Tick() {
  // One shot: the next timer is set for whenever the clock wants it.
  FBackend.KillTimer(FTimer);
  FTimer = 0;
  ++FTicks;
  {
    struct TTickScope {
      bool& Flag;
      explicit TTickScope(bool& flag) : Flag(flag) { Flag = true; }
      ~TTickScope() { Flag = false; }
    } scope(FTicking);
    FClock.AdvanceTo(FClock.Now());
  }
  Schedule();
}

} // namespace Fmx
