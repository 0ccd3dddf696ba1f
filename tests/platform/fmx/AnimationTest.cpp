// TAnimation: trigger conditions, the instant and the timed path on a clock advanced by hand,
// and how a control hands its triggers down.

#include "platform/fmx/Animation.h"
#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/Layout.h"
#include "platform/rtl/ClassBuilder.h"
#include "tests/platform/fmx/ProbeControl.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {

// Records every step: "process <normalized time>", "onprocess", "finish".
class TProbeAnimation : public TAnimation {
  FMX_CLASS(TProbeAnimation, TAnimation)
public:
  // Each event logs whether Running() still holds when it fires, so the tests can see that an
  // animation has already stopped running by the time OnFinish runs: they expect "finish", not
  // "finish running".
  explicit TProbeAnimation(TComponent* owner = nullptr) : TAnimation(owner) {
    OnProcess = [this](TObject*) { Log.push_back(Running() ? "onprocess" : "onprocess stopped"); };
    OnFinish = [this](TObject*) {
      Log.push_back(Running() ? "finish running" : "finish");
      ++Finishes;
    };
  }
  std::vector<std::string> Log;
  std::vector<float> Times;
  int Finishes = 0;
  // Every trigger test sets the duration to zero, so each start finishes before it returns, and
  // the count of finishes also counts the starts.
  int Starts() const { return Finishes; }

protected:
  // Records the normalized time of each step, so Times.back() is where the last run ended: 1 for a
  // forward run, 0 for an inverse one.
  void ProcessAnimation() override {
    Times.push_back(NormalizedTime());
    Log.push_back("process");
  }
};
FMX_IMPLEMENT_CLASS(TProbeAnimation)

