#pragma once
// TPath: a vector outline (Data, stored as "Data.Path"), drawn with the shape's brushes and
// fitted to the element by WrapMode: Stretch maps the outline's bounding box onto the element,
// Fit keeps its aspect ratio and centres it, Original and Tile draw it as stored.

#include "platform/graphics/PathData.h"
#include "styles/Shape.h"

#include <memory>

namespace Fmx {

enum class TPathWrapMode { Original, Fit, Stretch, Tile };
FMX_ENUM_TYPE(TPathWrapMode, "Original", "Fit", "Stretch", "Tile")

class TPath : public TShape {
  FMX_CLASS(TPath, TShape)
public:
  explicit TPath(TComponent* owner = nullptr);
  ~TPath() override;

  TPathData* Data() const { return FData.get(); }
  TPathWrapMode WrapMode() const { return FWrapMode; }
  void SetWrapMode(TPathWrapMode v) { FWrapMode = v, Repaint(); }

  // The outline as it is drawn in the element's coordinates.
  void FittedPath(TPathData& path) const;

protected:
  void PaintShape(TCanvas& canvas, float opacity) override;

private:
  std::unique_ptr<TPathData> FData;
  TPathWrapMode FWrapMode = TPathWrapMode::Stretch;
};

} // namespace Fmx
