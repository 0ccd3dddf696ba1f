#pragma once
// TXServer: an X server of the test's own (Xvfb), started on a display number that the server
// picks itself, so that tests running side by side never meet. It can load X resources (for
// instance "Xft.dpi: 192" for a double-density screen) before any program starts, reads what
// is on the screen, and finds top-level windows by their title.

#include "tests/e2e/support/Process.h"
#include "tests/e2e/support/ScreenImage.h"

#include <optional>
#include <string>

typedef struct _XDisplay Display;

namespace E2e {

struct TXServerOptions {
  int Width = 1280;
  int Height = 1024;
  // Loaded with xrdb before the server is handed out, e.g. "Xft.dpi: 192".
  std::string Resources;
};

struct TWindowGeometry {
  unsigned long Id = 0;
  int X = 0, Y = 0; // the top-left corner on the screen, in pixels
  int Width = 0, Height = 0;
};

class TXServer {
public:
  TXServer() = default;
  ~TXServer();
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;

  // Whether Xvfb can be found at all (a machine without it skips the suite).
  static bool Available();
  // Starts the server and connects to it; answers false with Error() set on failure.
  bool Start(const TXServerOptions& options = {});
  void Stop();
  const std::string& Error() const { return FError; }
  // ":N".
  const std::string& Name() const { return FName; }
  Display* Connection() const { return FDisplay; }

  // What the screen shows in a rectangle of pixels (clipped to the screen).
  TScreenImage Grab(int x, int y, int width, int height) const;
  // One pixel as 0xRRGGBB.
  uint32_t Pixel(int x, int y) const;
  // The visible top-level window whose title is Title, with its place on the screen.
  std::optional<TWindowGeometry> FindWindow(const std::string& title) const;
  // Any visible top-level window with that title.
  bool HasWindow(const std::string& title) const { return FindWindow(title).has_value(); }

private:
  TProcess FServer;
  Display* FDisplay = nullptr;
  std::string FName;
  std::string FError;
};

} // namespace E2e
