// TAnimationTimer: the animation clock driven by a backend's timers, on the offscreen backend's
// virtual clock: no timer while nothing runs, about 60 ticks a second while something does, a
// timed animation done within its duration and one frame, an animation joining between two
// ticks advanced only by its own time, and the caret's blink waking the loop twice a second.

#include "platform/fmx/AnimationTimer.h"
#include "platform/fmx/Animation.h"
#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/controls/CaretBlinkAnimation.h"
#include "platform/native/OffscreenBackend.h"
#include "platform/rtl/ClassBuilder.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {

// Counts its steps.
class TStepAnimation : public TAnimation {
  FMX_CLASS(TStepAnimation, TAnimation)
public:
  explicit TStepAnimation(TComponent* owner = nullptr) : TAnimation(owner) {
    OnFinish = [this](TObject*) { ++Finishes; };
  }
  int Steps = 0;
  int Finishes = 0;

protected:
  void ProcessAnimation() override { ++Steps; }
};
FMX_IMPLEMENT_CLASS(TStepAnimation)

namespace {

class AnimationTimer : public testing::Test {
protected:
  template <class T> T* Make(float duration) {
    auto* a = static_cast<T*>(FScene.AddObject(std::make_unique<T>()));
    a->SetDuration(duration);
    return a;
  }
  Native::TOffscreenBackend FBackend;
  TAnimationTimer FTimer{FBackend, TAnimationClock::Instance()};
  TTestScene FScene;
};

TEST_F(AnimationTimer, KeepsNoTimerWhileNothingRunsSoTheLoopSleeps) {
  EXPECT_FALSE(FTimer.Armed());
  EXPECT_FALSE(FBackend.HandleMessages(true))
      << "with no timer the loop would wait for events only";
  TStepAnimation* a = Make<TStepAnimation>(0.1f);
  a->Start();
  EXPECT_TRUE(FTimer.Armed());
  FBackend.AdvanceTime(1000);
  EXPECT_FALSE(a->Running());
  EXPECT_FALSE(FTimer.Armed()) << "the last animation ended: no timer is left";
  const uint64_t ticks = FTimer.Ticks();
  FBackend.AdvanceTime(10000);
  EXPECT_EQ(FTimer.Ticks(), ticks);
}

TEST_F(AnimationTimer, TicksAboutSixtyTimesASecondAndEndsWithinTheDurationAndOneFrame) {
  TStepAnimation* a = Make<TStepAnimation>(0.1f);
  a->Start();
  FBackend.AdvanceTime(99);
  EXPECT_TRUE(a->Running()) << "not before its duration";
  EXPECT_GE(FTimer.Ticks(), 5u);
  FBackend.AdvanceTime(1 + 17); // 100 ms and one frame
  EXPECT_FALSE(a->Running());
  EXPECT_EQ(a->Finishes, 1);
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.0f);

  TStepAnimation* b = Make<TStepAnimation>(10);
  b->Start();
  const uint64_t before = FTimer.Ticks();
  FBackend.AdvanceTime(1000);
  EXPECT_GE(FTimer.Ticks() - before, 55u);
  EXPECT_LE(FTimer.Ticks() - before, 61u);
  EXPECT_NEAR(b->CurrentTime(), 1.0f, 0.02f) << "the animation follows the backend's time";
}

TEST_F(AnimationTimer, AnAnimationStartedBetweenTwoTicksAdvancesOnlyByItsOwnTime) {
  TStepAnimation* a = Make<TStepAnimation>(10);
  a->Start();
  FBackend.AdvanceTime(20); // one tick at 17 ms
  TStepAnimation* b = Make<TStepAnimation>(10);
  b->Start();
  FBackend.AdvanceTime(15); // the next tick at 34 ms
  EXPECT_NEAR(a->CurrentTime(), 0.034f, 0.002f);
  EXPECT_NEAR(b->CurrentTime(), 0.014f, 0.002f);
}

TEST_F(AnimationTimer, TheCaretsBlinkWakesTheLoopOnlyWhenItTurns) {
  auto* caret = Make<TCaretBlinkAnimation>(TCaretBlinkAnimation::Period);
  caret->Restart();
  ASSERT_TRUE(caret->Running());
  FBackend.AdvanceTime(499);
  EXPECT_EQ(FTimer.Ticks(), 0u);
  EXPECT_TRUE(caret->Shown());
  FBackend.AdvanceTime(2);
  EXPECT_EQ(FTimer.Ticks(), 1u);
  EXPECT_FALSE(caret->Shown()) << "hidden for the second half second";
  FBackend.AdvanceTime(500);
  EXPECT_EQ(FTimer.Ticks(), 2u);
  EXPECT_TRUE(caret->Shown());
  FBackend.AdvanceTime(10000);
  EXPECT_EQ(FTimer.Ticks(), 22u) << "two wake-ups a second";
  caret->Halt();
  EXPECT_FALSE(FTimer.Armed());
}

} // namespace
} // namespace Fmx::Test
