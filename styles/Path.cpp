/*
 * Copies Data, fits the copy to ShapeRect by WrapMode, then fills it and strokes it when there is
 * a stroke. Data itself is never altered by painting, and any change to it repaints.
 */
#include "styles/Path.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPath,
  .Object("Data", &TPath::Data)
  .Property("WrapMode", &TPath::WrapMode, &TPath::SetWrapMode, TPathWrapMode::Stretch))

TPath::TPath(TComponent* owner) : TShape(owner), FData(std::make_unique<TPathData>()) {
  FData->OnChanged = [this] { Repaint(); };
}

TPath::~TPath() = default;

void TPath::FittedPath(TPathData& path) const {
  path.Assign(FData.get());
  const TRectF target = ShapeRect();
  const TRectF bounds = path.GetBounds();
  // An empty outline or an empty target is returned as copied, without fitting.
  if (path.IsEmpty() || target.IsEmpty()) return;
  switch (FWrapMode) {
  case TPathWrapMode::Stretch: path.FitToRect(target); break;
  case TPathWrapMode::Fit: {
    // A flat outline, such as a straight line, has no aspect ratio to keep, so it is stretched
    // instead.
    if (bounds.Width() <= 0 || bounds.Height() <= 0) {
      path.FitToRect(target);
      break;
    }
    // Bounds 10 x 20 into a 100 x 100 target give k = 5: a 50 x 100 box centred in the target.
    const float k = std::min(target.Width() / bounds.Width(), target.Height() / bounds.Height());
    const float w = bounds.Width() * k, h = bounds.Height() * k;
    const TPointF c = target.CenterPoint();
    path.FitToRect({c.X - w / 2, c.Y - h / 2, c.X + w / 2, c.Y + h / 2});
    break;
  }
  case TPathWrapMode::Original:
  case TPathWrapMode::Tile: break;
  }
}

void TPath::PaintShape(TCanvas& canvas, float opacity) {
  TPathData path;
  FittedPath(path);
  if (path.IsEmpty()) return;
  canvas.FillPath(path, opacity);
  if (HasStroke()) canvas.DrawPath(path, opacity);
}

} // namespace Fmx
