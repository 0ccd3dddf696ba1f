/*
 * Starts a private Xvfb as a child process, learns its display number through -displayfd, and
 * connects with Xlib; it can then merge X resources with xrdb. Over that one connection it reads
 * screen pixels and finds viewable windows by title. Start must succeed before Grab, Pixel, Width,
 * Height or FindWindow give anything; without a connection they answer empty, zero or nothing.
 * Stop, also run by the destructor and at the top of Start, closes the connection before stopping
 * the server. The error handler set here is process-wide.
 */
#include "tests/e2e/support/XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace E2e {

using namespace std::chrono_literals;

namespace {

// The tests walk the window tree while a manager creates and destroys its frames: a window gone
// between listing and asking is a race to pass over, not a reason to end the test run, which is
// what Xlib's default handler would do. Other errors are reported.
int PassOverVanishedWindows(Display* display, XErrorEvent* error) {
  // Returning from the handler instead of exiting lets the failing call's caller go on; these two
  // codes are dropped silently.
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d)\n", text, int(error->request_code));
  return 0;
}

// The window's title: the UTF-8 _NET_WM_NAME when set, else WM_NAME.
std::string WindowTitle(Display* display, Window window) {
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  // The length is counted in 32-bit units, so up to 4096 bytes are read; with 8-bit UTF8_STRING
  // data, count is the byte length.
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    // An empty _NET_WM_NAME falls through to WM_NAME.
    if (!title.empty()) return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

} // namespace

TXServer::~TXServer() {
  Stop();
}

bool TXServer::Available() {
  return !FindProgram("Xvfb").empty();
}

bool TXServer::Start(const TXServerOptions& options) {
  Stop();
  const std::string xvfb = FindProgram("Xvfb");
  if (xvfb.empty()) {
    FError = "Xvfb is not installed (tools/install-deps installs it)";
    return false;
  }
  // The server writes the display number it chose to this pipe once it accepts connections.
  int fds[2];
  // O_CLOEXEC keeps both ends out of other children; only the write end has the flag cleared next,
  // so Xvfb alone inherits it.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    FError = "cannot make a pipe";
    return false;
  }
  fcntl(fds[1], F_SETFD, 0); // the write end goes to the server
  const std::string screen =
      std::to_string(options.Width) + "x" + std::to_string(options.Height) + "x24";
  const bool started = FServer.Start(xvfb, {"-displayfd", std::to_string(fds[1]), "-screen", "0",
                                            screen, "-nolisten", "tcp", "-noreset"});
  // With the parent's copy of the write end closed, a server that dies makes read return 0 and
  // ends the wait.
  close(fds[1]);
  std::string number;
  if (started) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    // Reads until a newline ends the number, for at most 20 seconds; poll waits 100 ms at a time
    // so the deadline is checked. For example, "7\n" from Xvfb gives the name ":7".
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char chunk[32];
      const ssize_t n = read(fds[0], chunk, sizeof chunk);
      if (n <= 0) break;
      number.append(chunk, size_t(n));
    }
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    FError = "Xvfb did not come up";
    FServer.Stop();
    return false;
  }
  FName = ":" + number.substr(0, number.find('\n'));
  XSetErrorHandler(PassOverVanishedWindows);
  FDisplay = XOpenDisplay(FName.c_str());
  if (!FDisplay) {
    FError = "cannot connect to Xvfb on " + FName;
    FServer.Stop();
    return false;
  }
  if (!options.Resources.empty()) {
    // mkstemp rewrites the XXXXXX in place, so the template must be a writable array.
    char path[] = "/tmp/kivra-e2e-xrdb-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || write(fd, options.Resources.data(), options.Resources.size()) < 0) {
      FError = "cannot write the X resources";
      return false;
    }
    close(fd);
    TProcess xrdb;
    const std::string program = FindProgram("xrdb");
    const bool ran =
        !program.empty() && xrdb.Start(program, {"-display", FName, "-nocpp", "-merge", path});
    const std::optional<int> code = ran ? xrdb.WaitExit(10s) : std::nullopt;
    unlink(path);
    // code is empty when xrdb is missing, fails to start or does not exit within ten seconds; each
    // of these, and a nonzero exit, fails Start.
    if (code != 0) {
      FError = "xrdb could not load the resources (x11-xserver-utils)";
      return false;
    }
  }
  return true;
}

