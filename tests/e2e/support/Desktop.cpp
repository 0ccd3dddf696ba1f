/*
 * Inspects and drives the test's X desktop through the server's Xlib connection: it reads the
 * window manager's announcement, the focus, window states, size hints and the clipboard, and it
 * paints the root window. TWindowManagerProcess starts the window manager as a child process. It
 * reports success only once the manager has both announced itself and framed a probe window.
 * TOtherWindow creates a second client's window and moves the keyboard focus to it, directly when
 * no manager runs and through the input helper's windowactivate command otherwise.
 */
#include "tests/e2e/support/Desktop.h"

#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XInput.h"
#include "tests/e2e/support/XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <unistd.h>

namespace E2e {

using namespace std::chrono_literals;

namespace {

// Reads one window id from an XA_WINDOW property. Answers None when the property is missing, has
// another type or is empty. The data is freed on every path, including a type mismatch.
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
  // A window counts as managed only when it is viewable and its parent is no longer the root,
  // which shows that a manager has reparented it into a frame.
  return attributes.map_state == IsViewable && parent != root;
}

// openbox names itself on the root window before it has finished starting, and a window mapped
// in between may never be managed: it waits, unmapped, for a manager that dropped its request.
// A throwaway window, mapped again until the manager frames it, shows that it has started.
bool ManagesWindows(const TXServer& server) {
  Display* display = server.Connection();
  Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
  bool managed = false;
  // Tries up to ten unmap/map cycles of 2 s each, so about 20 s in all. Each remap sends a fresh
  // map request in case the manager dropped the earlier one.
  for (int attempt = 0; attempt < 10 && !managed; ++attempt) {
    XUnmapWindow(display, probe);
    XMapWindow(display, probe);
    XSync(display, False);
    managed = WaitUntil([&] { return Managed(display, probe); }, 2s);
  }
  // The probe is destroyed on success and on failure alike, and the sync makes sure the server has
  // removed it before this returns.
  XDestroyWindow(display, probe);
  XSync(display, False);
  return managed;
}

} // namespace

// Only checks for an executable on PATH; nothing is started.
bool TWindowManagerProcess::Available() { return !FindProgram("openbox").empty(); }

TWindowManagerProcess::~TWindowManagerProcess() {
  Stop();
  if (!FLog.empty()) unlink(FLog.c_str());
}

bool TWindowManagerProcess::Start(const TXServer& server) {
  const std::string program = FindProgram("openbox");
  if (program.empty()) {
    FError = "openbox is not installed (tools/install-deps installs it)";
    return false;
  }
  TProcessOptions options;
  options.SetEnv["DISPLAY"] = server.Name();
  // A home of its own would only be written to; the system's configuration is the default one.
  options.UnsetEnv = {"XDG_CONFIG_HOME", "DESKTOP_SESSION"};
  const char* tmp = std::getenv("TMPDIR");
  // The display name, without its first character, is part of the log name, so managers on
  // different servers of one test process keep separate logs.
  FLog = std::string(tmp && *tmp ? tmp : "/tmp") + "/kivra-e2e-openbox-" +
         std::to_string(getpid()) + "-" + server.Name().substr(1) + ".log";
  options.OutputFile = FLog;
  // On a loaded machine openbox can take many seconds to read its theme and take the screen;
  // one that died on the way (it lost a race for the screen, say) gets one more try.
  constexpr int Attempts = 2;
  for (int attempt = 1; attempt <= Attempts; ++attempt) {
    const std::string which = " (attempt " + std::to_string(attempt) + " of " +
                              std::to_string(Attempts) + " on " + server.Name() + ")";
    if (!FProcess.Start(program, {"--sm-disable"}, options)) {
      FError = "cannot start " + program + which;
      return false;
    }
    // Polls every 50 ms for up to 30 s and also stops when the child exits. The result is ignored
    // because both conditions are checked again below.
    WaitUntil([&] { return WindowManagerRuns(server) || !FProcess.Running(); }, 30s, 50ms);
    // Both conditions must hold: an announcement left behind by a process that has since died does
    // not count.
    if (WindowManagerRuns(server) && FProcess.Running()) {
      if (ManagesWindows(server)) return true;
      FError = "openbox set _NET_SUPPORTING_WM_CHECK but did not frame a window within 20 s" +
               which + "; it said:\n" + FProcess.Output();
      FProcess.Stop();
      return false;
    }
    if (FProcess.Running()) {
      // Alive but silent: another try would only meet the same state.
      FError = "openbox runs but did not set _NET_SUPPORTING_WM_CHECK within 30 s" + which +
               "; it said:\n" + FProcess.Output();
      FProcess.Stop();
      return false;
    }
    // A child that has exited is reaped with a zero wait, and -1 stands in when no exit code is
    // available. The message is kept and the loop tries again; after the last attempt it is what
    // Error() reports.
    FError = "openbox exited with code " + std::to_string(FProcess.WaitExit(0ms).value_or(-1)) +
             " before it set _NET_SUPPORTING_WM_CHECK" + which + "; it said:\n" + FProcess.Output();
  }
  return false;
}

