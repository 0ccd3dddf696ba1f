// The SDL2 backend on a real X server: the test starts its own Xvfb, runs the probe program
// (WindowProbe.cpp) on it and drives it with xdotool as a person would: the window shows its
// frame, a drag on the title bar moves it, a click on the close button closes it.

#include "tests/e2e/support/Process.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XServer.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Runs xdotool on Display with the words of Args; answers its stdout.
std::string XDoTool(const std::string& display, const std::string& args) {
  std::vector<std::string> words;
  std::istringstream in(args);
  for (std::string word; in >> word;) words.push_back(word);
  Fmx::Test::TToolRunOptions options;
  options.Environment = {"DISPLAY=" + display};
  return Fmx::Test::RunTool(E2e::FindProgram("xdotool"), words, {}, options).Out;
}

// Whether the probe has written Line (a whole line) so far.
bool Said(const E2e::TProcess& probe, const std::string& line) {
  std::istringstream lines(probe.Output());
  for (std::string said; std::getline(lines, said);)
    if (said == line) return true;
  return false;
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
  if (!E2e::TXServer::Available())
    GTEST_SKIP() << "Xvfb is not installed, so no X server can be started for "
                    "the real-window test (install the xvfb package)";
  ASSERT_FALSE(E2e::FindProgram("xdotool").empty()) << "xdotool is missing (tools/install-deps)";

  E2e::TXServer server;
  ASSERT_TRUE(server.Start()) << server.Error();
  Display* display = server.Connection();
  const std::string name = server.Name();

  E2e::TProcess probe;
  E2e::TProcessOptions options;
  options.SetEnv = {{"DISPLAY", name}};
  options.UnsetEnv = {"GDK_SCALE", "KIVRA_SCALE", "KIVRA_BACKEND"};
  options.OutputFile = ::testing::TempDir() + "native-window-probe-" + std::to_string(::getpid()) + ".log";
  ASSERT_TRUE(probe.Start(NATIVE_WINDOW_PROBE, {}, options));
  ASSERT_TRUE(E2e::WaitUntil([&] { return Said(probe, "ready scale 1"); }, 10s));

  // The window came up with its picture: the title bar was on the screen when Show returned,
  // before the mapping's events had been handled.
  std::string shown = probe.Output().substr(0, probe.Output().find('\n'));
  ASSERT_EQ(shown.rfind("shown title ", 0), 0u) << probe.Output();
  EXPECT_TRUE(IsTitleGrey(uint32_t(std::stoul(shown.substr(12), nullptr, 16)))) << shown;

  // The frame: the title bar's grey at the top of the window at (100, 100).
  EXPECT_TRUE(WaitForTitle(display, 300, 103));
  std::string id = XDoTool(name, "search --sync --onlyvisible --name Probe");
  ASSERT_FALSE(id.empty());
  id = id.substr(0, id.find('\n'));

  // Drag the title bar by (50, 60).
  XDoTool(name, "mousemove 300 110 sleep 0.2 mousedown 1 sleep 0.2 mousemove 320 140 sleep 0.2 "
          "mousemove 350 170 sleep 0.2 mouseup 1");
  ASSERT_TRUE(E2e::WaitUntil([&] { return Said(probe, "moved 150 160"); }, 5s));
  bool placed = false;
  for (int i = 0; i < 100 && !placed; ++i) {
    placed = XDoTool(name, "getwindowgeometry " + id).find("Position: 150,160") != std::string::npos;
    if (!placed) std::this_thread::sleep_for(30ms);
  }
  EXPECT_TRUE(placed) << XDoTool(name, "getwindowgeometry " + id);
  EXPECT_TRUE(WaitForTitle(display, 300, 163));

  // The close button sits 14 right of and 11 below the window's corner.
  XDoTool(name, "mousemove 164 171 sleep 0.2 click 1");
  EXPECT_TRUE(E2e::WaitUntil([&] { return Said(probe, "closed"); }, 5s));
  EXPECT_EQ(probe.WaitExit(5s), 0);
  std::remove(options.OutputFile.c_str());
}
