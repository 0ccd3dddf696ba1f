#pragma once
// The four states of a button face (bitmap or text), chosen from the owning control's flags
// whenever one of them is delivered as a trigger.
//
//   state     condition on the control's flags                     tested on
//   Normal    IsMouseOver=False; IsPressed=False; IsFocused=False   IsMouseOver, IsPressed, IsFocused
//   Hot       IsMouseOver=True;  IsPressed=False                    IsMouseOver, IsPressed
//   Pressed   IsMouseOver=True;  IsPressed=True                     IsMouseOver, IsPressed
//   Focused   IsMouseOver=False; IsFocused=True; IsPressed=False    IsMouseOver, IsPressed, IsFocused
//
// The conditions exclude each other. A trigger tests only the states whose condition names it;
// the one whose conditions all hold becomes current. When none holds (the pointer has left a
// button that is still pressed) the state stays. The machine starts in Normal.

#include <string_view>

namespace Fmx {

class TFmxObject;

enum class TButtonState { Normal, Hot, Pressed, Focused };

struct TButtonFlags {
  bool MouseOver = false;
  bool Pressed = false;
  bool Focused = false;
};

class TButtonStateMachine {
public:
  TButtonState State() const { return FState; }
  // Applies a delivered trigger; answers whether the state changed.
  bool Trigger(std::string_view trigger, const TButtonFlags& flags);
  // The stays-pressed start: Pressed, as if the pointer were over the button.
  bool StartPressed();

  // The flags of Instance when it is a control; all False otherwise.
  static TButtonFlags FlagsOf(const TFmxObject* instance);

private:
  TButtonState FState = TButtonState::Normal;
};

} // namespace Fmx
