#pragma once

// The backend without a display: the screen is an image, time is a virtual clock that moves
// only when told to, and input is injected by calling the Dispatch* operations. Every run is
// deterministic; tests and the headless renderer use it.

#include "platform/native/Backend.h"

namespace Native {

class TOffscreenBackend : public TBackend {
public:
  static constexpr uint32_t DesktopColor = 0x3A6EA5; // 0xRRGGBB behind every window

  explicit TOffscreenBackend(float scale = 1.0f, NSSize screen = {1280, 1024});
  ~TOffscreenBackend() override;

  TBackendKind Kind() const override { return TBackendKind::Offscreen; }
  float DisplayScale() const override { return FScale; }
  NSRect ScreenBounds() const override { return NSRect{{0, 0}, FScreenSize}; }
  uint64_t NowMs() const override { return FNow; }

  // Moves the virtual clock forward, firing every timer that falls due on the way, in order.
  void AdvanceTime(uint64_t ms);

  // The screen image (ARGB32, DisplayScale() pixels per point) and what was last presented to
  // it, in screen pixels; Presents() counts calls of Present.
  cairo_surface_t* Screen() const { return FScreen; }
  const cairo_region_t* LastPresented() const { return FLastPresented; }
  int Presents() const { return FPresents; }

  void Present(TNativeWindow& window, const cairo_region_t* damage) override;
  void WindowFrameChanged(TNativeWindow&) override { StackingChanged(); }

protected:
  void StackingChanged() override;
  void PollEvents() override {}
  bool WaitEvents(std::optional<uint64_t> timeoutMs) override;

private:
  // Recomposes the screen inside a region (screen pixels) from the desktop and the windows.
  void Compose(const cairo_region_t* region);

  float FScale;
  NSSize FScreenSize;
  uint64_t FNow = 0;
  cairo_surface_t* FScreen;       // owned
  cairo_region_t* FLastPresented; // owned
  int FPresents = 0;
};

} // namespace Native
