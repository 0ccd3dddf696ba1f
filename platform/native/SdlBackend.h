#pragma once

// The backend on a real display through SDL2: one borderless SDL window per native window, its
// frame drawn by our frame view, moved and resized by the window's own pointer handling (a bare
// X server has no window manager to do it). Pixels reach the screen through SDL's plain window
// surface (shared memory), and only the damaged rectangles are copied and updated.
//
// Constructing it initialises SDL's video; it throws std::runtime_error when that fails.

#include "platform/native/Backend.h"

#include <SDL.h>
#include <map>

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
  void SetCursor(TCursor cursor) override;

  void WindowShown(TNativeWindow& window) override;
  void WindowHidden(TNativeWindow& window) override;
  void WindowFrameChanged(TNativeWindow& window) override;
  void Present(TNativeWindow& window, const cairo_region_t* damage) override;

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
  TNativeWindow* FindWindow(uint32_t sdlWindowId) const;
  NSPoint GlobalPointer() const;

  float FScale;
  std::map<const TNativeWindow*, SDL_Window*> FSdlWindows; // SDL windows owned
  std::map<TCursor, SDL_Cursor*> FCursors;                 // owned
  void* FX11Display = nullptr; // not owned: SDL's connection, when SDL runs on X11
};

} // namespace Native
