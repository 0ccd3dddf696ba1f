/*
 * Runs the program under test on an X server of its own and turns client-area coordinates into
 * screen pixels, both for reading pixels back and for sending input. Start brings up the server,
 * then the input helper, the optional desktop colour and window manager, then the program with its
 * output sent to a log file, and finally waits for a window with the wanted caption. Every later
 * call goes through ToScreen, which looks the window up again, so a window that has moved is still
 * hit. Input(), MoveTo and Click need the server to have started, because FInput is created only
 * after that.
 */
#include "tests/e2e/support/DemoSession.h"

#include "tests/e2e/support/WaitUntil.h"

#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace E2e {

using namespace std::chrono_literals;

// Stops in the reverse order of starting: the program before the manager, and both before the
// server they connect to. The log is unlinked only after the program has been stopped.
TDemoSession::~TDemoSession() {
  FProgram.Stop();
  FManager.Stop();
  FServer.Stop();
  if (!FLog.empty()) unlink(FLog.c_str());
}

bool TDemoSession::Start(const std::string& program, const TDemoOptions& options) {
  FScale = options.Scale;
  FCaption = options.Caption;
  TXServerOptions server;
  // At scale 1 the server keeps its default options. Otherwise the dpi resource is the rounded
  // value of 96 × scale, so 1.5 gives "Xft.dpi: 144" and 1.25 gives 120.
  if (FScale != 1) {
    server.Width = 2560;
    server.Height = 2048;
    server.Resources = "Xft.dpi: " + std::to_string(int(std::lround(96 * FScale))) + "\n";
  }
  if (!FServer.Start(server)) {
    FError = FServer.Error();
    return false;
  }
  FInput = std::make_unique<TXInput>(FServer);
  if (options.DesktopColor) SetDesktopColor(FServer, *options.DesktopColor);
  if (options.Manager == TWindowManager::Openbox && !FManager.Start(FServer)) {
    FError = "the window manager did not start: " + FManager.Error();
    return false;
  }
  TProcessOptions run;
  run.SetEnv = options.Env;
  // DISPLAY is set after the caller's Env has been copied, so a DISPLAY given there is replaced by
  // this server's name.
  run.SetEnv["DISPLAY"] = FServer.Name();
  // Nothing of the caller's may choose the scale or the backend for the program.
  run.UnsetEnv = {"GDK_SCALE", "KIVRA_SCALE", "KIVRA_BACKEND", "KIVRA_HEADLESS_PNG",
                  "WAYLAND_DISPLAY"};
  const char* tmp = std::getenv("TMPDIR");
  // The log name carries the process id, so sessions in different test processes never share a
  // file.
  FLog =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/kivra-e2e-" + std::to_string(getpid()) + ".log";
  run.OutputFile = FLog;
  if (!FProgram.Start(program, options.Args, run)) {
    FError = "cannot start " + program;
    return false;
  }
  // The wait also ends when the program exits, so a program that crashes fails at once rather than
  // after 20 s.
  const bool shown = WaitUntil(
      [&] {
        if (auto found = FServer.FindWindow(FCaption)) {
          FWindow = *found;
          return true;
        }
        return !FProgram.Running();
      },
      20s);
  // The window is checked again because the wait also answers true when the program exits without
  // showing it.
  if (!shown || !FServer.HasWindow(FCaption)) {
    FError =
        "the window \"" + FCaption + "\" did not appear; the program said:\n" + FProgram.Output();
    return false;
  }
  return true;
}

// When the window cannot be found, the geometry from the last successful lookup is kept, or the
// default one if no lookup has ever succeeded.
const TWindowGeometry& TDemoSession::Window() {
  if (auto found = FServer.FindWindow(FCaption)) FWindow = *found;
  return FWindow;
}

TScreenPoint TDemoSession::ToScreen(float x, float y) {
  const TWindowGeometry& w = Window();
  // The client y is moved down by the title bar before scaling, and both axes are floored. At
  // scale 2, the point (10, 5) becomes (X + 20, Y + 54).
  return {w.X + int(std::floor(x * FScale)), w.Y + int(std::floor((TitleBarHeight + y) * FScale))};
}

TScreenImage TDemoSession::GrabClient(float left, float top, float right, float bottom) {
  const TScreenPoint a = ToScreen(left, top);
  const TScreenPoint b = ToScreen(right, bottom);
  // Width and height are the differences between the two floored corners, which keeps right and
  // bottom exclusive.
  return FServer.Grab(a.X, a.Y, b.X - a.X, b.Y - a.Y);
}

uint32_t TDemoSession::ClientPixel(float x, float y) {
  const TScreenPoint p = ToScreen(x, y);
  return FServer.Pixel(p.X, p.Y);
}

bool TDemoSession::MoveTo(float x, float y) {
  const TScreenPoint p = ToScreen(x, y);
  return FInput->MoveTo(p.X, p.Y);
}

bool TDemoSession::Click(float x, float y, int button) {
  const TScreenPoint p = ToScreen(x, y);
  return FInput->Click(p.X, p.Y, button);
}

} // namespace E2e
