#include "tests/e2e/support/Desktop.h"

#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XInput.h"
#include "tests/e2e/support/XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace E2e {

using namespace std::chrono_literals;

namespace {

Window WindowProperty(Display* display, Window window, const char* name) {
  Atom property = XInternAtom(display, name, False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window result = None;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      type == XA_WINDOW && count == 1)
    result = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return result;
}

// Whether the manager has taken Window in: viewable inside a frame of its own.
bool Managed(Display* display, Window window) {
  XWindowAttributes attributes;
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XGetWindowAttributes(display, window, &attributes) ||
      !XQueryTree(display, window, &root, &parent, &children, &count))
    return false;
  if (children) XFree(children);
  return attributes.map_state == IsViewable && parent != root;
}

// openbox names itself on the root window before it has finished starting, and a window mapped
// in between may never be managed: it waits, unmapped, for a manager that dropped its request.
// A throwaway window, mapped again until the manager frames it, shows that it has started.
bool ManagesWindows(const TXServer& server) {
  Display* display = server.Connection();
  Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
  bool managed = false;
  for (int attempt = 0; attempt < 10 && !managed; ++attempt) {
    XUnmapWindow(display, probe);
    XMapWindow(display, probe);
    XSync(display, False);
    managed = WaitUntil([&] { return Managed(display, probe); }, 2s);
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return managed;
}

} // namespace

bool TWindowManagerProcess::Available() { return !FindProgram("openbox").empty(); }

bool TWindowManagerProcess::Start(const TXServer& server) {
  TProcessOptions options;
  options.SetEnv["DISPLAY"] = server.Name();
  // A home of its own would only be written to; the system's configuration is the default one.
  options.UnsetEnv = {"XDG_CONFIG_HOME", "DESKTOP_SESSION"};
  if (!FProcess.Start(FindProgram("openbox"), {"--sm-disable"}, options)) {
    FError = "cannot start openbox";
    return false;
  }
  if (!WaitUntil([&] { return WindowManagerRuns(server) || !FProcess.Running(); }, 10s) ||
      !FProcess.Running()) {
    FError = "openbox did not come up on " + server.Name();
    return false;
  }
  if (!ManagesWindows(server)) {
    FError = "openbox on " + server.Name() + " does not take windows in";
    return false;
  }
  return true;
}

bool WindowManagerRuns(const TXServer& server) {
  Display* display = server.Connection();
  Window check = WindowProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
  return check != None && WindowProperty(display, check, "_NET_SUPPORTING_WM_CHECK") == check;
}

unsigned long FocusedWindow(const TXServer& server) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(server.Connection(), &focus, &revert);
  if (focus == PointerRoot || focus == DefaultRootWindow(server.Connection())) return 0;
  return focus;
}

void SetDesktopColor(const TXServer& server, uint32_t rgb) {
  Display* display = server.Connection();
  Window root = DefaultRootWindow(display);
  XSetWindowBackground(display, root, rgb); // the 24-bit TrueColor visual of Xvfb
  XClearWindow(display, root);
  XSync(display, False);
}

TOtherWindow::TOtherWindow(const TXServer& server, TWindowManager manager)
    : FServer(server), FManager(manager) {
  Display* display = server.Connection();
  const int screen = DefaultScreen(display);
  FWindow = XCreateSimpleWindow(display, DefaultRootWindow(display),
                                DisplayWidth(display, screen) - 220, DisplayHeight(display, screen) - 180,
                                200, 160, 0, 0, 0x336699);
  XStoreName(display, FWindow, "Other client");
  XSelectInput(display, FWindow, KeyPressMask);
  XMapRaised(display, FWindow);
  XSync(display, False);
}

TOtherWindow::~TOtherWindow() {
  XDestroyWindow(FServer.Connection(), FWindow);
  XSync(FServer.Connection(), False);
}

bool TOtherWindow::TakeFocus(TXInput& input) {
  Display* display = FServer.Connection();
  const bool viewable = WaitUntil(
      [&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, FWindow, &attributes) &&
               attributes.map_state == IsViewable;
      },
      5s);
  if (!viewable) return false;
  if (FManager == TWindowManager::NoManager) {
    XSetInputFocus(display, FWindow, RevertToParent, CurrentTime);
    XSync(display, False);
  } else if (!input.Run({"windowactivate", std::to_string(FWindow)})) {
    return false;
  }
  return WaitUntil([&] { return FocusedWindow(FServer) == FWindow; }, 5s);
}

} // namespace E2e
