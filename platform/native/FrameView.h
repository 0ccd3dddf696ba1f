#pragma once

// The root view of a native window: it draws the window's frame (the system title bar of a
// titled window, the plain rim of a popup) and holds the content view and the window buttons as
// subviews, which draw after it. Its class defines drawRect: itself, so replacing that method on
// the class changes the frame of every window using it while the buttons and the content keep
// drawing and answering as before.

#include "platform/native/ContentView.h"
#include "platform/native/View.h"
#include "platform/native/WindowButton.h"

#include <array>

namespace Native {

class TFrameView : public TNativeView {
public:
  // The radius of a titled window's top corners, in points.
  static constexpr double CornerRadius = 4.5;
  // The frame class every window uses unless told otherwise.
  static TClass* Class();
  // Registers a new frame class: a subclass of Class() that defines its own drawRect: with the
  // system look. Lets code that exchanges frame methods work on a class of its own.
  static TClass* RegisterFrameClass(const char* name);
  // The system look, the implementation of drawRect: of every frame class.
  static void SystemDrawRect(TId self, TSel cmd, NSRect dirty);
  // The titled window's 1-unit outline with its rounded top corners, as the window system
  // draws it over the whole window (frame, buttons and content) whoever draws the frame. Cr
  // is in window space (points, origin bottom-left, y up).
  static void DrawOutline(cairo_t* cr, double width, double height);

  // cls: Class() or a class made by RegisterFrameClass.
  TFrameView(TClass* cls, TNativeWindow& window);

  TContentView* ContentView() const { return FContentView; }
  TWindowButton* Button(TWindowButtonKind kind) const {
    return FButtons[static_cast<size_t>(kind)];
  }
  // Places the content view and the buttons for the window's current size and style.
  void Layout();

private:
  TContentView* FContentView;               // owned as a subview
  std::array<TWindowButton*, 3> FButtons{}; // owned as subviews
};

} // namespace Native
