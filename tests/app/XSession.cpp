/*
 * Runs child processes and a private Xvfb server for the tests. TChildProcess spawns with
 * posix_spawn, using a filtered environment, sending stdout to /dev/null and stderr into a
 * non-blocking pipe that is read on demand; exits are polled through WaitFor and waitpid.
 * TXSession starts Xvfb through its own TChildProcess, learns the display number from a pipe, and
 * opens an Xlib connection kept as void*. That connection is then used to find windows and read
 * root-window pixels, while resources and clicks go through the xrdb and xdotool commands. Methods
 * that use the connection need Ready() to be true.
 */
#include "tests/app/XSession.h"

#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The test's own environment, copied into each child's environment.
extern char** environ;

namespace KivraTest {

namespace {

using namespace std::chrono_literals;

// FDisplay is held as void* in the header; this casts it back for Xlib calls.
Display* Dpy(void* display) { return static_cast<Display*>(display); }

// Tries each directory of PATH in turn, using "/usr/bin:/bin" when PATH is unset, and returns the
// first executable found, or an empty string. For example, with PATH "/a:/b" it tries "/a/Xvfb",
// then substr(3) gives "/b/Xvfb", then it stops.
std::string FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // Using <= lets a trailing colon yield an empty last entry, which is tried as "/name".
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    std::string candidate = dirs.substr(start, end == std::string::npos ? end : end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

// The settings that decide how the program runs; a test states the ones it wants.
bool IsProgramSetting(const std::string& entry) {
  for (const char* prefix : {"KIVRA_", "GDK_SCALE=", "DISPLAY=", "WAYLAND_DISPLAY="})
    if (entry.rfind(prefix, 0) == 0) return true;
  return false;
}

} // namespace

// The inherited entries are filtered before Env is appended, so a program setting given in Env is
// the only one of its name in the child's environment.
bool TChildProcess::Start(const std::vector<std::string>& argv,
                          const std::map<std::string, std::string>& env) {
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e)
    if (!IsProgramSetting(*e)) envText.emplace_back(*e);
  for (const auto& [name, value] : env)
    envText.push_back(name + "=" + value);
  std::vector<char*> envp, args;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  // posix_spawn takes non-const char*, so argv is copied. The string vectors keep every pointer
  // valid until the spawn returns.
  std::vector<std::string> argText = argv;
  for (auto& a : argText) args.push_back(a.data());
  args.push_back(nullptr);

