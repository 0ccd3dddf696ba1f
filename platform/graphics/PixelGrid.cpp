/*
 * Takes the canvas's cairo matrix once and, when that matrix has no rotation or shear, rounds
 * coordinates to whole device pixels. For example, with xx = 1.5 and x0 = 0, x = 3.5 maps to 5.25,
 * rounds to 5, and comes back as 3.333.
 */
#include "platform/graphics/PixelGrid.h"

#include "platform/graphics/Canvas.h"

#include <cmath>

namespace Fmx {

TPixelGrid::TPixelGrid(const TCanvas& canvas) {
  cairo_get_matrix(canvas.Context(), &FMatrix);
  // Both scales must be nonzero because snapping divides by them.
  FAligned = std::abs(FMatrix.xy) < 1e-6 && std::abs(FMatrix.yx) < 1e-6 && FMatrix.xx != 0 && FMatrix.yy != 0;
}

float TPixelGrid::SnapX(float x) const {
  if (!FAligned) return x;
  double d = std::round(x * FMatrix.xx + FMatrix.x0);
  return float((d - FMatrix.x0) / FMatrix.xx);
}

float TPixelGrid::SnapY(float y) const {
  if (!FAligned) return y;
  double d = std::round(y * FMatrix.yy + FMatrix.y0);
  return float((d - FMatrix.y0) / FMatrix.yy);
}

double TPixelGrid::DeviceScaleX() const { return std::hypot(FMatrix.xx, FMatrix.yx); }
double TPixelGrid::DeviceScaleY() const { return std::hypot(FMatrix.xy, FMatrix.yy); }

} // namespace Fmx
