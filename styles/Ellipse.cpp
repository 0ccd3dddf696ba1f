/*
 * Fills the ellipse inscribed in EllipseRect, then strokes it only when HasStroke; a circle
 * narrows that rectangle to a centred square.
 */
#include "styles/Ellipse.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TEllipse)
FMX_IMPLEMENT_CLASS(TCircle)

void TEllipse::PaintShape(TCanvas& canvas, float opacity) {
  const TRectF r = EllipseRect();
  canvas.FillEllipse(r, opacity);
  if (HasStroke()) canvas.DrawEllipse(r, opacity);
}

TRectF TCircle::EllipseRect() const {
  const TRectF r = ShapeRect();
  // The square's side is the shorter dimension: a 100 x 40 rect gives d = 40, a 40 x 40 square
  // about the rect's centre.
  const float d = std::min(r.Width(), r.Height());
  const TPointF c = r.CenterPoint();
  return {c.X - d / 2, c.Y - d / 2, c.X + d / 2, c.Y + d / 2};
}

} // namespace Fmx
