/*
 * Keeps repeating timers in an id-ordered map. FireDue takes a snapshot of the due ones sorted by
 * due time, then by id, and reschedules each before running its callback. NextDue finds the
 * earliest due time by a linear scan.
 */
#include "platform/native/TimerQueue.h"

#include <algorithm>
#include <vector>

namespace Native {

TTimerQueue::TTimerId TTimerQueue::SetTimer(uint64_t now, uint32_t intervalMs,
                                            std::function<void()> callback) {
  // Zero becomes 1, so a timer can never be due at the moment it is set.
  uint32_t interval = std::max<uint32_t>(1, intervalMs);
  FTimers.emplace(++FLastId, TTimer{now + interval, interval, std::move(callback)});
  return FLastId;
}

bool TTimerQueue::KillTimer(TTimerId id) {
  return FTimers.erase(id) > 0;
}

void TTimerQueue::FireDue(uint64_t now) {
  // Collected first, because callbacks may add or erase timers while the map would otherwise be
  // iterated.
  std::vector<std::pair<uint64_t, TTimerId>> due;
  for (auto& [id, timer] : FTimers)
    if (timer.Due <= now) due.emplace_back(timer.Due, id);
  std::sort(due.begin(), due.end());
  for (auto& [when, id] : due) {
    auto it = FTimers.find(id);
    if (it == FTimers.end()) continue; // killed by an earlier callback
    it->second.Due = now + it->second.Interval;
    // A copy, so that the callback may kill its own timer.
    std::function<void()> callback = it->second.Callback;
    callback();
  }
}

std::optional<uint64_t> TTimerQueue::NextDue() const {
  std::optional<uint64_t> next;
  for (auto& [id, timer] : FTimers)
    if (!next || timer.Due < *next) next = timer.Due;
  return next;
}

} // namespace Native
