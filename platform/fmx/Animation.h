#pragma once
// TAnimation: the base of property animations, started by hand or by a control's triggers.
//
// Triggers. Trigger and TriggerInverse hold conditions such as "IsMouseOver=True;IsPressed=False".
// StartTrigger(Instance, Name) acts when a text mentions Name (a case-insensitive substring
// test): each condition list it needs is built once from its text against Instance's class,
// whose published property must be an enumeration (Booleans are) and whose value must read as a
// Boolean (True or False, in any letter case); a list with any other property or value is
// discarded for good and the class of the first instance that built a list becomes
// the target class. When every condition of TriggerInverse holds the animation runs inverse;
// otherwise when every condition of Trigger holds it runs forwards.
//
// Running. Start completes at once (running, ProcessAnimation, OnProcess, not running,
// OnFinish, all inside the call) when |Duration| is below 0.001 s or the animation is in no
// tree with a root. Otherwise it runs on TAnimationClock: Delay first, then Duration seconds
// forwards (or backwards when Inverse), once more reversed with AutoReverse, over and over with
// Loop, until Stop.
//
//   state     event                     next      effect
//   stopped   Start, instant            stopped   process at the end, OnProcess, OnFinish
//   stopped   Start, timed              running   registered with the clock, time 0
//   running   tick, before the end      running   process, OnProcess
//   running   tick, end, AutoReverse    running   Inverse flips, once per run (per cycle with Loop)
//   running   tick, end, Loop           running   time wraps to 0
//   running   tick, end                 stopped   process at the end, OnProcess, OnFinish
//   running   Stop                      stopped   process at the end, OnFinish
//   running   StopAtCurrent             stopped   OnFinish, values left where they are

#include "platform/fmx/FmxObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Fmx {

class TAnimation : public TFmxObject {
  FMX_CLASS(TAnimation, TFmxObject)
public:
  using TNotifyEvent = std::function<void(TObject* sender)>;

  explicit TAnimation(TComponent* owner = nullptr);
  ~TAnimation() override;

  const std::string& Trigger() const { return FTrigger; }
  void SetTrigger(const std::string& v);
  const std::string& TriggerInverse() const { return FTriggerInverse; }
  void SetTriggerInverse(const std::string& v);
  bool Inverse() const { return FInverse; }
  void SetInverse(bool v) { FInverse = v; }
  float Duration() const { return FDuration; }
  void SetDuration(float v) { FDuration = v; }
  float Delay() const { return FDelay; }
  void SetDelay(float v) { FDelay = v; }
  bool AutoReverse() const { return FAutoReverse; }
  void SetAutoReverse(bool v) { FAutoReverse = v; }
  bool Loop() const { return FLoop; }
  void SetLoop(bool v) { FLoop = v; }
  // Enabled True starts the animation once it is loaded and in a tree with a root; False stops it.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);

  TNotifyEvent OnProcess;
  TNotifyEvent OnFinish;

  void StartTrigger(TFmxObject* instance, const std::string& trigger);
  virtual void Start();
  // Jumps to the end of the run and finishes.
  virtual void Stop();
  // Finishes where the animation is.
  virtual void StopAtCurrent();

  bool Running() const { return FRunning; }
  // Seconds into the current run, 0 to Duration.
  float CurrentTime() const { return FTime; }
  // Progress of the value from its start to its stop, 0 to 1: CurrentTime / Duration, or
  // 1 minus that while Inverse.
  float NormalizedTime() const;

  // Advances a running animation by Delta seconds; the animation clock calls it.
  void Tick(float delta);
  // Seconds from its last tick until what it animates next changes; 0 (the default) asks for
  // every tick of the clock. An animation whose look holds still between steps answers more,
  // so that the run loop may sleep in between.
  virtual float TimeToNextChange() const { return 0; }

  void Loaded() override;

protected:
  // Sets the animated value for NormalizedTime.
  virtual void ProcessAnimation() = 0;
  virtual void DoProcess();
  virtual void DoFinish();

private:
  struct TCondition {
    const TPropInfo* Prop;
    bool Value;
  };
  using TConditions = std::optional<std::vector<TCondition>>;
  static TConditions ParseConditions(const std::string& text, const TFmxObject& instance);
  static bool AllHold(const TConditions& list, const TFmxObject& instance);
  void Finish();

  std::string FTrigger;
  std::string FTriggerInverse;
  bool FInverse = false;
  float FDuration = 0.2f;
  float FDelay = 0;
  bool FAutoReverse = false;
  bool FLoop = false;
  bool FEnabled = false;

  // Condition lists, built at most once per text; nullopt after a failed build.
  TConditions FOnList;
  TConditions FOffList;
  bool FOnBuilt = false;
  bool FOffBuilt = false;
  TClassRef FTargetClass = nullptr;

  bool FRunning = false;
  bool FReversed = false; // AutoReverse has flipped Inverse in this run
  float FTime = 0;
  float FDelayLeft = 0;
};

} // namespace Fmx
