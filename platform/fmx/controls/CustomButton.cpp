/*
 * Implements the press, release, repeat and radio-group logic for buttons. Pointer and key
 * handlers record the press in FHeld or FKeyHeld and FPressedAtDown, and show the button as
 * pressed. The matching release or cancel then sets the final pressed state and raises Click.
 * SetPressed routes a grouped press through ReleaseGroup, which walks the object tree to unpress
 * the other members of the group.
 */
#include "platform/fmx/controls/CustomButton.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/RepeatClickAnimation.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

// The properties are published by the button kinds that store them.
FMX_IMPLEMENT_CLASS(TCustomButton)

TCustomButton::TCustomButton(TComponent* owner) : TTextControl(owner) {
  SetCanFocus(true);
}

void TCustomButton::SetPressed(bool v) {
  SetIsPressed(v);
  // Only pressing releases the group; unpressing a grouped button leaves the others alone.
  if (v && Grouped()) ReleaseGroup();
}

// Walks every descendant depth-first and unpresses matching stays-pressed buttons. It uses
// SetIsPressed rather than SetPressed, so no further group release is triggered.
static void ReleaseIn(TFmxObject& parent, TCustomButton& except, const std::string& group) {
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    TFmxObject* child = parent.Children(i);
    auto* button = ObjectAs<TCustomButton>(child);
    if (button && button != &except && button->StaysPressed() &&
        SameText(button->GroupName(), group))
      button->SetIsPressed(false);
    ReleaseIn(*child, except, group);
  }
}

void TCustomButton::ReleaseGroup() {
  // The group spans the whole form; outside a form, the topmost object above the button.
  TFmxObject* top = this;
  if (IRoot* root = Root())
    top = root->GetObject();
  else
    while (top->Parent())
      top = top->Parent();
  ReleaseIn(*top, *this, FGroupName);
}

void TCustomButton::MouseDown(Native::TMouseButton button, Native::TShiftState, TPointF) {
  if (button != Native::TMouseButton::Left) return;
  FHeld = true;
  // Remembered so a release elsewhere or a toggle can be computed from the state before this
  // press.
  FPressedAtDown = IsPressed();
  SetIsPressed(true);
  if (!FRepeatClick) return;
  StartRepeating();
  Click();
}

void TCustomButton::StartRepeating() {
  // The repeat animation is made once and reused; later presses only restart it.
  if (!FRepeat) {
    auto repeat = std::make_unique<TRepeatClickAnimation>();
    repeat->OnRepeat = [this] {
      // Clicks only while the pointer holds the button and is over it; a key press never starts
      // the repeats.
      if (FHeld && IsMouseOver()) Click();
    };
    FRepeat = static_cast<TRepeatClickAnimation*>(AddObject(std::move(repeat)));
  }
  FRepeat->Begin();
}

void TCustomButton::MouseUp(Native::TMouseButton button, Native::TShiftState, TPointF) {
  // A release without a matching left press, such as one begun by a key, is ignored.
  if (button != Native::TMouseButton::Left || !FHeld) return;
  FHeld = false;
  if (FRepeat) FRepeat->End();
  if (!IsMouseOver()) {
    // Released off the button: a stays-pressed button returns to its earlier state and a plain one
    // to unpressed, with no Click.
    SetIsPressed(FStaysPressed && FPressedAtDown);
    return;
  }
  SetPressed(FStaysPressed && PressedAfterClick());
  if (!FRepeatClick) Click();
}

void TCustomButton::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TTextControl::KeyDown(key, keyChar, shift);
  if (key != Native::vkSpace && key != Native::vkReturn) return;
  const uint16_t pressed = key;
  // Space and Return are consumed even when ignored below, so the key's auto-repeat and a press
  // during a pointer hold do not reach the form.
  key = Native::vkNone;
  keyChar = 0;
  if (FKeyHeld != Native::vkNone || FHeld) return;
  FKeyHeld = pressed;
  FPressedAtDown = IsPressed();
  SetIsPressed(true);
  // A face shows Pressed only with the pointer over it: a key presses it as if it were.
  if (ResourceLink()) StartStylePressed(*ResourceLink());
  if (FRepeatClick) Click();
}

void TCustomButton::KeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TTextControl::KeyUp(key, keyChar, shift);
  // Only the release of the very key that pressed the button ends the press.
  if (FKeyHeld == Native::vkNone || key != FKeyHeld) return;
  key = Native::vkNone;
  keyChar = 0;
  FKeyHeld = Native::vkNone;
  SetPressed(FStaysPressed && PressedAfterClick());
  if (!FRepeatClick) Click();
}

void TCustomButton::CancelKeyPress() {
  if (FKeyHeld == Native::vkNone) return;
  FKeyHeld = Native::vkNone;
  SetIsPressed(FStaysPressed && FPressedAtDown);
}

void TCustomButton::DoExit() {
  TTextControl::DoExit();
  CancelKeyPress();
}

void TCustomButton::DoActiveChanged() {
  TTextControl::DoActiveChanged();
  if (!RootActive()) CancelKeyPress();
}

void TCustomButton::Click() {
  if (OnClick) OnClick(this);
}

void TCustomButton::ApplyStyle() {
  TTextControl::ApplyStyle();
  if (FStaysPressed && IsPressed() && ResourceLink()) StartStylePressed(*ResourceLink());
}

} // namespace Fmx
