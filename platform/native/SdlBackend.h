#pragma once

// The backend on a real display through SDL2: one borderless SDL window per native window, its
// frame drawn by our frame view. Pixels reach the screen through memory shared with the server:
// on X11 our own framebuffer (TX11Framebuffer, made with the window, so that the server has
// touched it before the first picture), elsewhere SDL's plain window surface. A window draws
// straight into it where it holds Cairo's pixel layout (else the damaged rectangles are copied
// from the window's own surface), and only the damaged rectangles are updated. The buffer is
// made anew at every size change; the window is then drawn again whole.
//
// On X11 it works with a window manager and without one (TX11Desktop tells which):
//
//   concern          with a window manager               without one
//   title-bar drag   handed to it (_NET_WM_MOVERESIZE)   the window follows the pointer's root
//                                                        position, event by event
//   minimise         iconified by it; back when it        not offered (the button is
//                    maps the window again                unavailable)
//   zoom             maximised and restored by it         the window takes the screen itself
//   the frame        follows the server's moves/sizes    is the truth; server echoes ignored
//   keyboard focus   its focus makes the window active   a click or a show takes it
//
// Titled windows are shaped to their rounded top corners (X Shape extension).
//
// Constructing it initialises SDL's video; it throws std::runtime_error when that fails.

#include "platform/native/Backend.h"
#include "platform/native/X11Desktop.h"
#include "platform/native/X11Framebuffer.h"

#include <SDL.h>
#include <map>
#include <memory>
#include <optional>

namespace Native {

class TSdlBackend : public TBackend {
public:
  TSdlBackend();
  ~TSdlBackend() override;

  TBackendKind Kind() const override { return TBackendKind::Sdl; }
  float DisplayScale() const override { return FScale; }
  NSRect ScreenBounds() const override;
  uint64_t NowMs() const override { return SDL_GetTicks64(); }
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  bool HasClipboardText() const override;
  void SetCursor(TCursor cursor) override;

  void WindowShown(TNativeWindow& window) override;
  void WindowHidden(TNativeWindow& window) override;
  void WindowFrameChanged(TNativeWindow& window) override;
  std::optional<TPixelBuffer> ScreenBuffer(TNativeWindow& window) override;
  void Present(TNativeWindow& window, const cairo_region_t* damage) override;

  bool CanMinimize() const override;
  bool BeginSystemMoveResize(TNativeWindow& window, NSPoint screen, uint8_t edges) override;
  bool RequestZoom(TNativeWindow& window, bool maximize) override;
  void WindowMinimumSizeChanged(TNativeWindow& window) override;
  void WindowMinimized(TNativeWindow& window) override;
  void WindowDeminimized(TNativeWindow& window) override;

  // The SDL window showing a native window, or nullptr.
  SDL_Window* SdlWindow(const TNativeWindow& window) const;

protected:
  void WindowCreated(TNativeWindow& window) override;
  void WindowDestroying(TNativeWindow& window) override;
  void StackingChanged() override;
  void CaptureChanged(bool captured) override;
  void PollEvents() override;
  bool WaitEvents(std::optional<uint64_t> timeoutMs) override;

private:
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(TNativeWindow& window, const SDL_WindowEvent& event);
  void HandleXEvent(const XEvent& event);
  // Deactivates the windows once the events have settled, unless one of them has the keyboard.
  void DeactivateUnlessFocused();
  // Whether one of our windows has the keyboard: the server's answer on X11, else SDL's.
  bool HasKeyboard() const;
  bool HasWindowManager() const { return FDesktop && FDesktop->HasWindowManager(); }
  // Runs Change, a change of a window that the server already made (a manager moved, sized,
  // iconified or maximised it): nothing of it is sent back to the server.
  template <class F> void ServerChange(F&& change) {
    bool was = FServerChange;
    FServerChange = true;
    change();
    FServerChange = was;
  }
  void ApplyShape(TNativeWindow& window);
  // The X window showing a native window, or 0 (None).
  unsigned long XWindow(const TNativeWindow& window) const;
  TNativeWindow* FindWindow(uint32_t sdlWindowId) const;
  // The window's shared-memory pixels on X11 at the SDL window's size, made anew when that
  // changed; nullptr where SDL's own window surface serves instead. Only where the window's
  // surface is made anew, since the surface may be the framebuffer's pixels.
  TX11Framebuffer* Framebuffer(const TNativeWindow& window);
  // The framebuffer the window has now, or nullptr.
  TX11Framebuffer* CurrentFramebuffer(const TNativeWindow& window) const;
  NSPoint GlobalPointer() const;

  float FScale;
  std::map<const TNativeWindow*, SDL_Window*> FSdlWindows; // SDL windows owned
  std::map<TCursor, SDL_Cursor*> FCursors;                 // owned
  void* FX11Display = nullptr; // not owned: SDL's connection, when SDL runs on X11
  std::unique_ptr<TX11Desktop> FDesktop; // on X11, from the first window on
  std::map<const TNativeWindow*, std::unique_ptr<TX11Framebuffer>> FFramebuffers;
  bool FSharedMemoryRefused = false; // the server would not share memory: SDL's surface serves
  // The root position (pixels) of the X button event that SDL's next button event reports.
  std::optional<NSPoint> FButtonRoot;
  bool FServerChange = false;};

} // namespace Native
