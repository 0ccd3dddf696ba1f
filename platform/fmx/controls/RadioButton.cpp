/*
 * Checks a radio button and unchecks the others of its group by walking every object under the
 * form, or under the topmost parent. It also moves the focus and the check among same-parent
 * siblings on the arrow keys. Every path into a check (the property, Click, Space and the arrows)
 * goes through SetChecked. Each button unchecked that way raises its own OnChange.
 */
#include "platform/fmx/controls/RadioButton.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <vector>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TRadioButton,
  .Property("CanFocus", static_cast<bool (TRadioButton::*)() const>(&TControl::CanFocus),
            static_cast<void (TRadioButton::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("GroupName", &TRadioButton::GroupName, &TRadioButton::SetGroupName, std::string())
  .Property("IsChecked", static_cast<bool (TRadioButton::*)() const>(&TControl::IsChecked),
            static_cast<void (TRadioButton::*)(bool)>(&TRadioButton::SetChecked), false))

TRadioButton::TRadioButton(TComponent* owner) : TTextControl(owner) {
  // This matches the CanFocus default of true registered above.
  SetCanFocus(true);
  Size()->SetSize({120, 19}); // the platform's default size for a radio button
}

void TRadioButton::SetChecked(bool v) {
  // The early return also ends the recursion: UncheckIn's SetChecked(false) on an unchecked button
  // does nothing, and unchecking never walks the group.
  if (IsChecked() == v) return;
  SetIsChecked(v);
  // While a definition loads, the group is not complete yet; what it stores is kept.
  if (v && !IsLoading()) UncheckGroup();
  // OnChange comes after the rest of the group is unchecked, so a handler already sees the other
  // buttons cleared.
  if (OnChange) OnChange(this);
}

// Depth first over every descendant, so radio buttons nested in panels or group boxes are reached.
// The caller itself is skipped by identity.
static void UncheckIn(TFmxObject& parent, const TRadioButton& except, const std::string& group) {
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    TFmxObject* child = parent.Children(i);
    auto* radio = ObjectAs<TRadioButton>(child);
    if (radio && radio != &except && SameText(radio->GroupName(), group)) radio->SetChecked(false);
    // The walk also goes into a radio button's own children.
    UncheckIn(*child, except, group);
  }
}

void TRadioButton::UncheckGroup() {
  TFmxObject* top = this;
  if (IRoot* root = Root())
    top = root->GetObject();
  else
    while (top->Parent())
      top = top->Parent();
  UncheckIn(*top, *this, FGroupName);
}

bool TRadioButton::InTabGroupWith(const TControl& other) const {
  auto* radio = ObjectAs<TRadioButton>(&other);
  return radio && radio != this && radio->Parent() == Parent() &&
         SameText(radio->GroupName(), FGroupName);
}

bool TRadioButton::MoveInGroup(int offset) {
  IRoot* root = Root();
  // Without a root or a parent the key is not taken and goes back to the caller unchanged.
  if (!root || !Parent()) return false;
  std::vector<TRadioButton*> group;
  // The caller is kept even when it is not a Tab stop, so its own position can be found.
  for (TControl* c : TabOrdered(*Parent()))
    if (c == this || (c->IsTabStop() && InTabGroupWith(*c)))
      group.push_back(static_cast<TRadioButton*>(c));
  const auto n = static_cast<long>(group.size());
  if (n < 2) return false;
  const long at = std::find(group.begin(), group.end(), this) - group.begin();
  // C++ % keeps the sign of the left side, so n is added back. Example: n = 3, at = 0, offset = -1
  // gives ((-1 % 3) + 3) % 3 = 2, the last button.
  TRadioButton* next = group[static_cast<std::size_t>(((at + offset) % n + n) % n)];
  root->SetFocused(next);
  next->SetChecked(true);
  return true;
}

void TRadioButton::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  // Keys the base class clears to vkNone fall to the default case and are left alone.
  TTextControl::KeyDown(key, keyChar, shift);
  switch (key) {
  case Native::vkSpace: Click(); break;
  case Native::vkDown:
  case Native::vkRight:
    if (!MoveInGroup(1)) return;
    break;
  case Native::vkUp:
  case Native::vkLeft:
    if (!MoveInGroup(-1)) return;
    break;
  default: return;
  }
  // The key is cleared only once it was used (Space, or a move that happened), so the form never
  // sees it.
  key = Native::vkNone;
  keyChar = 0;
}

void TRadioButton::Click() {
  SetChecked(true);
  if (OnClick) OnClick(this);
}

void TRadioButton::ApplyStyle() {
  TTextControl::ApplyStyle();
  if (ResourceLink()) PassPointerThroughStyle(*ResourceLink());
  // The new style copy starts the IsChecked trigger, so a checked button shows checked after a
  // style change.
  if (IsChecked()) StartTriggerAnimation(this, "IsChecked");
}

} // namespace Fmx