bool WindowManagerRuns(const TXServer& server) {
  Display* display = server.Connection();
  Window check = WindowProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
  // The check window must name itself in the same property. A root property that points at a
  // destroyed or unrelated window fails this test.
  return check != None && WindowProperty(display, check, "_NET_SUPPORTING_WM_CHECK") == check;
}

unsigned long FocusedWindow(const TXServer& server) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(server.Connection(), &focus, &revert);
  // PointerRoot and the root window both count as no focus and map to 0.
  if (focus == PointerRoot || focus == DefaultRootWindow(server.Connection())) return 0;
  return focus;
}

void SetDesktopColor(const TXServer& server, uint32_t rgb) {
  Display* display = server.Connection();
  Window root = DefaultRootWindow(display);
  XSetWindowBackground(display, root, rgb); // the 24-bit TrueColor visual of Xvfb
  // Clearing repaints the root with its new background, and the sync makes the change reach the
  // server before any later pixel grab.
  XClearWindow(display, root);
  XSync(display, False);
}

bool HasWindowState(const TXServer& server, unsigned long window, const std::string& state) {
  Display* display = server.Connection();
  const Atom wanted = XInternAtom(display, state.c_str(), False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  // Reads at most 64 atoms of _NET_WM_STATE. A window that lacks the property, or holds it with
  // another type or format, reports false.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64,
                         False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      type == XA_ATOM && format == 32)
    for (unsigned long i = 0; i < count; ++i)
      found = found || reinterpret_cast<Atom*>(data)[i] == wanted;
  if (data) XFree(data);
  return found;
}

std::optional<std::pair<int, int>> MinimumWindowSize(const TXServer& server, unsigned long window) {
  XSizeHints hints{};
  long supplied = 0;
  // When the hints lack PMinSize the answer is nothing, whatever the min fields hold.
  if (!XGetWMNormalHints(server.Connection(), window, &hints, &supplied) ||
      !(hints.flags & PMinSize))
    return std::nullopt;
  return std::pair{hints.min_width, hints.min_height};
}

std::optional<std::string> ClipboardText(const TXServer& server) {
  Display* display = server.Connection();
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  // With no owner there is no one to ask, so this returns at once without creating a window.
  if (XGetSelectionOwner(display, clipboard) == None) return std::nullopt;
  // The owner answers by setting a property on a window of ours.
  const Window requestor =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom property = XInternAtom(display, "KIVRA_E2E_PASTE", False);
  // The owner converts the selection to UTF-8, writes it to the property on requestor and then
  // sends SelectionNotify.
  XConvertSelection(display, clipboard, utf8, property, requestor, CurrentTime);
  XFlush(display);
  XEvent event;
  // XCheckTypedWindowEvent does not block, so WaitUntil polls the event queue until the notify
  // arrives or 5 s pass.
  bool answered = WaitUntil(
      [&] { return XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event) == True; },
      5s);
  std::optional<std::string> text;
  // A None property in the notify means the owner refused the conversion, which also answers
  // nothing.
  if (answered && event.xselection.property != None) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for up to 1 << 20 four-byte units and deletes the property once it has been read. Only
    // 8-bit data is accepted; count is then the number of bytes.
    if (XGetWindowProperty(display, requestor, property, 0, 1 << 20, True, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8)
      text.emplace(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
  }
  XDestroyWindow(display, requestor);
  XSync(display, False);
  return text;
}

TOtherWindow::TOtherWindow(const TXServer& server, TWindowManager manager)
    : FServer(server), FManager(manager) {
  Display* display = server.Connection();
  const int screen = DefaultScreen(display);
  // A 200 × 160 window placed at width − 220 and height − 180, which leaves 20 pixels to the right
  // and bottom screen edges.
  FWindow = XCreateSimpleWindow(display, DefaultRootWindow(display),
                                DisplayWidth(display, screen) - 220, DisplayHeight(display, screen) - 180,
                                200, 160, 0, 0, 0x336699);
  XStoreName(display, FWindow, "Other client");
  // Selects key presses so the server delivers keyboard events to this window once it has the
  // focus.
  XSelectInput(display, FWindow, KeyPressMask);
  XMapRaised(display, FWindow);
  XSync(display, False);
}

TOtherWindow::~TOtherWindow() {
  // Destroying the window needs the server's connection, so the TXServer referenced by FServer
  // must outlive this object.
  XDestroyWindow(FServer.Connection(), FWindow);
  XSync(FServer.Connection(), False);
}

bool TOtherWindow::TakeFocus(TXInput& input) {
  Display* display = FServer.Connection();
  // A window manager may hold the map request until it has framed the window, so no focus change
  // is attempted before the window is viewable.
  const bool viewable = WaitUntil(
      [&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, FWindow, &attributes) &&
               attributes.map_state == IsViewable;
      },
      5s);
  if (!viewable) return false;
  // Without a manager the focus is set directly. With one, the request goes through the input
  // helper so that the manager handles it as an activation.
  if (FManager == TWindowManager::NoManager) {
    XSetInputFocus(display, FWindow, RevertToParent, CurrentTime);
    XSync(display, False);
  } else if (!input.Run({"windowactivate", std::to_string(FWindow)})) {
    return false;
  }
  // Success is judged by the server's actual focus, not by the request having been sent.
  return WaitUntil([&] { return FocusedWindow(FServer) == FWindow; }, 5s);
}

} // namespace E2e
