#pragma once
// TPixelGrid: maps a canvas's logical coordinates to whole device pixels and back, so that
// pieces of a picture meet without seams. It holds when the canvas's transformation is an
// axis-aligned scale and shift (any multiple of 90 degrees keeps it so); otherwise snapping is
// left out and coordinates pass unchanged. The transformation is taken when the grid is made.

#include "platform/graphics/Geometry.h"

#include <cairo.h>

namespace Fmx {

class TCanvas;

class TPixelGrid {
public:
  explicit TPixelGrid(const TCanvas& canvas);

  float SnapX(float x) const;
  float SnapY(float y) const;
  TRectF Snap(const TRectF& r) const { return {SnapX(r.Left), SnapY(r.Top), SnapX(r.Right), SnapY(r.Bottom)}; }
  // Device pixels per unit along each axis.
  double DeviceScaleX() const;
  double DeviceScaleY() const;

private:
  cairo_matrix_t FMatrix;
  bool FAligned = false;
};

} // namespace Fmx
