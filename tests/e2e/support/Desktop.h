#pragma once
// The desktop around the demo window: a real window manager (openbox from Debian's packages),
// started on the test's own X server before the program and stopped after it, and the small
// things a test asks of the desktop: which window has the keyboard, and another client's
// window that takes the keyboard away.

#include "tests/e2e/support/Process.h"

#include <cstdint>
#include <string>

namespace E2e {

class TXInput;
class TXServer;

enum class TWindowManager { NoManager, Openbox };

class TWindowManagerProcess {
public:
  // Whether openbox is installed.
  static bool Available();
  // Starts openbox on Server (its own configuration from the system's defaults, no session
  // manager) and waits until it has announced itself on the root window
  // (_NET_SUPPORTING_WM_CHECK) and frames a window of the test's; answers false with Error()
  // set otherwise.
  bool Start(const TXServer& server);
  void Stop() { FProcess.Stop(); }
  const std::string& Error() const { return FError; }

private:
  TProcess FProcess;
  std::string FError;
};

// Whether a window manager has announced itself on the server's root window.
bool WindowManagerRuns(const TXServer& server);
// The window that has the keyboard focus (0 for none or the root).
unsigned long FocusedWindow(const TXServer& server);
// Paints the root window (the desktop) in one colour, 0xRRGGBB.
void SetDesktopColor(const TXServer& server, uint32_t rgb);

// A plain window of another client, at the bottom right of the screen.
class TOtherWindow {
public:
  TOtherWindow(const TXServer& server, TWindowManager manager);
  ~TOtherWindow();
  TOtherWindow(const TOtherWindow&) = delete;
  TOtherWindow& operator=(const TOtherWindow&) = delete;

  unsigned long Id() const { return FWindow; }
  // Takes the keyboard focus as that client would (through the manager where one runs) and
  // waits until it has it.
  bool TakeFocus(TXInput& input);

private:
  const TXServer& FServer;
  TWindowManager FManager;
  unsigned long FWindow = 0;
};

} // namespace E2e
