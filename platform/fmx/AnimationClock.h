#pragma once
// TAnimationClock: the one clock of the process that drives the timed animations. The run loop
// advances it from a native timer; tests advance it by hand, so no test waits on real time.

#include <vector>

namespace Fmx {

class TAnimation;

class TAnimationClock {
public:
  static TAnimationClock& Instance();

  // Seconds between two ticks that the run loop aims for.
  static constexpr float Interval = 1.0f / 60.0f;

  void Add(TAnimation* animation);
  void Remove(TAnimation* animation);
  bool Empty() const { return FAnimations.empty(); }
  // Advances every registered animation by Seconds; animations that stop, or that are added,
  // during the tick are handled safely (those added wait for the next tick).
  void Advance(float seconds);

private:
  std::vector<TAnimation*> FAnimations; // not owned; each removes itself when it stops or dies
};

} // namespace Fmx
