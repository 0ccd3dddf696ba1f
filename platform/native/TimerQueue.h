#pragma once

// Repeating timers for animations and the caret, driven by whatever clock the backend keeps
// (real milliseconds for SDL2, a virtual clock for the offscreen backend). Callbacks run on the
// main thread from FireDue; a callback may set or kill timers, itself included.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace Native {

class TTimerQueue {
public:
  using TTimerId = uint32_t;

  // A timer that fires every intervalMs (at least 1) from now on; ids are never 0 or reused.
  TTimerId SetTimer(uint64_t now, uint32_t intervalMs, std::function<void()> callback);
  // Answers whether such a timer was running.
  bool KillTimer(TTimerId id);
  // Runs every timer that is due at now, earliest first, each at most once per call; a timer
  // late by several intervals fires once and is rescheduled from now.
  void FireDue(uint64_t now);
  // When the next timer is due, or nothing when none runs.
  std::optional<uint64_t> NextDue() const;
  bool IsEmpty() const { return FTimers.empty(); }

private:
  struct TTimer {
    uint64_t Due;
    uint32_t Interval;
    std::function<void()> Callback;
  };
  std::map<TTimerId, TTimer> FTimers;
  TTimerId FLastId = 0;
};

} // namespace Native
