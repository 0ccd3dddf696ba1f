#pragma once
// TAnimationClock: the one clock of the process that drives the timed animations.
//
// Two ways to drive it. Tests advance it by hand (Advance), so no test waits on real time. The
// running program gives it a time source and lets the run loop call AdvanceTo(Now()) when
// NextDue says; the loop asks again after every tick and whenever the set of running animations
// changes (OnChange), and sleeps without limit while the clock is empty.
//
// Every animation is advanced from the moment it joined: one that starts between two ticks is
// advanced at the next tick only by the time it has been running, not by the whole interval.

#include <functional>
#include <optional>
#include <vector>

namespace Fmx {

class TAnimation;

class TAnimationClock {
public:
  static TAnimationClock& Instance();

  // Seconds between two ticks that the run loop aims for while something moves (60 a second).
  static constexpr float Interval = 1.0f / 60.0f;

  void Add(TAnimation* animation);
  void Remove(TAnimation* animation);
  bool Empty() const { return FEntries.empty(); }

  // Seconds on the clock: the time source's when one is set, else the sum of every Advance.
  double Now() const;
  // Real time for the running program (seconds, any origin); an empty function goes back to
  // the hand-driven clock.
  void SetTimeSource(std::function<double()> source) { FTimeSource = std::move(source); }
  // Called after an animation has joined or left the clock.
  std::function<void()> OnChange;

  // Advances every registered animation by Seconds (the hand-driven clock).
  void Advance(float seconds);
  // Advances every registered animation to the clock time Time; animations that stop, or that
  // are added, during the tick are handled safely (those added wait for the next tick).
  void AdvanceTo(double time);
  // When the next tick is wanted, in clock time: one Interval after an animation's last tick,
  // or later where an animation says its look holds still longer (the caret's blink); nothing
  // while the clock is empty.
  std::optional<double> NextDue() const;

private:
  struct TEntry {
    TAnimation* Animation; // not owned; each removes itself when it stops or dies
    double Since;          // clock time it was last advanced to
  };
  std::vector<TEntry> FEntries;
  std::function<double()> FTimeSource;
  double FHandTime = 0;
};

} // namespace Fmx
