#pragma once
// TRadioButton: one choice of a group ("radiobuttonstyle"). A completed click (left press and
// release over it) or Space while focused checks it; a checked radio button stays checked when
// clicked again. Checking one unchecks every other radio button of the same GroupName (ignoring
// case; the empty name is a group too) in the whole form, or, outside a form, under the topmost
// object above it. The face follows IsChecked, IsMouseOver and IsFocused by its own rules.
//
// The radio buttons of one group under one parent are one Tab stop, which lands on the checked
// one (InTabGroupWith, IsTabGroupChoice). While one is focused the arrows move the focus and
// the check together through the group's focusable buttons in Tab order, wrapping round:
//
//   key           goes to
//   Down, Right   the next button of the group (after the last, the first)
//   Up, Left      the one before (before the first, the last)

#include "platform/fmx/TabGroup.h"
#include "platform/fmx/controls/TextControl.h"

#include <functional>
#include <string>

namespace Fmx {

class TRadioButton : public TTextControl, public ITabGroupMember {
  FMX_CLASS(TRadioButton, TTextControl)
public:
  explicit TRadioButton(TComponent* owner = nullptr);

  const std::string& GroupName() const { return FGroupName; }
  void SetGroupName(const std::string& v) { FGroupName = v; }
  // Checking unchecks the rest of the group; raises OnChange when IsChecked changed.
  void SetChecked(bool v);

  std::function<void(TObject* sender)> OnChange;
  std::function<void(TObject* sender)> OnClick;

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  // A radio button of the same parent and GroupName (ignoring case).
  bool InTabGroupWith(const TControl& other) const override;
  bool IsTabGroupChoice() const override { return IsChecked(); }
  // Checks the button, then raises OnClick.
  void Click() override;

protected:
  // A radio button that is checked when it takes its style tells the new copy so.
  void ApplyStyle() override;

private:
  void UncheckGroup();
  // Focuses and checks the button Offset places away in the group, wrapping round; answers
  // whether there was another one.
  bool MoveInGroup(int offset);

  std::string FGroupName;
};

} // namespace Fmx
