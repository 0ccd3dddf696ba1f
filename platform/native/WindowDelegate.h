#pragma once

// What a native window tells its owner. The framework implements one delegate per form and sets
// it on the form's window; every call comes on the main thread, from the backend's event
// processing or from a drawing pass. Every operation has an empty default.

#include "platform/native/Events.h"

#include <cairo.h>

namespace Native {

class TNativeWindow;

class TWindowDelegate {
public:
  virtual ~TWindowDelegate() = default;

  // Draws the client area. cr has its origin at the client area's top-left, y growing down, one
  // unit per point, and is clipped to the damaged part; dirty is that part's bounding box in
  // client coordinates. The background has already been filled with the window colour.
  virtual void PaintContent(cairo_t* cr, const NSRect& dirty) {
    (void)cr;
    (void)dirty;
  }
  // A drawing pass is about to take the damage: what the owner damages now (styles applied,
  // controls laid out) is drawn in this pass instead of a second one.
  virtual void WillDisplay() {}

  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  virtual void MouseMove(const TMouseEventArgs&) {}
  virtual void MouseDown(const TMouseEventArgs&) {}
  virtual void MouseUp(const TMouseEventArgs&) {}
  virtual void MouseWheel(const TWheelEventArgs&) {}
  virtual void KeyDown(const TKeyEventArgs&) {}
  virtual void KeyUp(const TKeyEventArgs&) {}
  // Text typed or composed, UTF-8; comes after the KeyDown of the key that produced it.
  virtual void TextInput(const std::string&) {}

  // Keyboard focus: the window receives key and text events.
  virtual void FocusIn() {}
  virtual void FocusOut() {}
  // Activation: the window became, or stopped being, the active (front, key) window.
  virtual void Activated() {}
  virtual void Deactivated() {}

  // The user asked to close the window (close button, window manager). Answer false to keep it.
  virtual bool CloseQuery() { return true; }
  // The window has been closed (hidden); it still exists until the owner destroys it.
  virtual void Closed() {}
  virtual void Resized(const NSSize& clientSize) { (void)clientSize; }
  virtual void Moved() {}
  virtual void StateChanged(TWindowState) {}
};

} // namespace Native
