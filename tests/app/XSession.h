#pragma once
// A private X server for tests that run the real program: Xvfb on a free display number, its
// resources set as a desktop would (xrdb), programs started on it with an environment of the
// test's choosing, and the screen read back. Every process started here is stopped by its own
// id when its owner goes.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <time.h>
#include <sys/types.h>

namespace KivraTest {

// A child process of the test, with its stderr collected.
class TChildProcess {
public:
  TChildProcess() = default;
  ~TChildProcess() { Stop(); }
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // Starts argv[0] with the test's environment, less the program's own settings (KIVRA_*,
  // GDK_SCALE, DISPLAY), plus Env. Stdout goes nowhere; stderr is collected.
  bool Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);
  bool Running();
  void Stop();
  // Waits until the process ends; its exit code, or nullopt on timeout.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout);
  // Everything the process wrote to stderr so far.
  const std::string& Stderr();

private:
  pid_t FPid = -1;
  int FErr = -1;
  std::string FStderr;
};

struct TRgb {
  int R = 0, G = 0, B = 0;
};

class TXSession {
public:
  // Starts Xvfb with a screen of Width x Height on a display number it picks itself. Installed()
  // is false without Xvfb; Ready() is false when it did not come up (Why() tells).
  TXSession(int width, int height);
  ~TXSession();
  TXSession(const TXSession&) = delete;
  TXSession& operator=(const TXSession&) = delete;

  bool Installed() const { return FInstalled; }
  bool Ready() const { return FDisplay != nullptr; }
  const std::string& Why() const { return FWhy; }
  const std::string& Name() const { return FName; }

  // Merges resource lines ("Xft.dpi: 144") into the server's resources, as a desktop does at
  // login; the next program that starts reads them.
  bool MergeResources(const std::string& lines);

  // The viewable top-level window with this title: its id, screen position and size in pixels.
  struct TWindow {
    unsigned long Id = 0; // the X window
    int X = 0, Y = 0, Width = 0, Height = 0;
  };
  std::optional<TWindow> FindWindow(const std::string& title);
  // Polls until such a window shows, up to the timeout.
  std::optional<TWindow> WaitWindow(const std::string& title, std::chrono::milliseconds timeout);

  // The screen's pixel at (x, y).
  TRgb Pixel(int x, int y);
  // A row or column of screen pixels, read in one request.
  std::vector<TRgb> Row(int x0, int x1, int y);
  std::vector<TRgb> Column(int x, int y0, int y1);

  // A left click at a screen point, through xdotool.
  void Click(int x, int y);

private:
  std::vector<TRgb> Area(int x, int y, int w, int h);

  std::string FName;
  std::string FWhy;
  bool FInstalled = false;
  TChildProcess FServer;
  void* FDisplay = nullptr; // the X connection (Xlib stays out of the header: its macros clash)
};

// Polls Condition every 20 ms until it holds or the timeout passes; answers the last result.
template <class F> bool WaitFor(std::chrono::milliseconds timeout, F condition) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    struct timespec pause {0, 20'000'000};
    nanosleep(&pause, nullptr);
  }
}

} // namespace KivraTest
