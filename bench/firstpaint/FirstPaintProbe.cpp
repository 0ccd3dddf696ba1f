// Starts a program on the X display in $DISPLAY and measures, from outside, what a person waits
// for and what the program costs:
//
//   first_paint_ms  from the start of the program to the first moment at which at least half of
//                   its first mapped top-level window shows the program's own drawing;
//   peak_rss_kb     the program's peak resident set size over its whole run (its rusage);
//   wakeups_per_s   how often its threads woke up while the window sat idle, measured over
//                   --idle-ms after a pause of --settle-ms that follows the first paint.
//
// Drawing is told from the screen itself: before the start the root window is painted in a key
// colour that no program here draws with, and the window's rectangle is read back from the
// root every millisecond or so. It is read through shared memory where the server offers it:
// sent over the socket, each reading of a window this size kept the single-threaded server
// busy for some 30 ms, during which the program's own requests waited, so the probe delayed
// the very paint it was timing. A pixel counts as drawn when it is neither the
// key colour (a window that is mapped but shows what lay under it) nor black (a window cleared
// to its background pixel). Afterwards the program is asked to quit with SIGTERM (SDL turns it
// into a quit event), and killed if it is still there after two seconds.
//
// Usage: kivra_first_paint [--settle-ms N] [--idle-ms N] [--timeout-ms N] -- PROGRAM [ARG...]
// Prints one line: first_paint_ms=F peak_rss_kb=N wakeups_per_s=F. Exit code 1 on failure.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

constexpr unsigned long KeyColour = 0x13579B;

double MsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

int Fail(const char* message) {
  std::fprintf(stderr, "kivra_first_paint: %s\n", message);
  return 1;
}

// Voluntary and involuntary context switches of every thread of Pid.
long ContextSwitches(pid_t pid) {
  long total = 0;
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* tasks = opendir(dir.c_str());
  if (!tasks) return -1;
  while (dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream status(dir + "/" + entry->d_name + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
  }
  closedir(tasks);
  return total;
}

struct TRect {
  int X = 0, Y = 0, W = 0, H = 0;
};

// A shared-memory segment as large as the screen, into which the server copies what the probe
// reads; none where the server cannot share memory with us.
class TScreenReader {
public:
  explicit TScreenReader(Display* display) : FDisplay(display) {
    int screen = DefaultScreen(display);
    if (!XShmQueryExtension(display)) return;
    size_t bytes = size_t(DisplayWidth(display, screen)) * DisplayHeight(display, screen) * 4;
    FShm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (FShm.shmid < 0) return;
    FShm.shmaddr = static_cast<char*>(shmat(FShm.shmid, nullptr, 0));
    shmctl(FShm.shmid, IPC_RMID, nullptr); // gone once both sides have let go of it
    if (FShm.shmaddr == reinterpret_cast<char*>(-1)) return;
    FShm.readOnly = False;
    // An error of the attachment (a server on another host) arrives at the sync: caught, it
    // leaves the probe on plain reads.
    AttachFailed = false;
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) {
      AttachFailed = true;
      return 0;
    });
    bool sent = XShmAttach(display, &FShm);
    XSync(display, False);
    XSetErrorHandler(previous);
    FAttached = sent && !AttachFailed;
    // One reading of the whole screen before the program starts: the first touch of the
    // segment's pages, on both sides, costs the server and the probe several milliseconds.
    if (FAttached)
      if (XImage* image = Read(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen))) Release(image);
  }
  ~TScreenReader() {
    if (FAttached) XShmDetach(FDisplay, &FShm);
    if (FShm.shmaddr && FShm.shmaddr != reinterpret_cast<char*>(-1)) shmdt(FShm.shmaddr);
  }
  TScreenReader(const TScreenReader&) = delete;
  TScreenReader& operator=(const TScreenReader&) = delete;

  // The root's pixels in X0, Y0, W, H; the caller hands the image back to Release.
  XImage* Read(int x0, int y0, int w, int h) {
    Window root = DefaultRootWindow(FDisplay);
    if (!FAttached) return XGetImage(FDisplay, root, x0, y0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    int screen = DefaultScreen(FDisplay);
    XImage* image = XShmCreateImage(FDisplay, DefaultVisual(FDisplay, screen), unsigned(DefaultDepth(FDisplay, screen)),
                                    ZPixmap, FShm.shmaddr, &FShm, unsigned(w), unsigned(h));
    if (!image) return nullptr;
    if (!XShmGetImage(FDisplay, root, image, x0, y0, AllPlanes)) {
      image->data = nullptr; // the segment's memory is not the image's to free
      XDestroyImage(image);
      return nullptr;
    }
    return image;
  }

  // Frees an image that Read made.
  void Release(XImage* image) {
    if (FAttached) image->data = nullptr;
    XDestroyImage(image);
  }

private:
  static inline bool AttachFailed = false;

  Display* FDisplay;
  XShmSegmentInfo FShm{};
  bool FAttached = false;
};

