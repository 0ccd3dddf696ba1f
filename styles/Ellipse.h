#pragma once
// TEllipse: the ellipse inscribed in the element. TCircle: the circle inscribed in it, centred.

#include "styles/Shape.h"

namespace Fmx {

class TEllipse : public TShape {
  FMX_CLASS(TEllipse, TShape)
public:
  explicit TEllipse(TComponent* owner = nullptr) : TShape(owner) {}

protected:
  // The rectangle the ellipse is inscribed in.
  virtual TRectF EllipseRect() const { return ShapeRect(); }
  void PaintShape(TCanvas& canvas, float opacity) override;
};

class TCircle : public TEllipse {
  FMX_CLASS(TCircle, TEllipse)
public:
  explicit TCircle(TComponent* owner = nullptr) : TEllipse(owner) {}

protected:
  TRectF EllipseRect() const override;
};

} // namespace Fmx
