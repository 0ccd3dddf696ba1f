/*
 * Watches the root window's properties to learn whether an EWMH window manager is running and when
 * the active window changes. It also performs the X requests the backend needs: asking the manager
 * to move or resize a window through _NET_WM_MOVERESIZE, setting input focus, and shaping a
 * window's bounding region to rounded top corners. The constructor selects PropertyChangeMask on
 * the root, so that HandleEvent receives the PropertyNotify events that lead to Refresh.
 */
#include "platform/native/X11Desktop.h"

#include "platform/native/NativeWindow.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Native {

namespace {

// _NET_WM_MOVERESIZE directions.
constexpr long MoveResizeTopLeft = 0, MoveResizeTop = 1, MoveResizeTopRight = 2,
               MoveResizeRight = 3, MoveResizeBottomRight = 4, MoveResizeBottom = 5,
               MoveResizeBottomLeft = 6, MoveResizeLeft = 7, MoveResizeMove = 8;
// Source indication of a request from a normal application.
constexpr long SourceApplication = 1;

// Maps the edge bits to a _NET_WM_MOVERESIZE direction: none means a move, a side or a corner
// means that resize, and any other combination falls to the right edge.
long Direction(uint8_t edges) {
  using W = TNativeWindow;
  switch (edges) {
  case 0:
    return MoveResizeMove;
  case W::EdgeTop | W::EdgeLeft:
    return MoveResizeTopLeft;
  case W::EdgeTop | W::EdgeRight:
    return MoveResizeTopRight;
  case W::EdgeBottom | W::EdgeLeft:
    return MoveResizeBottomLeft;
  case W::EdgeBottom | W::EdgeRight:
    return MoveResizeBottomRight;
  case W::EdgeTop:
    return MoveResizeTop;
  case W::EdgeBottom:
    return MoveResizeBottom;
  case W::EdgeLeft:
    return MoveResizeLeft;
  default:
    return MoveResizeRight;
  }
}

// The window named by a WINDOW property of Window, or None.
::Window WindowProperty(Display* display, ::Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window result = None;
  // Reads one 32-bit WINDOW value; a missing property, another type or another length leaves None.
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1)
    result = *reinterpret_cast<::Window*>(data);
  if (data) XFree(data);
  return result;
}

} // namespace

TX11Desktop::TX11Desktop(Display* display)
    : FDisplay(display), FRoot(DefaultRootWindow(display)),
      FSupportingWmCheck(XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)),
      FMoveResize(XInternAtom(display, "_NET_WM_MOVERESIZE", False)),
      FActiveWindow(XInternAtom(display, "_NET_ACTIVE_WINDOW", False)) {
  int eventBase = 0, errorBase = 0;
  FCanShape = XShapeQueryExtension(display, &eventBase, &errorBase);
  XWindowAttributes attributes;
  // Adds to the existing mask instead of replacing it, so the root events this connection already
  // selected keep arriving.
  if (XGetWindowAttributes(display, FRoot, &attributes))
    XSelectInput(display, FRoot, attributes.your_event_mask | PropertyChangeMask);
  FHasWindowManager = LookUpWindowManager();
}

bool TX11Desktop::LookUpWindowManager() const {
  ::Window check = WindowProperty(FDisplay, FRoot, FSupportingWmCheck);
  // The check window names itself while its manager lives; a stale one is gone or mute (a
  // BadWindow, which the backend's error handler passes over).
  return check != None && WindowProperty(FDisplay, check, FSupportingWmCheck) == check;
}

bool TX11Desktop::Refresh() {
  bool now = LookUpWindowManager();
  bool changed = now != FHasWindowManager;
  FHasWindowManager = now;
  return changed;
}

TX11Desktop::TChange TX11Desktop::HandleEvent(const XEvent& event) {
  if (event.type != PropertyNotify || event.xproperty.window != FRoot) return TChange::Nothing;
  // A changed check property means a manager started or quit; only an actual change in the answer
  // is reported.
  if (event.xproperty.atom == FSupportingWmCheck)
    return Refresh() ? TChange::WindowManager : TChange::Nothing;
  if (event.xproperty.atom == FActiveWindow) return TChange::ActiveWindow;
  return TChange::Nothing;
}

