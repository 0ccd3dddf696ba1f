// A one-window program for the Xvfb test: opens a titled SDL window at (100, 100), reports on
// stdout what the screen shows of its title bar the moment Show returns (through a connection
// of its own, before any event is handled), when it is ready, when it moves and when it
// closes, and exits 0 once closed.

#include "platform/native/SdlBackend.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

using namespace Native;

namespace {

class TProbeDelegate : public TWindowDelegate {
public:
  TProbeDelegate(TBackend& backend, TNativeWindow& window) : FBackend(backend), FWindow(window) {}
  void Moved() override {
    std::printf("moved %g %g\n", FWindow.Frame().Origin.X, FWindow.Frame().Origin.Y);
    std::fflush(stdout);
  }
  void Closed() override {
    std::printf("closed\n");
    std::fflush(stdout);
    Closing = true;
    FBackend.Terminate();
  }
  bool Closing = false;

private:
  TBackend& FBackend;
  TNativeWindow& FWindow;
};

} // namespace

int main() {
  TSdlBackend backend;
  TWindowParams params;
  params.Frame = MakeRect(100, 100, 400, 300);
  params.Caption = "Probe";
  TNativeWindow* window = backend.CreateWindow(params);
  TProbeDelegate delegate(backend, *window);
  window->SetDelegate(&delegate);
  window->Show();
  if (Display* display = XOpenDisplay(nullptr)) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), 300, 103, 1, 1, AllPlanes, ZPixmap);
    std::printf("shown title %06lx\n", image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0ul);
    if (image) XDestroyImage(image);
    XCloseDisplay(display);
  }
  backend.DisplayAll();
  std::printf("ready scale %g\n", backend.DisplayScale());
  std::fflush(stdout);
  backend.Run();
  return delegate.Closing ? 0 : 1;
}
