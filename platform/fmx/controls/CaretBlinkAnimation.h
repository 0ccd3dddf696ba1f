#pragma once
// TCaretBlinkAnimation: the caret's blink, a looping animation on the animation clock: shown
// for the first half of each Period, hidden for the second. The edit that holds it (as a child,
// not stored) restarts it after every key and click, so that the caret stays shown while the
// user types. Without a root the animation finishes at once and the caret stays shown.

#include "platform/fmx/Animation.h"

#include <functional>

namespace Fmx {

class TCaretBlinkAnimation : public TAnimation {
  FMX_CLASS(TCaretBlinkAnimation, TAnimation)
public:
  static constexpr float Period = 1.0f;

  explicit TCaretBlinkAnimation(TComponent* owner = nullptr);

  bool Shown() const { return FShown; }
  // Shows the caret and starts a new period.
  void Restart();
  // Stops blinking, the caret shown.
  void Halt();

  // Called whenever Shown changes.
  std::function<void()> OnBlink;

  // The caret changes only at the half and at the end of a period.
  float TimeToNextChange() const override;

protected:
  void ProcessAnimation() override;

private:
  void SetShown(bool v);
  bool FShown = true;
};

} // namespace Fmx
