#pragma once
// TDemoSession: the demo program running on an X server of its own, as a person would meet it:
// the server (at 1x, or at scale S with "Xft.dpi: 96 x S" loaded before the program starts), the
// program started from its built path, its window found on the screen, real input to it and
// its pixels read back. Points given in the window's client coordinates (logical units, as in
// the window's definition) are turned into screen pixels at the session's scale.

#include "tests/e2e/support/Process.h"
#include "tests/e2e/support/XInput.h"
#include "tests/e2e/support/XServer.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace E2e {

struct TDemoOptions {
  // 1 for a standard screen, 2 for a double-density one, or between (1.25, 1.5, 1.75): the
  // desktop announces 96 x Scale dpi.
  float Scale = 1;
  // Arguments for the program.
  std::vector<std::string> Args;
  // The caption the session waits for.
  std::string Caption = "Default macOS style from Kivra";
  // More environment for the program.
  std::map<std::string, std::string> Env;
};

struct TScreenPoint {
  int X = 0, Y = 0;
};

class TDemoSession {
public:
  // The title bar's height in points above the client area.
  static constexpr float TitleBarHeight = 22;

  TDemoSession() = default;
  // Ends the program, then the server, and removes the program's log.
  ~TDemoSession();
  TDemoSession(const TDemoSession&) = delete;
  TDemoSession& operator=(const TDemoSession&) = delete;

  // Starts the server and Program; answers false with Error() set when either fails or the
  // window does not appear within the deadline.
  bool Start(const std::string& program, const TDemoOptions& options = {});
  const std::string& Error() const { return FError; }

  TXServer& Server() { return FServer; }
  TXInput& Input() { return *FInput; }
  TProcess& Program() { return FProgram; }
  float Scale() const { return FScale; }
  // The window as it is now on the screen (it may have moved); the last known one when it has
  // gone.
  const TWindowGeometry& Window();
  bool WindowShown() { return FServer.HasWindow(FCaption); }

  // A client point (units) as a screen pixel.
  TScreenPoint ToScreen(float x, float y);
  // The client rectangle (units, right and bottom exclusive) as it is on the screen.
  TScreenImage GrabClient(float left, float top, float right, float bottom);
  // One pixel at a client point.
  uint32_t ClientPixel(float x, float y);

  // Input at client points.
  bool MoveTo(float x, float y);
  bool Click(float x, float y, int button = 1);

  // What the program printed so far.
  std::string Output() const { return FProgram.Output(); }

private:
  TXServer FServer;
  std::unique_ptr<TXInput> FInput;
  TProcess FProgram;
  TWindowGeometry FWindow;
  std::string FCaption;
  std::string FError;
  std::string FLog;
  float FScale = 1;
};

} // namespace E2e
