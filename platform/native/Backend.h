#pragma once

// The platform under the native windows. A backend owns every native window, keeps their
// stacking order, activation, pointer capture and popups, routes input to them, runs timers and
// posted tasks, and presents what the windows draw. Two backends share this behaviour and
// differ only in where pixels and events come from: TOffscreenBackend (an image for a screen,
// events injected by code) and TSdlBackend (one borderless SDL window per native window).
//
// Everything runs on the main thread. Input enters through the Dispatch* operations in screen
// points; a backend turns its platform's events into those calls.

#include "platform/native/NativeWindow.h"
#include "platform/native/TimerQueue.h"

#include <cairo.h>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Native {

enum class TBackendKind : uint8_t { Offscreen, Sdl };

class TBackend {
public:
  virtual ~TBackend();
  TBackend(const TBackend&) = delete;
  TBackend& operator=(const TBackend&) = delete;

  virtual TBackendKind Kind() const = 0;
  // Pixels per point on this display, from 1 to 4, fractions included (DisplayScale.h).
  virtual float DisplayScale() const = 0;
  // The usable screen in points.
  virtual NSRect ScreenBounds() const = 0;
  // Milliseconds on the backend's clock, which drives the timers.
  virtual uint64_t NowMs() const = 0;
  virtual std::string ClipboardText() const { return FClipboard; }
  virtual void SetClipboardText(const std::string& text) { FClipboard = text; }
  // Whether the clipboard holds any text (asked before a menu offers to paste).
  virtual bool HasClipboardText() const { return !ClipboardText().empty(); }
  // The pointer's shape; windows set it as the pointer crosses edges and client areas.
  virtual void SetCursor(TCursor cursor) { FCursor = cursor; }
  TCursor Cursor() const { return FCursor; }

  // Windows. The backend owns them; the pointer answered stays valid until DestroyWindow.
  TNativeWindow* CreateWindow(const TWindowParams& params);
  void DestroyWindow(TNativeWindow* window);
  // Shown windows from the bottom of the stack to the top; popups always above titled ones.
  const std::vector<TNativeWindow*>& ZOrder() const { return FZOrder; }
  TNativeWindow* ActiveWindow() const { return FActive; }
  // Makes a shown titled window the active one and brings it to the front.
  void Activate(TNativeWindow* window);
  // No window is active any more (the application lost the focus).
  void DeactivateAll();
  void BringToFront(TNativeWindow* window);
  void SendToBack(TNativeWindow* window);
  // The topmost visible window under a screen point, or nullptr.
  TNativeWindow* WindowAt(NSPoint screen) const;

  // Explicit pointer capture: the window gets every pointer event until released.
  void SetCapture(TNativeWindow* window);
  void ReleaseCapture();
  TNativeWindow* Capture() const { return FCapture; }

  // Input, in screen points. A button press outside the open popups closes them all and is
  // consumed; a press on a titled window activates it first.
  void DispatchMouseMove(NSPoint screen, TShiftState shift);
  void DispatchMouseDown(NSPoint screen, TMouseButton button, TShiftState shift, int clickCount);
  void DispatchMouseUp(NSPoint screen, TMouseButton button, TShiftState shift);
  void DispatchMouseWheel(NSPoint screen, float dx, float dy, TShiftState shift);
  // The pointer left a window (ignored when it has moved on to another one already).
  void DispatchMouseLeave(TNativeWindow* window);
  // Keys and text go to the active window.
  void DispatchKeyDown(const TKeyEventArgs& args);
  void DispatchKeyUp(const TKeyEventArgs& args);
  void DispatchTextInput(const std::string& text);
  void CloseAllPopups();

  // Timers fire from the loop, on the main thread.
  TTimerQueue::TTimerId SetTimer(uint32_t intervalMs, std::function<void()> callback);
  bool KillTimer(TTimerQueue::TTimerId id);
  // Runs a task at the next turn of the loop.
  void Post(std::function<void()> task);

  // Draws and presents every window with damage.
  void DisplayAll();
  // One turn of the loop: takes the platform's events (when wait is set, waiting for one or for
  // the next timer), fires due timers, runs posted tasks and draws damaged windows. Answers
  // false when asked to wait although nothing can happen any more (an offscreen backend with no
  // timer and no task).
  bool HandleMessages(bool wait);
  // Turns the loop until Terminate, or until nothing can happen any more.
  void Run();
  void Terminate() { FTerminated = true; }
  bool IsTerminated() const { return FTerminated; }
  // Shows the window, activates it and turns the loop until it has a modal result or is
  // closed; answers the result (mrCancel when closed without one) and hides it.
  int RunModal(TNativeWindow& window);

