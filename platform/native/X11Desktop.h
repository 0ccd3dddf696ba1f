#pragma once

// What the SDL backend needs of the X server around its windows beyond what SDL offers: whether
// a window manager runs (the EWMH check window, _NET_SUPPORTING_WM_CHECK, looked up both ways so
// that one left behind by a manager that died does not count), handing a pointer drag to it
// (_NET_WM_MOVERESIZE), taking the keyboard focus where none would give it, which window holds
// the keyboard and when the manager names another one active (_NET_ACTIVE_WINDOW), and the
// window's outline through the X Shape extension, so that the corners outside the rounded frame
// show the desktop.
//
// It uses SDL's own connection to the server and never closes it.

#include <cstdint>
#include <optional>

// Xlib's types, declared here so that its macros stay out of every file that includes this.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace Native {

class TX11Desktop {
public:
  // display: SDL's connection, not owned. Watches the root window's properties, so that a
  // window manager that starts or ends later is noticed (HandleEvent).
  explicit TX11Desktop(Display* display);

  Display* XDisplay() const { return FDisplay; }
  bool HasWindowManager() const { return FHasWindowManager; }
  // Looks again; answers whether the answer changed.
  bool Refresh();
  // What an event read from the connection changed on the desktop.
  enum class TChange { Nothing, WindowManager, ActiveWindow };
  // Takes note of an event read from the connection: whether a window manager runs (which it
  // looks up again), or the manager named another window active (_NET_ACTIVE_WINDOW).
  TChange HandleEvent(const XEvent& event);
  // The window that holds the keyboard focus, 0 when none does; nothing when the keys go to
  // whatever window lies under the pointer.
  std::optional<unsigned long> KeyboardFocus() const;

  // _NET_WM_MOVERESIZE for a drag with Button pressed at (RootX, RootY) in pixels: a move when
  // Edges is 0, else a resize by the TNativeWindow edge bits. Releases the pointer grab that
  // the press started first, since the manager grabs the pointer itself, and sends the window
  // the release that the manager will take.
  void BeginMoveResize(unsigned long window, int rootX, int rootY, uint8_t edges,
                       unsigned button);
  // Gives the window the keyboard focus, as a manager would on a click.
  void TakeFocus(unsigned long window);
  // Shapes the window to Width x Height pixels with its top corners rounded by Radius pixels:
  // a pixel belongs to the window when its centre lies inside the rounded outline.
  void ShapeRoundedTop(unsigned long window, int width, int height, double radius);
  // Whether the server has the Shape extension.
  bool CanShape() const { return FCanShape; }

  // How many pixels of row Y (from the top) lie outside a top corner of radius Radius.
  static int CornerInset(int y, double radius);

private:
  bool LookUpWindowManager() const;

  Display* FDisplay;
  unsigned long FRoot; // the root window
  unsigned long FSupportingWmCheck; // atoms
  unsigned long FMoveResize;
  unsigned long FActiveWindow;
  bool FHasWindowManager = false;
  bool FCanShape = false;
};

} // namespace Native
