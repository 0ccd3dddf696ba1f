#pragma once
// IKeyboardPopup: a pop-up that owns the keyboard while it is open (a menu, a combo edit's
// list). Such a pop-up is a direct child of its root, laid over the whole of it; the root
// (TRootHost) hands every key to the topmost one and none to the focused control behind it.
// The opener need not have the focus for this (a pop-up box inside a style never takes it), and
// need not forward keys by hand.
//
// The focus does not move while a pop-up is open (the pop-up takes no focus, and it takes the
// clicks and the keys that could move it), so that a pop-up that closes gives the keys back to
// the control that had them.

#include "platform/fmx/FmxObject.h"
#include "platform/native/Events.h"

#include <cstdint>

namespace Fmx {

class IKeyboardPopup {
public:
  virtual ~IKeyboardPopup() = default;
  // A key pressed while the pop-up is open: a virtual key, or a typed character (Key 0). The
  // pop-up may close, which frees it, before it returns.
  virtual void PopupKeyDown(uint16_t key, char32_t keyChar, Native::TShiftState shift) = 0;
};

inline IKeyboardPopup* AsKeyboardPopup(TFmxObject* object) {
  return dynamic_cast<IKeyboardPopup*>(object);
}

} // namespace Fmx
