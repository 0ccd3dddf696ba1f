#pragma once
// TCustomButton: the press-and-release behaviour shared by every button kind.
//
// The root host captures the button on a left press and sends it every move and the release;
// IsMouseOver follows the pointer meanwhile. One event at a time ("was" is IsPressed at the
// press, "grouped" a stays-pressed button with a GroupName):
//
//   state  event                 next   effect
//   idle   left down             held   IsPressed := True; with RepeatClick, Click at once
//   held   pointer leaves        held   IsPressed stays True: the face stays pressed
//   held   pointer returns       held   -
//   held   repeat due            held   (RepeatClick) Click while the pointer is over it; due
//                                       0.5 s after the press, then every 0.1 s
//   held   left up over it       idle   plain: IsPressed := False
//                                       stays-pressed: IsPressed := not was (True if grouped,
//                                       which releases the rest of the group)
//                                       then Click, unless RepeatClick clicked at the press
//   held   left up elsewhere     idle   IsPressed := was; no Click
//   (a left up ends the repeats either way)
//   idle   Space or Return down  keyed  (focused) as a left down: IsPressed := True, and the
//                                       face's parts start pressed as if the pointer were over
//                                       it; with RepeatClick, Click at once
//   keyed  that key down again   keyed  - (the key's auto-repeat)
//   keyed  that key up           idle   as a left up over it
//   keyed  focus or window lost  idle   IsPressed := was; no Click
//
// A key does nothing to a button that the pointer holds.
//
// A stays-pressed button that is pressed when it takes its style starts every button-state part
// of the copy in Pressed, as if the pointer were over it; the face keeps that look until the
// button is released.

#include "platform/fmx/controls/TextControl.h"

#include <functional>
#include <string>

namespace Fmx {

class TRepeatClickAnimation;

class TCustomButton : public TTextControl {
  FMX_CLASS(TCustomButton, TTextControl)
public:
  using TNotifyEvent = std::function<void(TObject* sender)>;

  explicit TCustomButton(TComponent* owner = nullptr);

  // Clicks as soon as the button goes down instead of at the release, and again and again
  // while it is held (TRepeatClickAnimation).
  bool RepeatClick() const { return FRepeatClick; }
  void SetRepeatClick(bool v) { FRepeatClick = v; }

  // A button that stays pressed toggles IsPressed with every click; with a GroupName it is one
  // of a radio group: pressing it releases every other stays-pressed button of the same group
  // name (ignoring case) in the same form, and clicking it while pressed keeps it pressed.
  bool StaysPressed() const { return FStaysPressed; }
  void SetStaysPressed(bool v) { FStaysPressed = v; }
  const std::string& GroupName() const { return FGroupName; }
  void SetGroupName(const std::string& v) { FGroupName = v; }
  // Sets IsPressed; pressing a grouped button releases the others of its group.
  void SetPressed(bool v);

  TNotifyEvent OnClick;

  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void KeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  // Raises OnClick.
  void Click() override;

protected:
  void ApplyStyle() override;
  void DoExit() override;
  void DoActiveChanged() override;

private:
  bool Grouped() const { return FStaysPressed && !FGroupName.empty(); }
  // The state after a completed press: toggled, or pressed for good in a group.
  bool PressedAfterClick() const { return Grouped() ? true : !FPressedAtDown; }
  void ReleaseGroup();
  void StartRepeating();
  // Ends a press by a key without a click (the focus or the window went away).
  void CancelKeyPress();

  bool FRepeatClick = false;
  bool FStaysPressed = false;
  std::string FGroupName;
  bool FHeld = false;          // between a left press and its release
  bool FPressedAtDown = false; // IsPressed before the press
  TRepeatClickAnimation* FRepeat = nullptr; // owned through the children, made at the first press
  uint16_t FKeyHeld = 0;       // the key (Space or Return) holding the button, or vkNone
};

} // namespace Fmx
