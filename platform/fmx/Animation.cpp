/*
 * Implements TAnimation's trigger handling and its run state machine. StartTrigger builds each
 * condition list once and calls Start with Inverse set or cleared. Start either completes inside
 * the call or joins the shared TAnimationClock, whose AdvanceTo calls Tick. Tick, Stop and
 * StopAtCurrent end a timed run through Finish, which leaves the clock and restores the starting
 * direction. Subclasses set their value in ProcessAnimation from NormalizedTime.
 */
#include "platform/fmx/Animation.h"

#include "platform/fmx/AnimationClock.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

// The defaults given here match the member initializers in the header, such as Duration 0.2.
FMX_IMPLEMENT_CLASS(TAnimation,
  .Property("AutoReverse", &TAnimation::AutoReverse, &TAnimation::SetAutoReverse, false)
  .Property("Delay", &TAnimation::Delay, &TAnimation::SetDelay, 0.0f)
  .Property("Duration", &TAnimation::Duration, &TAnimation::SetDuration, 0.2f)
  .Property("Enabled", &TAnimation::Enabled, &TAnimation::SetEnabled, false)
  .Property("Inverse", &TAnimation::Inverse, &TAnimation::SetInverse, false)
  .Property("Loop", &TAnimation::Loop, &TAnimation::SetLoop, false)
  .Property("Trigger", &TAnimation::Trigger, &TAnimation::SetTrigger, std::string())
  .Property("TriggerInverse", &TAnimation::TriggerInverse, &TAnimation::SetTriggerInverse, std::string()))

// Animations start before the time threshold only when they have a root to run under.
static constexpr float InstantThreshold = 0.001f;

TAnimation::TAnimation(TComponent* owner) : TFmxObject(owner) {}

// The clock holds pointers it does not own, so a dying animation must leave it; Remove does
// nothing if it was not registered.
TAnimation::~TAnimation() { TAnimationClock::Instance().Remove(this); }

// Dropping the cached list makes the next StartTrigger rebuild it from the new text; the target
// class already chosen is kept.
void TAnimation::SetTrigger(const std::string& v) {
  FTrigger = v;
  FOnList.reset();
  FOnBuilt = false;
}

void TAnimation::SetTriggerInverse(const std::string& v) {
  FTriggerInverse = v;
  FOffList.reset();
  FOffBuilt = false;
}

// While loading only the flag is stored and Loaded starts the animation later; enabling outside a
// tree with a root just records the flag.
void TAnimation::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  if (IsLoading()) return;
  if (!v)
    Stop();
  else if (Root())
    Start();
}

void TAnimation::Loaded() {
  TFmxObject::Loaded();
  if (FEnabled && Root()) Start();
}

// "IsMouseOver=True; IsPressed=false" gives two conditions, wanting true and false. Empty parts
// are skipped, so a trailing ';' is harmless and an empty text gives an empty list rather than
// nullopt. A part without '=' takes the whole part as the name and an empty value.
TAnimation::TConditions TAnimation::ParseConditions(const std::string& text, const TFmxObject& instance) {
  std::vector<TCondition> list;
  for (const std::string& part : SplitString(text, ';')) {
    const std::string condition = Trim(part);
    if (condition.empty()) continue;
    const std::size_t eq = condition.find('=');
    const std::string name = Trim(condition.substr(0, eq));
    const std::string value = eq == std::string::npos ? std::string() : Trim(condition.substr(eq + 1));
    const TPropInfo* prop = instance.ClassType()->FindProperty(name);
    // One unknown or non-enumeration property refuses the whole list, not just that condition.
    if (!prop || prop->Type->Kind != TTypeKind::Enumeration) return std::nullopt;
    // The value is read as a Boolean is: True or False in any letter case. A condition that
    // says neither can never hold, so the whole list is refused.
    const int flag = TypeInfoBoolean().EnumValue(value);
    if (flag < 0) return std::nullopt;
    list.push_back({prop, flag == 1});
  }
  return list;
}

// A missing or empty list never holds. Any nonzero ordinal counts as True when compared with the
// wanted value.
bool TAnimation::AllHold(const TConditions& list, const TFmxObject& instance) {
  if (!list || list->empty()) return false;
  for (const TCondition& c : *list)
    if ((c.Prop->Get(instance).AsOrdinal() != 0) != c.Value) return false;
  return true;
}