  // What a window manager does for the windows where one runs. Without one (the offscreen
  // screen, a bare X server) the windows move, zoom and take the focus by themselves.
  //
  // Whether a window can be minimised: something must be there to bring it back.
  virtual bool CanMinimize() const { return true; }
  // Hands a drag of the window by the pointer, pressed at Screen, to the window manager: a move
  // when Edges is 0, else a resize by those edges (TNativeWindow's edge bits). Answers whether
  // it took the drag; the window then gets no pointer events for it.
  virtual bool BeginSystemMoveResize(TNativeWindow&, NSPoint /*screen*/, uint8_t /*edges*/) {
    return false;
  }
  // Asks the window manager to maximise (or restore) the window, which then tells the window
  // its new frame; answers false when there is nobody to ask.
  virtual bool RequestZoom(TNativeWindow&, bool /*maximize*/) { return false; }

  // From the windows.
  virtual void WindowShown(TNativeWindow& window);
  virtual void WindowHidden(TNativeWindow& window);
  // A shown window was minimised or came back from it; the base takes it off or puts it back
  // on the stack as for hiding and showing.
  virtual void WindowMinimized(TNativeWindow& window) { TBackend::WindowHidden(window); }
  virtual void WindowDeminimized(TNativeWindow& window) { TBackend::WindowShown(window); }
  virtual void WindowFrameChanged(TNativeWindow&) {}
  // The window's MinimumSize changed: a window manager is told, so that it shrinks the window
  // no further.
  virtual void WindowMinimumSizeChanged(TNativeWindow&) {}
  // The window's buffer on the screen, when it holds pixels as Cairo's ARGB32 does (alpha
  // ignored there): the window then draws into it, and presenting copies nothing. Valid until
  // the next call or the next change of the window's size; nullopt where the window keeps
  // pixels of its own.
  virtual std::optional<TPixelBuffer> ScreenBuffer(TNativeWindow&) { return std::nullopt; }
  // Puts the damaged region (surface pixels) of the window's surface on the screen.
  virtual void Present(TNativeWindow& window, const cairo_region_t* damage) = 0;

protected:
  TBackend() = default;
  virtual void WindowCreated(TNativeWindow&) {}
  virtual void WindowDestroying(TNativeWindow&) {}
  virtual void StackingChanged() {}
  virtual void CaptureChanged(bool /*captured*/) {}
  // Takes the platform's pending events and dispatches them, without waiting.
  virtual void PollEvents() = 0;
  // Waits up to timeoutMs (nullopt: without limit) for the platform's events and dispatches
  // them; answers false when nothing can ever arrive.
  virtual bool WaitEvents(std::optional<uint64_t> timeoutMs) = 0;
  // Every window the backend owns, visible or not.
  const std::vector<std::unique_ptr<TNativeWindow>>& Windows() const { return FWindows; }
  void DestroyAllWindows();
  TTimerQueue& Timers() { return FTimers; }

private:
  void RemoveFromStack(TNativeWindow* window);
  void ActivateTopmost();
  void SetHover(TNativeWindow* window);
  TNativeWindow* PointerTarget(NSPoint screen) const;

  std::vector<std::unique_ptr<TNativeWindow>> FWindows;
  std::vector<TNativeWindow*> FZOrder;    // not owned
  TNativeWindow* FActive = nullptr;       // not owned
  TNativeWindow* FCapture = nullptr;      // not owned
  TNativeWindow* FHover = nullptr;        // not owned
  TNativeWindow* FPointerOwner = nullptr; // not owned: the window a press went to
  TTimerQueue FTimers;
  std::deque<std::function<void()>> FPosted;
  std::string FClipboard;
  TCursor FCursor = TCursor::Arrow;
  bool FTerminated = false;
};

// Picks the backend at start: the offscreen one when asked for (KIVRA_BACKEND=offscreen) or
// when there is no display, otherwise SDL2. Either takes its scale from DetectDisplayScale, and
// creating it throws EDisplayScaleError for a KIVRA_SCALE that is not accepted.
TBackendKind ChooseBackendKind();
std::unique_ptr<TBackend> CreateBackend(TBackendKind kind);

} // namespace Native
