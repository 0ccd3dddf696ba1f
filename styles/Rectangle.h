/*
 * Holds the corner radii, corner set, corner kind and drawn sides that PaintShape passes to the
 * canvas. Each setter stores the value and repaints without comparing it with the current one, so
 * setting an unchanged value still repaints.
 */
#pragma once
// TRectangle: a rectangle with optional rounded, bevelled or notched corners, whose outline
// may leave out some sides.

#include "platform/graphics/CanvasTypes.h"
#include "styles/Shape.h"

namespace Fmx {

class TRectangle : public TShape {
  FMX_CLASS(TRectangle, TShape)
public:
  explicit TRectangle(TComponent* owner = nullptr) : TShape(owner) {}

  float XRadius() const { return FXRadius; }
  void SetXRadius(float v) { FXRadius = v, Repaint(); }
  float YRadius() const { return FYRadius; }
  void SetYRadius(float v) { FYRadius = v, Repaint(); }
  TCorners Corners() const { return FCorners; }
  void SetCorners(TCorners v) { FCorners = v, Repaint(); }
  TCornerType CornerType() const { return FCornerType; }
  void SetCornerType(TCornerType v) { FCornerType = v, Repaint(); }
  TSides Sides() const { return FSides; }
  void SetSides(TSides v) { FSides = v, Repaint(); }

protected:
  void PaintShape(TCanvas& canvas, float opacity) override;

private:
  float FXRadius = 0;
  float FYRadius = 0;
  TCorners FCorners = AllCorners;
  TCornerType FCornerType = TCornerType::Round;
  TSides FSides = AllSides;
};

} // namespace Fmx
