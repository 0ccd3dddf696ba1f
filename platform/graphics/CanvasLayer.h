#pragma once
// TCanvasLayer: what was drawn on a canvas between BeginLayer and EndLayer, held offscreen so it
// can be composed back, moved, or used as a mask (a face under its shadow, a glow cut to a
// shape). A layer stays in the units the canvas had at EndLayer: drawn back under a moved
// matrix, it moves with it. Owns its Cairo pattern; moves, never copies.

#include <cairo.h>

namespace Fmx {

class TCanvasLayer {
public:
  TCanvasLayer() = default;
  explicit TCanvasLayer(cairo_pattern_t* pattern) : FPattern(pattern) {}
  ~TCanvasLayer() {
    if (FPattern) cairo_pattern_destroy(FPattern);
  }
  TCanvasLayer(TCanvasLayer&& other) noexcept : FPattern(other.FPattern) { other.FPattern = nullptr; }
  TCanvasLayer& operator=(TCanvasLayer&& other) noexcept {
    if (this != &other) {
      if (FPattern) cairo_pattern_destroy(FPattern);
      FPattern = other.FPattern;
      other.FPattern = nullptr;
    }
    return *this;
  }
  TCanvasLayer(const TCanvasLayer&) = delete;
  TCanvasLayer& operator=(const TCanvasLayer&) = delete;

  bool IsEmpty() const { return FPattern == nullptr; }
  cairo_pattern_t* Pattern() const { return FPattern; }

private:
  cairo_pattern_t* FPattern = nullptr;
};

} // namespace Fmx