namespace {

// One row of the table: the trigger texts set on the animation, the control's IsChecked and
// IsSelected, the name raised, and the outcome; ExpectedInverse is only checked when a start is
// expected.
struct TTriggerCase {
  const char* Name;
  std::string Trigger;
  std::string TriggerInverse;
  bool Checked;            // IsChecked of the instance
  bool Selected;           // IsSelected of the instance
  std::string Raised;      // the trigger name delivered
  int ExpectedStarts;
  bool ExpectedInverse;
};

class TriggerConditions : public testing::TestWithParam<TTriggerCase> {};

// A zero duration makes StartTrigger complete the run inside the call, so Starts() and Inverse()
// can be read straight after it.
TEST_P(TriggerConditions, StartAndDirectionFollowTheConditions) {
  const TTriggerCase& c = GetParam();
  TProbeControl control;
  control.SetIsChecked(c.Checked);
  control.SetIsSelected(c.Selected);
  TProbeAnimation a;
  a.SetDuration(0);
  a.SetTrigger(c.Trigger);
  a.SetTriggerInverse(c.TriggerInverse);
  a.StartTrigger(&control, c.Raised);
  EXPECT_EQ(a.Starts(), c.ExpectedStarts);
  if (c.ExpectedStarts) {
    EXPECT_EQ(a.Inverse(), c.ExpectedInverse);
  }
}

// The raised name only needs to occur in the text, ignoring case: "Checked" matches
// "IsChecked=True", and "Is" matches both texts in the last row, where both lists hold and the
// inverse one wins. A value must be True or False in any case; "yes", "1", a missing value, a
// non-boolean property or an unknown one never holds, and a list holds only when each of its
// conditions does.
INSTANTIATE_TEST_SUITE_P(
    Table, TriggerConditions,
    testing::Values(
        TTriggerCase{"forward", "IsChecked=True", "IsChecked=False", true, false, "IsChecked", 1, false},
        TTriggerCase{"inverse", "IsChecked=True", "IsChecked=False", false, false, "IsChecked", 1, true},
        TTriggerCase{"nameIgnoresCase", "ischecked=TRUE", "", true, false, "ISCHECKED", 1, false},
        TTriggerCase{"substringOfTheText", "IsChecked=True", "", true, false, "Checked", 1, false},
        TTriggerCase{"notMentioned", "IsChecked=True", "IsChecked=False", true, false, "IsSelected", 0, false},
        TTriggerCase{"allMustHold", "IsChecked=True;IsSelected=True;", "", true, false, "IsChecked", 0, false},
        TTriggerCase{"allHold", "IsChecked=True;IsSelected=True;", "", true, true, "IsSelected", 1, false},
        TTriggerCase{"valueIgnoresCase", "IsChecked=false", "IsChecked=TRUE", false, false, "IsChecked", 1, false},
        TTriggerCase{"notABooleanNeverHolds", "IsChecked=yes", "", true, false, "IsChecked", 0, false},
        TTriggerCase{"numberIsNotABoolean", "IsChecked=1", "", true, false, "IsChecked", 0, false},
        TTriggerCase{"missingValueNeverHolds", "IsChecked", "", true, false, "IsChecked", 0, false},
        TTriggerCase{"oneBadConditionSpoilsTheList", "IsSelected=False;IsChecked=on", "", true, false, "IsChecked",
                     0, false},
        TTriggerCase{"notAnEnumeration", "Opacity=1", "", true, false, "Opacity", 0, false},
        TTriggerCase{"unknownProperty", "IsWobbly=True", "", true, false, "IsWobbly", 0, false},
        TTriggerCase{"inverseWinsWhenBothHold", "IsChecked=True", "IsSelected=True", true, true, "Is", 1, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A null instance never starts. The first real instance's class becomes the target, so the TLayout
// raised next does not start the animation, although its IsChecked is true.
TEST(AnimationTrigger, ListsAreBuiltOnceAndTheFirstClassBecomesTheTarget) {
  TProbeControl probe;
  TLayout layout; // not derived from TProbeControl
  TProbeAnimation a;
  a.SetDuration(0);
  a.SetTrigger("IsChecked=True");
  a.StartTrigger(nullptr, "IsChecked");
  EXPECT_EQ(a.Starts(), 0);
  probe.SetIsChecked(true);
  layout.SetIsChecked(true);
  a.StartTrigger(&probe, "IsChecked");
  a.StartTrigger(&layout, "IsChecked");
  EXPECT_EQ(a.Starts(), 1);

  // A list discarded for a missing property stays discarded for that text...
  TProbeAnimation b;
  b.SetDuration(0);
  // The list names Opacity, which is not a boolean, so the whole list is dropped and neither raise
  // below starts the animation.
  b.SetTrigger("IsChecked=True;Opacity=1");
  b.StartTrigger(&probe, "IsChecked");
  b.StartTrigger(&probe, "IsChecked");
  EXPECT_EQ(b.Starts(), 0);
  // ...and a new text is parsed again.
  b.SetTrigger("IsChecked=True");
  // SetTrigger with new text makes the next raise parse it again, and this time the condition
  // holds.
  b.StartTrigger(&probe, "IsChecked");
  EXPECT_EQ(b.Starts(), 1);
}

TEST(AnimationTrigger, InversePropertyStaysForAForwardRunWithoutInverseTrigger) {
  TProbeControl probe;
  probe.SetIsChecked(true);
  TProbeAnimation a;
  a.SetDuration(0);
  // With no TriggerInverse set, a forward trigger leaves Inverse as it was, so the run goes from
  // the stop value down to normalized time 0.
  a.SetInverse(true);
  a.SetTrigger("IsChecked=True");
  a.StartTrigger(&probe, "IsChecked");
  EXPECT_EQ(a.Starts(), 1);
  EXPECT_TRUE(a.Inverse());
  EXPECT_EQ(a.Times, std::vector<float>{0.0f}); // runs from the stop value to the start value
}

TEST(AnimationStart, BelowTheThresholdOrWithoutARootItCompletesInsideStart) {
  TTestScene scene;
  // Both durations are below the threshold under which Start runs the whole animation at once, so
  // the process, onprocess and finish steps all happen inside Start.
  for (float duration : {0.0001f, 0.0009f}) {
    auto* a = static_cast<TProbeAnimation*>(scene.AddObject(std::make_unique<TProbeAnimation>()));
    a->SetDuration(duration);
    a->Start();
    EXPECT_EQ(a->Log, (std::vector<std::string>{"process", "onprocess", "finish"})) << duration;
  }
  TProbeAnimation loose; // no root: the default 0.2 s completes at once as well
  loose.Start();
  EXPECT_EQ(loose.Log, (std::vector<std::string>{"process", "onprocess", "finish"}));
  EXPECT_FALSE(loose.Running());
  // The instant path never registers with the shared clock, so it stays empty.
  EXPECT_TRUE(TAnimationClock::Instance().Empty());
}

// Animations made here belong to the scene, so they have a root and take the timed path; Advance
// drives the shared clock by hand.
class AnimationClock : public testing::Test {
protected:
  TProbeAnimation* Make(float duration) {
    auto* a = static_cast<TProbeAnimation*>(FScene.AddObject(std::make_unique<TProbeAnimation>()));
    a->SetDuration(duration);
    return a;
  }
  void Advance(float s) { TAnimationClock::Instance().Advance(s); }
  TTestScene FScene;
};

// With a 1 s duration, advancing 0.25 s gives normalized time 0.25. Advancing another second
// passes the end: the animation finishes once at 1 and leaves the clock.
TEST_F(AnimationClock, RunsForwardAndInverseOverItsDuration) {
  TProbeAnimation* a = Make(1);
  a->Start();
  EXPECT_TRUE(a->Running());
  Advance(0.25f);
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(a->CurrentTime(), 0.25f);
  Advance(1);
  EXPECT_FALSE(a->Running());
  EXPECT_EQ(a->Finishes, 1);
  EXPECT_FLOAT_EQ(a->Times.back(), 1);
  EXPECT_TRUE(TAnimationClock::Instance().Empty());

  // An inverse run counts down: 0.25 s in gives 1 - 0.25 = 0.75, and the run ends at 0.
  a->SetInverse(true);
  a->Start();
  Advance(0.25f);
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.75f);
  Advance(1);
  EXPECT_FLOAT_EQ(a->Times.back(), 0);
}

// A run with auto-reverse lasts twice its duration. At 1.25 s it is 0.25 s into the way back, so
// the normalized time is 0.75; at the end it is 0, and Inverse is false again.
TEST_F(AnimationClock, AutoReverseRunsBackOnceAndEndsFacingTheStartDirection) {
  TProbeAnimation* a = Make(1);
  a->SetAutoReverse(true);
  a->Start();
  Advance(0.5f);
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.5f);
  Advance(0.75f); // 1.25 s: a quarter of the way back
  EXPECT_TRUE(a->Running());
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.75f);
  Advance(1);
  EXPECT_FALSE(a->Running());
  EXPECT_FLOAT_EQ(a->Times.back(), 0);
  EXPECT_FALSE(a->Inverse());
}

// The delay holds the first step back by 0.5 s. After 0.25 + 0.5 s the run is 0.25 s in; 1.5 s
// more makes 1.75 s, which the loop wraps to 0.75.
TEST_F(AnimationClock, LoopWrapsUntilStoppedAndDelayHoldsTheStart) {
  TProbeAnimation* a = Make(1);
  a->SetLoop(true);
  a->SetDelay(0.5f);
  a->Start();
  EXPECT_TRUE(a->Times.empty());
  Advance(0.25f);
  EXPECT_TRUE(a->Times.empty()); // still waiting
  Advance(0.5f);                  // 0.25 s into the run
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.25f);
  Advance(1.5f);
  EXPECT_TRUE(a->Running());
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.75f);
  // StopAtCurrent keeps the position reached and still fires OnFinish.
  a->StopAtCurrent();
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.75f);
  EXPECT_EQ(a->Finishes, 1);

  a->Start();
  Advance(0.6f);
  // Stop jumps to the end value 1 before finishing, even though the looping run was only 0.6 s in.
  a->Stop();
  EXPECT_FLOAT_EQ(a->Times.back(), 1);
  EXPECT_EQ(a->Finishes, 2);
  EXPECT_TRUE(TAnimationClock::Instance().Empty());
}

