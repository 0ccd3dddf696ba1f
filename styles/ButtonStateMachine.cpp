/*
 * Maps the owning control's mouse-over, pressed and focused flags to one of four button states
 * whenever a trigger naming one of them arrives, and reports whether the state moved so callers
 * repaint only on a change. StartPressed forces the pressed state directly.
 */
#include "styles/ButtonStateMachine.h"

#include "platform/fmx/Control.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

bool TButtonStateMachine::Trigger(std::string_view trigger, const TButtonFlags& f) {
  const bool mouseOver = SameText(trigger, "IsMouseOver");
  const bool pressed = SameText(trigger, "IsPressed");
  const bool focused = SameText(trigger, "IsFocused");
  // Any trigger other than the three flag names is ignored and leaves the state as it was.
  if (!mouseOver && !pressed && !focused) return false;

  TButtonState next = FState;
  // A trigger named IsFocused skips the Hot and Pressed tests. For example, flags MouseOver=True
  // and Pressed=False under IsFocused match no branch, so the state stays.
  if (!f.MouseOver && !f.Pressed && !f.Focused)
    next = TButtonState::Normal;
  else if (!focused && f.MouseOver && !f.Pressed)
    next = TButtonState::Hot;
  else if (!focused && f.MouseOver && f.Pressed)
    next = TButtonState::Pressed;
  else if (!f.MouseOver && f.Focused && !f.Pressed)
    next = TButtonState::Focused;
  if (next == FState) return false;
  FState = next;
  return true;
}

bool TButtonStateMachine::StartPressed() {
  if (FState == TButtonState::Pressed) return false;
  FState = TButtonState::Pressed;
  return true;
}

TButtonFlags TButtonStateMachine::FlagsOf(const TFmxObject* instance) {
  const auto* c = ObjectAs<TControl>(instance);
  if (!c) return {};
  return {c->IsMouseOver(), c->IsPressed(), c->IsFocused()};
}

} // namespace Fmx