void TAnimation::StartTrigger(TFmxObject* instance, const std::string& trigger) {
  if (!instance) return;
  // A substring test: trigger "Over" also matches a text naming "IsMouseOver".
  const bool on = ContainsText(FTrigger, trigger);
  const bool off = ContainsText(FTriggerInverse, trigger);
  // The built flag is set before parsing, so a refused list is not parsed again.
  if (on && !FOnBuilt) {
    FOnBuilt = true;
    FOnList = ParseConditions(FTrigger, *instance);
  }
  if (off && !FOffBuilt) {
    FOffBuilt = true;
    FOffList = ParseConditions(FTriggerInverse, *instance);
  }
  // Only an instance that produced a list fixes the target class; later instances outside that
  // class are ignored.
  if (!FTargetClass && (FOnList || FOffList)) FTargetClass = instance->ClassType();
  if (!FTargetClass || !instance->InheritsFrom(FTargetClass) || !(on || off)) return;

  // The inverse list is tested first, so when both lists hold the animation runs inverse.
  if (off && AllHold(FOffList, *instance)) {
    FInverse = true;
    Start();
    return;
  }
  if (on && AllHold(FOnList, *instance)) {
    // Without an inverse trigger, an Inverse set by hand is kept.
    if (!FTriggerInverse.empty()) FInverse = false;
    Start();
  }
}

// Removing first means a restart rejoins the clock with a fresh join time.
void TAnimation::Start() {
  TAnimationClock::Instance().Remove(this);
  FReversed = false;
  if (std::fabs(FDuration) < InstantThreshold || !Root()) {
    FRunning = true;
    FTime = FDuration;
    ProcessAnimation();
    DoProcess();
    FRunning = false;
    DoFinish();
    return;
  }
  FTime = 0;
  FDelayLeft = FDelay;
  FRunning = true;
  TAnimationClock::Instance().Add(this);
  // With no delay the first frame, at time 0, is processed inside Start.
  if (FDelayLeft <= 0) {
    ProcessAnimation();
    DoProcess();
  }
}

// The overshoot past the delay carries into the run: 0.05 s left and a delta of 0.08 leaves 0.03 s
// of running.
void TAnimation::Tick(float delta) {
  if (!FRunning) return;
  if (FDelayLeft > 0) {
    FDelayLeft -= delta;
    if (FDelayLeft > 0) return;
    delta = -FDelayLeft;
    FDelayLeft = 0;
  }
  FTime += delta;
  // One large delta can span several cycles. With Duration 0.2, AutoReverse and Loop, a time of
  // 0.5 flips at 0.2, flips back at 0.4 and leaves 0.1.
  while (FTime >= FDuration) {
    // Without Loop this reversed pass happens once; the next end takes the finishing branch.
    if (FAutoReverse && !FReversed) {
      FReversed = true;
      FInverse = !FInverse;
    } else if (FLoop) {
      if (FAutoReverse) {
        FReversed = false;
        FInverse = !FInverse;
      }
    } else {
      FTime = FDuration;
      ProcessAnimation();
      DoProcess();
      Finish();
      return;
    }
    FTime -= FDuration;
  }
  ProcessAnimation();
  DoProcess();
}

// Unlike the natural end in Tick, Stop does not raise OnProcess.
void TAnimation::Stop() {
  if (!FRunning) return;
  FTime = FDuration;
  ProcessAnimation();
  Finish();
}

void TAnimation::StopAtCurrent() {
  if (!FRunning) return;
  Finish();
}

void TAnimation::Finish() {
  FRunning = false;
  TAnimationClock::Instance().Remove(this);
  // The run ends facing the way it was started.
  if (FReversed) FInverse = !FInverse;
  FReversed = false;
  DoFinish();
}

// A zero or negative duration reads as complete. FTime 0.05 of 0.2 gives 0.25, or 0.75 while
// Inverse.
float TAnimation::NormalizedTime() const {
  const float t = FDuration > 0 ? std::clamp(FTime / FDuration, 0.0f, 1.0f) : 1.0f;
  return FInverse ? 1 - t : t;
}

void TAnimation::DoProcess() {
  if (OnProcess) OnProcess(this);
}

void TAnimation::DoFinish() {
  if (OnFinish) OnFinish(this);
}

} // namespace Fmx