  int fds[2];
  if (pipe(fds) != 0) return false;
  // A non-blocking read end lets Stderr return what has arrived without waiting for more.
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, stdout goes to /dev/null, stderr goes to the pipe's write end, and the read end
  // is closed.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // posix_spawn does not search PATH, so argv[0] must be a path to the program; callers pass one,
  // as FindProgram does for Xvfb.
  int rc = posix_spawn(&FPid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end so that reads reach end-of-file once the child's copies close.
  close(fds[1]);
  // FErr is kept even when the spawn failed; Stop closes it.
  FErr = fds[0];
  if (rc != 0) FPid = -1;
  return rc == 0;
}

// Reaps the child if it has exited and forgets its id, so later calls answer false.
bool TChildProcess::Running() {
  if (FPid <= 0) return false;
  int status;
  if (waitpid(FPid, &status, WNOHANG) == FPid) {
    FPid = -1;
    return false;
  }
  return true;
}

// SIGTERM followed by a blocking waitpid: the child has been reaped before the id is cleared. Once
// the pipe is closed, Stderr returns only what was read before.
void TChildProcess::Stop() {
  if (FPid > 0) {
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
    FPid = -1;
  }
  if (FErr >= 0) close(FErr);
  FErr = -1;
}

// A normal exit gives its status, and death by a signal gives 128 + the signal number, e.g.
// SIGTERM (15) gives 143. If Running already reaped the child, FPid is -1 and this waits out the
// whole timeout, then answers nullopt.
std::optional<int> TChildProcess::WaitExit(std::chrono::milliseconds timeout) {
  std::optional<int> code;
  WaitFor(timeout, [&] {
    int status = 0;
    if (FPid > 0 && waitpid(FPid, &status, WNOHANG) == FPid) {
      FPid = -1;
      code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return code.has_value();
  });
  return code;
}

// Reads until read returns 0 at end-of-file or -1 when the non-blocking pipe is empty. Each call
// appends to the earlier text.
const std::string& TChildProcess::Stderr() {
  if (FErr >= 0) {
    char chunk[4096];
    ssize_t n;
    while ((n = read(FErr, chunk, sizeof chunk)) > 0) FStderr.append(chunk, size_t(n));
  }
  return FStderr;
}

// FInstalled is set before Xvfb starts, so every later failure shows as Installed() true, Ready()
// false, with Why() set.
TXSession::TXSession(int width, int height) {
  std::string xvfb = FindProgram("Xvfb");
  if (xvfb.empty()) {
    FWhy = "Xvfb is not installed (tools/install-deps)";
    return;
  }
  FInstalled = true;
  // Xvfb picks a free display number itself and tells it through a pipe: several test runs
  // on one machine cannot take each other's server.
  int fds[2];
  if (pipe(fds) != 0) {
    FWhy = "no pipe for Xvfb";
    return;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // pipe() leaves both ends inheritable, so fds[1] survives the spawn and Xvfb can write its
  // display number there. "-nolisten tcp" keeps the server off the network.
  bool started = FServer.Start({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                "-nolisten", "tcp"},
                               {});
  // Without closing the parent's write end, the read loop below could never see end-of-file.
  close(fds[1]);
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  char c;
  // Collects the display number one byte at a time, up to the newline. Each poll waits at most 10
  // s, and the loop also stops at end-of-file or on a failed start.
  while (started && poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(fds[0]);
  if (number.empty()) {
    FWhy = "Xvfb did not start";
    return;
  }
  FName = ":" + number;
  // XOpenDisplay is retried for up to 10 s, since the server may not accept connections at the
  // moment it prints its number.
  WaitFor(10s, [&] { return (FDisplay = XOpenDisplay(FName.c_str())) != nullptr; });
  // A window that goes away while it is being read answers with an error; Xlib's default
  // handler would end the test for it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  if (!FDisplay) FWhy = "Xvfb did not come up on " + FName;
}

// The connection is closed before the server it talks to is stopped.
TXSession::~TXSession() {
  if (FDisplay) XCloseDisplay(Dpy(FDisplay));
  FServer.Stop();
}

// Runs "xrdb -merge" against this server with the lines on its stdin. The result is true only when
// pclose reports exit status 0.
bool TXSession::MergeResources(const std::string& lines) {
  std::string command = "DISPLAY=" + FName + " xrdb -merge";
  FILE* pipe = popen(command.c_str(), "w");
  if (!pipe) return false;
  std::fputs(lines.c_str(), pipe);
  return pclose(pipe) == 0;
}

// Searches only the root window's direct children and stops at the first viewable one whose name
// equals the title exactly. Its x and y are relative to its parent, the root, so they are screen
// coordinates. A failed XQueryTree answers nullopt.
std::optional<TXSession::TWindow> TXSession::FindWindow(const std::string& title) {
  Display* display = Dpy(FDisplay);
  Window root = DefaultRootWindow(display), parent, *children = nullptr;
  unsigned count = 0;
  std::optional<TWindow> found;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    // XFetchName returns non-zero on success; the name it allocates is freed with XFree whether or
    // not it matched.
    if (XFetchName(display, children[i], &name) && name) {
      if (title == name && XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable)
        found = TWindow{children[i], attributes.x, attributes.y, attributes.width, attributes.height};
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

std::optional<TXSession::TWindow> TXSession::WaitWindow(const std::string& title,
                                                        std::chrono::milliseconds timeout) {
  std::optional<TWindow> window;
  WaitFor(timeout, [&] { return (window = FindWindow(title)).has_value(); });
  return window;
}

// Reads the area in one XGetImage request and returns w × h pixels in row order, splitting each
// value into its low three bytes as red, green and blue. When the request fails, the result is
// empty, and the error handler set in the constructor keeps Xlib from ending the test.
std::vector<TRgb> TXSession::Area(int x, int y, int w, int h) {
  std::vector<TRgb> out;
  Display* display = Dpy(FDisplay);
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(w), unsigned(h),
                            AllPlanes, ZPixmap);
  if (!image) return out;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      unsigned long p = XGetPixel(image, i, j);
      out.push_back(TRgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
    }
  XDestroyImage(image);
  return out;
}

// A failed read answers black, so a WaitFor on a colour simply keeps polling.
TRgb TXSession::Pixel(int x, int y) {
  std::vector<TRgb> p = Area(x, y, 1, 1);
  return p.empty() ? TRgb{} : p[0];
}

// x1 is exclusive: Row(10, 15, y) reads the five pixels 10 to 14.
std::vector<TRgb> TXSession::Row(int x0, int x1, int y) { return Area(x0, y, x1 - x0, 1); }

std::vector<TRgb> TXSession::Column(int x, int y0, int y1) { return Area(x, y0, 1, y1 - y0); }

// The click goes through the shell with all output discarded and the result ignored. A click that
// does not happen only shows when the test's next check fails.
void TXSession::Click(int x, int y) {
  std::string command = "DISPLAY=" + FName + " xdotool mousemove " + std::to_string(x) + " " +
                        std::to_string(y) + " click 1 >/dev/null 2>&1";
  (void)std::system(command.c_str());
}

} // namespace KivraTest