TEST_F(AnimationClock, AnAnimationFreedWhileRunningLeavesTheClock) {
  TProbeAnimation* a = Make(1);
  a->Start();
  // Destroying a running animation takes it off the clock; the Advance that follows must find
  // nothing of it left.
  FScene.RemoveObject(a).reset();
  EXPECT_TRUE(TAnimationClock::Instance().Empty());
  Advance(1);
}

TEST_F(AnimationClock, EnabledStartsAndStops) {
  TProbeAnimation* a = Make(1);
  // Setting Enabled starts the animation, and clearing it stops the animation and fires OnFinish.
  a->SetEnabled(true);
  EXPECT_TRUE(a->Running());
  a->SetEnabled(false);
  EXPECT_FALSE(a->Running());
  EXPECT_EQ(a->Finishes, 1);
}

// A control hands a trigger to its own animations and through locked, non-hit-testable
// children (a style copy and its elements) only.
TEST(TriggerDelivery, ReachesAnimationsThroughLockedNonHittableChildrenOnly) {
  TTestScene scene;
  // Every animation here has a zero duration and the trigger "IsChecked=True", so it starts during
  // the SetIsChecked call that raises the trigger.
  auto* control = scene.Add<TProbeControl>({0, 0, 50, 50});
  auto addAnimation = [](TFmxObject& parent) {
    auto* a = static_cast<TProbeAnimation*>(parent.AddObject(std::make_unique<TProbeAnimation>()));
    a->SetDuration(0);
    a->SetTrigger("IsChecked=True");
    return a;
  };
  auto* own = addAnimation(*control);
  auto* copyRoot = scene.Add<TProbeControl>(*control);
  copyRoot->SetLocked(true);
  copyRoot->SetHitTest(false);
  auto* element = scene.Add<TProbeControl>(*copyRoot);
  element->SetLocked(true);
  element->SetHitTest(false);
  auto* inElement = addAnimation(*element);
  // A plain TFmxObject under the copy root is neither locked nor a control, and it still passes
  // the trigger on.
  auto* holder = copyRoot->AddObject(std::make_unique<TFmxObject>()); // a plain holder passes on
  auto* inHolder = addAnimation(*holder);
  // Locked but left hit-testable, this nested control stops delivery, so its animation never
  // starts.
  auto* nested = scene.Add<TProbeControl>(*copyRoot); // a nested control: locked but hit-testable
  nested->SetLocked(true);
  auto* inNested = addAnimation(*nested);
  // Non-hit-testable but not locked, this child also stops delivery.
  auto* unlocked = scene.Add<TProbeControl>(*control);
  unlocked->SetHitTest(false);
  auto* inUnlocked = addAnimation(*unlocked);

  control->SetIsChecked(true);
  EXPECT_EQ(own->Starts(), 1);
  EXPECT_EQ(inElement->Starts(), 1);
  EXPECT_EQ(inHolder->Starts(), 1);
  EXPECT_EQ(inNested->Starts(), 0);
  EXPECT_EQ(inUnlocked->Starts(), 0);
  // The element records the trigger it receives, which shows the trigger passed through it.
  EXPECT_EQ(element->Triggers, std::vector<std::string>{"IsChecked"});
  // Setting the same value again changes nothing, so no trigger is raised and the count stays at
  // one.
  control->SetIsChecked(true); // no change, no trigger
  EXPECT_EQ(own->Starts(), 1);
}

} // namespace
} // namespace Fmx::Test
