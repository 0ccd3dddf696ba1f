#include "platform/fmx/AnimationClock.h"

#include "platform/fmx/Animation.h"

#include <algorithm>

namespace Fmx {

TAnimationClock& TAnimationClock::Instance() {
  static TAnimationClock clock;
  return clock;
}

void TAnimationClock::Add(TAnimation* animation) {
  if (std::find(FAnimations.begin(), FAnimations.end(), animation) == FAnimations.end())
    FAnimations.push_back(animation);
}

void TAnimationClock::Remove(TAnimation* animation) {
  auto it = std::find(FAnimations.begin(), FAnimations.end(), animation);
  if (it != FAnimations.end()) FAnimations.erase(it);
}

void TAnimationClock::Advance(float seconds) {
  const std::vector<TAnimation*> snapshot = FAnimations;
  for (TAnimation* a : snapshot)
    if (std::find(FAnimations.begin(), FAnimations.end(), a) != FAnimations.end()) a->Tick(seconds);
}

} // namespace Fmx
