#pragma once
// A control that records what reaches it: triggers ("IsFocused" with the flag's value at that
// moment), paints, clicks and keys.

#include "platform/fmx/Control.h"

#include <string>
#include <vector>

namespace Fmx::Test {

class TProbeControl : public TControl {
  FMX_CLASS(TProbeControl, TControl)
public:
  explicit TProbeControl(TComponent* owner = nullptr) : TControl(owner) {}
  std::vector<std::string> Triggers;
  int Paints = 0;
  int Clicks = 0;
  std::vector<uint16_t> Keys;
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override {
    Triggers.push_back(trigger == "IsFocused" ? trigger + (IsFocused() ? "=True" : "=False") : trigger);
    TControl::StartTriggerAnimation(instance, trigger);
  }
  void Click() override { ++Clicks; }
  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override {
    Keys.push_back(key);
    TControl::KeyDown(key, keyChar, shift);
  }

protected:
  void Paint() override { ++Paints; }
};

} // namespace Fmx::Test