// The share of the rectangle that shows drawing (see above).
double DrawnShare(Display* display, TScreenReader& reader, const TRect& r) {
  int screenW = DisplayWidth(display, DefaultScreen(display));
  int screenH = DisplayHeight(display, DefaultScreen(display));
  int x0 = std::max(0, r.X), y0 = std::max(0, r.Y);
  int x1 = std::min(screenW, r.X + r.W), y1 = std::min(screenH, r.Y + r.H);
  if (x1 <= x0 || y1 <= y0) return 0;
  XImage* image = reader.Read(x0, y0, x1 - x0, y1 - y0);
  if (!image) return 0;
  long drawn = 0;
  for (int y = 0; y < image->height; ++y) {
    if (image->bits_per_pixel == 32) { // the usual 24-bit server: read the rows straight
      const auto* row = reinterpret_cast<const uint32_t*>(image->data + long(y) * image->bytes_per_line);
      for (int x = 0; x < image->width; ++x) {
        uint32_t p = row[x] & 0xFFFFFF;
        drawn += p != KeyColour && p != 0;
      }
    } else {
      for (int x = 0; x < image->width; ++x) {
        unsigned long p = XGetPixel(image, x, y) & 0xFFFFFF;
        drawn += p != KeyColour && p != 0;
      }
    }
  }
  reader.Release(image);
  return double(drawn) / (double(r.W) * r.H);
}

} // namespace

int main(int argc, char** argv) {
  int settleMs = 500, idleMs = 2000, timeoutMs = 30000;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (i + 1 >= argc) return Fail("an option lacks its value");
    if (std::strcmp(argv[i], "--settle-ms") == 0) settleMs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--idle-ms") == 0) idleMs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--timeout-ms") == 0) timeoutMs = std::atoi(argv[++i]);
    else return Fail("unknown option; usage: kivra_first_paint [--settle-ms N] [--idle-ms N] [--timeout-ms N] -- PROGRAM [ARG...]");
  }
  if (i + 1 >= argc) return Fail("no program given");
  char** program = argv + i + 1;

  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the display in $DISPLAY");
  Window root = DefaultRootWindow(display);
  XSetWindowBackground(display, root, KeyColour);
  XClearWindow(display, root);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);
  auto reader = std::make_unique<TScreenReader>(display);

  TClock::time_point start = TClock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, program[0], nullptr, nullptr, program, environ) != 0) return Fail("cannot start the program");

  std::optional<Window> window;
  std::optional<double> firstPaint;
  int status = 0;
  bool exited = false;
  while (!firstPaint && MsSince(start) < timeoutMs) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !window && event.xmap.event == root) window = event.xmap.window;
    }
    if (window) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, *window, &a) && a.map_state == IsViewable &&
          DrawnShare(display, *reader, TRect{a.x, a.y, a.width, a.height}) >= 0.5)
        firstPaint = MsSince(start);
    }
    if (!firstPaint) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  double wakeups = -1;
  if (firstPaint && !exited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    long before = ContextSwitches(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    long after = ContextSwitches(pid);
    if (before >= 0 && after >= 0) wakeups = double(after - before) * 1000.0 / idleMs;
  }

  rusage usage{};
  if (!exited) {
    kill(pid, SIGTERM);
    TClock::time_point asked = TClock::now();
    while (wait4(pid, &status, WNOHANG, &usage) != pid) {
      if (MsSince(asked) > 2000) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  } else {
    getrusage(RUSAGE_CHILDREN, &usage);
  }
  reader.reset();
  XCloseDisplay(display);

  if (!firstPaint) return Fail(exited ? "the program ended before its first paint" : "no first paint before the time-out");
  std::printf("first_paint_ms=%.1f peak_rss_kb=%ld wakeups_per_s=%.1f\n", *firstPaint, usage.ru_maxrss, wakeups);
  return 0;
}
