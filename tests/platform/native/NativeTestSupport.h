/*
 * Test helpers that read pixels back from Cairo image surfaces and a window delegate that logs
 * each callback it gets. PixelAt flushes the surface and indexes it by stride; the channel helpers
 * split the resulting 0xAARRGGBB word. TRecordingDelegate appends one string per callback to Log,
 * keeps pointer arguments in Mouse, answers CloseQuery from AllowClose and paints a square of
 * PaintColor when that is set.
 */
#pragma once

// Shared helpers of the native-window tests: pixel probes on window surfaces and a delegate
// that records what it is told.

#include "platform/native/OffscreenBackend.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace NativeTest {

// The pixel at (x, y) of an ARGB32 surface as 0xAARRGGBB (premultiplied, as stored).
inline uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
  // Flush first so drawing still pending on the surface reaches its memory before it is read.
  cairo_surface_flush(surface);
  // Rows lie stride bytes apart, which may exceed width * 4; nothing checks that x and y lie
  // inside the surface.
  const uint8_t* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

inline int Red(uint32_t p) {
  return (p >> 16) & 0xFF;
}
inline int Green(uint32_t p) {
  return (p >> 8) & 0xFF;
}
inline int Blue(uint32_t p) {
  return p & 0xFF;
}
inline int Alpha(uint32_t p) {
  // No mask is needed, since shifting the 32-bit word right by 24 leaves only the alpha byte.
  return p >> 24;
}
inline bool IsGrey(uint32_t p) {
  // Only opaque pixels count, because stored channels are premultiplied by alpha.
  return Alpha(p) == 255 && Red(p) == Green(p) && Green(p) == Blue(p);
}

// The darkest red channel inside a rectangle of the surface (pixels).
inline int DarkestIn(cairo_surface_t* surface, int x0, int y0, int x1, int y1) {
  // The rectangle is half-open, [x0, x1) by [y0, y1); an empty one yields 255.
  int darkest = 255;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      darkest = std::min(darkest, Red(PixelAt(surface, x, y)));
  return darkest;
}

class TRecordingDelegate : public Native::TWindowDelegate {
public:
  std::vector<std::string> Log;
  std::vector<Native::TMouseEventArgs> Mouse;
  bool AllowClose = true;
  uint32_t PaintColor = 0; // 0xRRGGBB filled over the client's top-left 10 x 10 when not 0

  void PaintContent(cairo_t* cr, const Native::NSRect&) override {
    // Zero means no painting, so pure black cannot be requested; 0xFF0000 sets the source to red
    // 1, green 0, blue 0.
    if (!PaintColor) return;
    cairo_set_source_rgb(cr, ((PaintColor >> 16) & 0xFF) / 255.0,
                         ((PaintColor >> 8) & 0xFF) / 255.0, (PaintColor & 0xFF) / 255.0);
    cairo_rectangle(cr, 0, 0, 10, 10);
    cairo_fill(cr);
  }
  void MouseEnter() override { Log.push_back("enter"); }
  void MouseLeave() override { Log.push_back("leave"); }
  void MouseMove(const Native::TMouseEventArgs& a) override {
    Log.push_back("move");
    Mouse.push_back(a);
  }
  void MouseDown(const Native::TMouseEventArgs& a) override {
    Log.push_back("down");
    Mouse.push_back(a);
  }
  void MouseUp(const Native::TMouseEventArgs& a) override {
    Log.push_back("up");
    Mouse.push_back(a);
  }
  void MouseWheel(const Native::TWheelEventArgs&) override { Log.push_back("wheel"); }
  void KeyDown(const Native::TKeyEventArgs& a) override {
    Log.push_back("keydown " + std::to_string(a.Key));
  }
  void TextInput(const std::string& text) override { Log.push_back("text " + text); }
  void Activated() override { Log.push_back("activated"); }
  void Deactivated() override { Log.push_back("deactivated"); }
  bool CloseQuery() override {
    Log.push_back("closequery");
    return AllowClose;
  }
  void Closed() override { Log.push_back("closed"); }
  void Resized(const Native::NSSize& s) override {
    Log.push_back("resized " + std::to_string(int(s.Width)) + "x" + std::to_string(int(s.Height)));
  }
  void StateChanged(Native::TWindowState s) override {
    // The state is logged as the enum's integer value.
    Log.push_back("state " + std::to_string(int(s)));
  }

  // An exact match anywhere in Log counts, whatever its position.
  bool Saw(const std::string& entry) const {
    for (auto& e : Log)
      if (e == entry) return true;
    return false;
  }
};

} // namespace NativeTest
