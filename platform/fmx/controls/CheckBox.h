#pragma once
// TCheckBox: a caption beside a check face ("checkboxstyle"). A completed click (left press
// and release over it, or Space when focused) toggles IsChecked and then raises OnClick; the
// face follows IsChecked, IsMouseOver and IsFocused by its own rules.

#include "platform/fmx/controls/TextControl.h"

#include <functional>

namespace Fmx {

class TCheckBox : public TTextControl {
  FMX_CLASS(TCheckBox, TTextControl)
public:
  explicit TCheckBox(TComponent* owner = nullptr);

  std::function<void(TObject* sender)> OnChange;
  std::function<void(TObject* sender)> OnClick;

  void SetChecked(bool v);

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  // Toggles IsChecked, then raises OnClick.
  void Click() override;
};

} // namespace Fmx
