#pragma once
// TShape: the base of the vector elements. Fill paints the inside, Stroke the outline, centred
// on the edge of the shape's rectangle inset by half the stroke thickness (so the outline stays
// inside the element). Effects among the children compose with the picture.

#include "platform/fmx/Control.h"
#include "platform/graphics/Brush.h"

#include <memory>

namespace Fmx {

class TShape : public TControl {
  FMX_CLASS(TShape, TControl)
public:
  explicit TShape(TComponent* owner = nullptr);
  ~TShape() override;

  TBrush* Fill() const { return FFill.get(); }
  TStrokeBrush* Stroke() const { return FStroke.get(); }

protected:
  // The rectangle the outline is centred on.
  TRectF ShapeRect() const;
  // Draws the shape with the canvas's Fill and Stroke set from the element's brushes.
  virtual void PaintShape(TCanvas& canvas, float opacity) = 0;
  bool HasStroke() const { return FStroke->Kind() != TBrushKind::None && FStroke->Thickness() > 0; }
  void Paint() override;

private:
  std::unique_ptr<TBrush> FFill;
  std::unique_ptr<TStrokeBrush> FStroke;
};

} // namespace Fmx
