/*
 * Keeps the process-wide list of timed animations, each with the clock time it was last advanced
 * to, and turns those times into per-animation Tick deltas. Add and Remove keep at most one entry
 * per animation and raise OnChange only when the list changes.
 */
#include "platform/fmx/AnimationClock.h"

#include "platform/fmx/Animation.h"

#include <algorithm>

namespace Fmx {

TAnimationClock& TAnimationClock::Instance() {
  static TAnimationClock clock;
  return clock;
}

double TAnimationClock::Now() const {
  return FTimeSource ? FTimeSource() : FHandTime;
}

void TAnimationClock::Add(TAnimation* animation) {
  auto it = std::find_if(FEntries.begin(), FEntries.end(),
                         [&](const TEntry& e) { return e.Animation == animation; });
  if (it != FEntries.end()) return;
  // The join time, so the first tick covers only the time since joining.
  FEntries.push_back({animation, Now()});
  if (OnChange) OnChange();
}

void TAnimationClock::Remove(TAnimation* animation) {
  auto it = std::find_if(FEntries.begin(), FEntries.end(),
                         [&](const TEntry& e) { return e.Animation == animation; });
  if (it == FEntries.end()) return;
  FEntries.erase(it);
  if (OnChange) OnChange();
}

// The hand time accumulates even while a time source is set, and AdvanceTo uses it as given.
void TAnimationClock::Advance(float seconds) {
  FHandTime += seconds;
  AdvanceTo(FHandTime);
}

void TAnimationClock::AdvanceTo(double time) {
  std::vector<TAnimation*> snapshot;
  snapshot.reserve(FEntries.size());
  for (const TEntry& e : FEntries)
    snapshot.push_back(e.Animation);
  for (TAnimation* a : snapshot) {
    // A tick may stop or free others: only those still registered are advanced.
    auto it = std::find_if(FEntries.begin(), FEntries.end(),
                           [&](const TEntry& e) { return e.Animation == a; });
    if (it == FEntries.end()) continue;
    // A time earlier than the last one gives a delta of 0, and Since never moves backwards.
    const double delta = std::max(0.0, time - it->Since);
    it->Since = std::max(it->Since, time);
    a->Tick(static_cast<float>(delta));
  }
}

std::optional<double> TAnimationClock::NextDue() const {
  std::optional<double> due;
  for (const TEntry& e : FEntries) {
    // An entry last advanced at 1.0 answering 0.5 is due at 1.5; answering 0 it is due at 1.0 plus
    // 1/60.
    const double wait = std::max<double>(Interval, e.Animation->TimeToNextChange());
    if (!due || e.Since + wait < *due) due = e.Since + wait;
  }
  return due;
}

} // namespace Fmx
