#pragma once
// The desktop around the demo window: a real window manager (openbox from Debian's packages),
// started on the test's own X server before the program and stopped after it, and the small
// things a test asks of the desktop: which window has the keyboard, and another client's
// window that takes the keyboard away.

#include "tests/e2e/support/Process.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace E2e {

class TXInput;
class TXServer;

enum class TWindowManager { NoManager, Openbox };

class TWindowManagerProcess {
public:
  // Whether openbox is installed.
  static bool Available();
  TWindowManagerProcess() = default;
  // Stops openbox and removes its log.
  ~TWindowManagerProcess();
  TWindowManagerProcess(const TWindowManagerProcess&) = delete;
  TWindowManagerProcess& operator=(const TWindowManagerProcess&) = delete;

  // Starts openbox on Server (its own configuration from the system's defaults, no session
  // manager) and waits up to 30 s until it has announced itself on the root window
  // (_NET_SUPPORTING_WM_CHECK), starting it once more if it died before that, then until it
  // frames a window of the test's. Answers false with Error() set otherwise, naming the step
  // that failed and what openbox said.
  bool Start(const TXServer& server);
  void Stop() { FProcess.Stop(); }
  const std::string& Error() const { return FError; }

private:
  TProcess FProcess;
  std::string FError;
  std::string FLog; // openbox's standard output and error
};

// Whether a window manager has announced itself on the server's root window.
bool WindowManagerRuns(const TXServer& server);
// The window that has the keyboard focus (0 for none or the root).
unsigned long FocusedWindow(const TXServer& server);
// Paints the root window (the desktop) in one colour, 0xRRGGBB.
void SetDesktopColor(const TXServer& server, uint32_t rgb);
// Whether the window manager lists State (e.g. "_NET_WM_STATE_MAXIMIZED_HORZ") in the window's
// _NET_WM_STATE.
bool HasWindowState(const TXServer& server, unsigned long window, const std::string& state);
// The smallest size (width, height in pixels) a window asks a window manager to keep it at,
// from its WM_NORMAL_HINTS; nothing when it asks for none.
std::optional<std::pair<int, int>> MinimumWindowSize(const TXServer& server, unsigned long window);
// The text on the clipboard (the CLIPBOARD selection, asked of its owner as UTF-8, as a paste in
// another program would), or nothing when no one holds it or the owner does not answer.
std::optional<std::string> ClipboardText(const TXServer& server);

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
