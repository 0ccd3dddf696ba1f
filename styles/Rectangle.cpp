/*
 * Fills the rectangle with its radii, corners and corner type, then strokes it only when there is
 * a stroke.
 */
#include "styles/Rectangle.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TRectangle,
  .Property("XRadius", &TRectangle::XRadius, &TRectangle::SetXRadius, 0.0f)
  .Property("YRadius", &TRectangle::YRadius, &TRectangle::SetYRadius, 0.0f)
  .Property("Corners", &TRectangle::Corners, &TRectangle::SetCorners, AllCorners)
  .Property("CornerType", &TRectangle::CornerType, &TRectangle::SetCornerType, TCornerType::Round)
  .Property("Sides", &TRectangle::Sides, &TRectangle::SetSides, AllSides))

void TRectangle::PaintShape(TCanvas& canvas, float opacity) {
  const TRectF r = ShapeRect();
  canvas.FillRect(r, FXRadius, FYRadius, FCorners, opacity, FCornerType);
  if (!HasStroke()) return;
  // With every side drawn the plain outline is used; any subset goes to DrawRectSides, which gets
  // the same radii, corners and corner type.
  if (FSides == AllSides)
    canvas.DrawRect(r, FXRadius, FYRadius, FCorners, opacity, FCornerType);
  else
    canvas.DrawRectSides(r, FXRadius, FYRadius, FCorners, opacity, FSides, FCornerType);
}

} // namespace Fmx
