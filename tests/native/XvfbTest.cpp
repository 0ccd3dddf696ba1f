// The SDL2 backend on a real X server: the test starts its own Xvfb, runs the probe program
// (WindowProbe.cpp) on it and drives it with xdotool as a person would: the window shows its
// frame, a drag on the title bar moves it, a click on the close button closes it.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    std::string candidate =
        dirs.substr(start, end == std::string::npos ? end : end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// A child process that the test started and stops again by its own id.
struct TChild {
  pid_t Pid = -1;
  int Out = -1; // its stdout, when piped
  std::string Buffer;

  ~TChild() { Stop(); }
  void Stop() {
    if (Pid > 0) {
      kill(Pid, SIGTERM);
      waitpid(Pid, nullptr, 0);
      Pid = -1;
    }
    if (Out >= 0) close(Out);
    Out = -1;
  }
  // Waits for the child to end; answers its exit status, or -1 on timeout.
  int WaitExit(std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(Pid, &status, WNOHANG) == Pid) {
        Pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }
  // Reads stdout until a line equal to `line` arrives; answers false on timeout or end.
  bool WaitLine(const std::string& line, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
      size_t nl;
      while ((nl = Buffer.find('\n')) != std::string::npos) {
        std::string got = Buffer.substr(0, nl);
        Buffer.erase(0, nl + 1);
        if (got == line) return true;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{Out, POLLIN, 0};
      if (poll(&p, 1, int(left.count())) <= 0) return false;
      char chunk[256];
      ssize_t n = read(Out, chunk, sizeof chunk);
      if (n <= 0) return false;
      Buffer.append(chunk, size_t(n));
    }
  }
};

bool Spawn(TChild& child, std::vector<std::string> args, bool pipeOut) {
  std::vector<char*> argv;
  for (auto& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int fds[2] = {-1, -1};
  if (pipeOut) {
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  int rc = posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeOut) {
    close(fds[1]);
    child.Out = fds[0];
  }
  return rc == 0;
}

// Runs xdotool with the arguments; answers its stdout.
std::string XDoTool(const std::string& args) {
  std::string out;
  FILE* p = popen(("xdotool " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return out;
  char buf[256];
  while (fgets(buf, sizeof buf, p))
    out += buf;
  pclose(p);
  return out;
}

// The root window's pixel at (x, y) as 0xRRGGBB.
uint32_t ScreenPixel(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  uint32_t pixel = uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

bool IsTitleGrey(uint32_t p) {
  int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return r == g && g == b && r >= 0xD0 && r < 0xFF;
}

// Polls until the pixel at (x, y) is title-bar grey.
bool WaitForTitle(Display* display, int x, int y) {
  for (int i = 0; i < 100; ++i) {
    if (IsTitleGrey(ScreenPixel(display, x, y))) return true;
    std::this_thread::sleep_for(30ms);
  }
  return false;
}

} // namespace

TEST(XvfbTest, SdlWindowShowsItsFrameMovesByTheTitleBarAndClosesByItsButton) {
  std::string xvfb = FindProgram("Xvfb");
  if (xvfb.empty())
    GTEST_SKIP() << "Xvfb is not installed, so no X server can be started for "
                    "the real-window test (install the xvfb package)";
  ASSERT_FALSE(FindProgram("xdotool").empty()) << "xdotool is missing (tools/install-deps)";

  int number = 91;
  while (number < 200 && (Exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                          Exists("/tmp/.X" + std::to_string(number) + "-lock")))
    ++number;
  std::string name = ":" + std::to_string(number);
  TChild server;
  ASSERT_TRUE(
      Spawn(server, {xvfb, name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, false));
  Display* display = nullptr;
  for (int i = 0; i < 200 && !display; ++i) {
    std::this_thread::sleep_for(25ms);
    display = XOpenDisplay(name.c_str());
  }
  ASSERT_NE(display, nullptr) << "Xvfb did not come up on " << name;
  setenv("DISPLAY", name.c_str(), 1);
  unsetenv("GDK_SCALE");
  unsetenv("KIVRA_SCALE");
  unsetenv("KIVRA_BACKEND");

  TChild probe;
  ASSERT_TRUE(Spawn(probe, {NATIVE_WINDOW_PROBE}, true));
  ASSERT_TRUE(probe.WaitLine("ready scale 1", 10s));

  // The frame: the title bar's grey at the top of the window at (100, 100).
  EXPECT_TRUE(WaitForTitle(display, 300, 103));
  std::string id = XDoTool("search --sync --onlyvisible --name Probe");
  ASSERT_FALSE(id.empty());
  id = id.substr(0, id.find('\n'));

  // Drag the title bar by (50, 60).
  XDoTool("mousemove 300 110 sleep 0.2 mousedown 1 sleep 0.2 mousemove 320 140 sleep 0.2 "
          "mousemove 350 170 sleep 0.2 mouseup 1");
  ASSERT_TRUE(probe.WaitLine("moved 150 160", 5s));
  bool placed = false;
  for (int i = 0; i < 100 && !placed; ++i) {
    placed = XDoTool("getwindowgeometry " + id).find("Position: 150,160") != std::string::npos;
    if (!placed) std::this_thread::sleep_for(30ms);
  }
  EXPECT_TRUE(placed) << XDoTool("getwindowgeometry " + id);
  EXPECT_TRUE(WaitForTitle(display, 300, 163));

  // The close button sits 14 right of and 11 below the window's corner.
  XDoTool("mousemove 164 171 sleep 0.2 click 1");
  EXPECT_TRUE(probe.WaitLine("closed", 5s));
  EXPECT_EQ(probe.WaitExit(5s), 0);
  XCloseDisplay(display);
}