std::optional<unsigned long> TX11Desktop::KeyboardFocus() const {
  ::Window focus = None;
  int revertTo = 0;
  XGetInputFocus(FDisplay, &focus, &revertTo);
  // PointerRoot names no window, so focus that follows the pointer is reported as unknown.
  if (focus == PointerRoot) return std::nullopt;
  return focus;
}

void TX11Desktop::BeginMoveResize(unsigned long window, int rootX, int rootY, uint8_t edges,
                                  unsigned button) {
  // The grab taken with the button press is released first, because the manager cannot take the
  // pointer while this client holds it.
  XUngrabPointer(FDisplay, CurrentTime);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = FMoveResize;
  message.xclient.format = 32;
  message.xclient.data.l[0] = rootX;
  message.xclient.data.l[1] = rootY;
  message.xclient.data.l[2] = Direction(edges);
  message.xclient.data.l[3] = long(button);
  message.xclient.data.l[4] = SourceApplication;
  XSendEvent(FDisplay, FRoot, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
  // The manager now holds the pointer, and the release of this press goes to it: tell our own
  // event handling that the button is up, or it takes the next press for a repeat and drops it
  // (the first click after moving the window would be lost).
  XEvent release{};
  release.xbutton.type = ButtonRelease;
  release.xbutton.display = FDisplay;
  release.xbutton.window = window;
  release.xbutton.root = FRoot;
  release.xbutton.time = CurrentTime;
  ::Window child = None;
  XTranslateCoordinates(FDisplay, FRoot, window, rootX, rootY, &release.xbutton.x,
                        &release.xbutton.y, &child);
  release.xbutton.x_root = rootX;
  release.xbutton.y_root = rootY;
  // The state carries the released button's own mask bit, as a real release does: Button1Mask
  // shifted by button - Button1, so Button3 gives Button3Mask.
  release.xbutton.state = Button1Mask << (button - Button1);
  release.xbutton.button = button;
  release.xbutton.same_screen = True;
  XSendEvent(FDisplay, window, False, ButtonReleaseMask, &release);
  XFlush(FDisplay);
}

void TX11Desktop::TakeFocus(unsigned long window) {
  XSetInputFocus(FDisplay, window, RevertToParent, CurrentTime);
  XFlush(FDisplay);
}

int TX11Desktop::CornerInset(int y, double radius) {
  // Rows at or below the radius are full width.
  if (y >= radius) return 0;
  // The first pixel whose centre lies inside the quarter circle about (radius, radius).
  double dy = radius - (y + 0.5);
  double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
  // With radius 4, row 0 has dy 3.5 and half about 1.94, so the inset is ceil(1.56) = 2.
  return int(std::ceil(radius - half - 0.5));
}

void TX11Desktop::ShapeRoundedTop(unsigned long window, int width, int height, double radius) {
  if (!FCanShape || width <= 0 || height <= 0) return;
  std::vector<XRectangle> rects;
  // The corner rows cannot outnumber the window's rows. Each gets a one-pixel strip inset on both
  // sides, with the inset capped at half the width so the strip width stays non-negative.
  int corner = std::min(int(std::ceil(radius)), height);
  for (int y = 0; y < corner; ++y) {
    int inset = std::min(CornerInset(y, radius), width / 2);
    rects.push_back(XRectangle{short(inset), short(y), (unsigned short)(width - 2 * inset), 1});
  }
  // Below the corners, one rectangle covers the rest of the window.
  if (height > corner)
    rects.push_back(
        XRectangle{0, short(corner), (unsigned short)width, (unsigned short)(height - corner)});
  // ShapeSet replaces any earlier bounding shape, so calling this again after a resize reshapes
  // the whole window.
  XShapeCombineRectangles(FDisplay, window, ShapeBounding, 0, 0, rects.data(), int(rects.size()),
                          ShapeSet, Unsorted);
  XFlush(FDisplay);
}

} // namespace Native