void TXServer::Stop() {
  if (FDisplay) XCloseDisplay(FDisplay);
  FDisplay = nullptr;
  FServer.Stop();
}

TScreenImage TXServer::Grab(int x, int y, int width, int height) const {
  if (!FDisplay) return {};
  const int screenW = DisplayWidth(FDisplay, DefaultScreen(FDisplay));
  const int screenH = DisplayHeight(FDisplay, DefaultScreen(FDisplay));
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  // Clipping example: a request for (-5, 10) sized 20 x 20 gives x0 = 0 and x1 = 15, so the image
  // is 15 wide and its X() is 0, not -5.
  const int x1 = std::min(screenW, x + width), y1 = std::min(screenH, y + height);
  if (x1 <= x0 || y1 <= y0) return {};
  XImage* image = XGetImage(FDisplay, DefaultRootWindow(FDisplay), x0, y0, unsigned(x1 - x0),
                            unsigned(y1 - y0), AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<uint32_t> pixels(size_t(x1 - x0) * size_t(y1 - y0));
  for (int row = 0; row < y1 - y0; ++row)
    for (int col = 0; col < x1 - x0; ++col)
      pixels[size_t(row) * size_t(x1 - x0) + size_t(col)] =
          uint32_t(XGetPixel(image, col, row)) & 0xFFFFFF;
  XDestroyImage(image);
  return TScreenImage(x0, y0, x1 - x0, y1 - y0, std::move(pixels));
}

uint32_t TXServer::Pixel(int x, int y) const {
  // Off the screen Grab returns an empty image, and At on it gives 0.
  return Grab(x, y, 1, 1).At(0, 0);
}

int TXServer::Width() const { return FDisplay ? DisplayWidth(FDisplay, DefaultScreen(FDisplay)) : 0; }

int TXServer::Height() const { return FDisplay ? DisplayHeight(FDisplay, DefaultScreen(FDisplay)) : 0; }

namespace {

// The viewable window among Candidates (topmost first) titled Title, looking one level down into
// each as well, where a window manager keeps the window inside a frame of its own.
Window FindTitled(Display* display, Window parentWindow, const std::string& title, int depth) {
  Window rootReturn, parent;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parentWindow, &rootReturn, &parent, &children, &count)) return None;
  Window found = None;
  // Topmost first: the last child is on top.
  for (unsigned i = count; i-- > 0 && found == None;) {
    XWindowAttributes attributes;
    // A window that is not viewable is skipped together with everything inside it.
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    if (WindowTitle(display, children[i]) == title)
      found = children[i];
    else if (depth > 0)
      found = FindTitled(display, children[i], title, depth - 1);
  }
  if (children) XFree(children);
  return found;
}

} // namespace

std::optional<TWindowGeometry> TXServer::FindWindow(const std::string& title) const {
  if (!FDisplay) return std::nullopt;
  const Window root = DefaultRootWindow(FDisplay);
  // Depth 1 searches the root's children and one level inside each, where a manager's frame holds
  // the client window.
  const Window window = FindTitled(FDisplay, root, title, 1);
  XWindowAttributes attributes;
  if (window == None || !XGetWindowAttributes(FDisplay, window, &attributes)) return std::nullopt;
  int x = 0, y = 0;
  Window child;
  // The window's own origin is translated to root coordinates, so for a framed window the position
  // is that of the client area, not of the frame.
  XTranslateCoordinates(FDisplay, window, root, 0, 0, &x, &y, &child);
  return TWindowGeometry{window, x, y, attributes.width, attributes.height};
}

} // namespace E2e
