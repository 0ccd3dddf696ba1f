#pragma once
// TImage: a picture at several scales (MultiResBitmap), drawn by its WrapMode. Style sheets also
// use invisible images as the named bitmap sources of their elements (SourceLookup). Bitmap is a
// single stored picture, used when MultiResBitmap is empty, and the place a bitmap-list
// animation puts its frames.

#include "platform/fmx/Control.h"
#include "platform/graphics/MultiResBitmap.h"
#include "styles/BitmapRegion.h"
#include "styles/StreamedBitmap.h"

#include <memory>

namespace Fmx {

class TImage : public TControl {
  FMX_CLASS(TImage, TControl)
public:
  explicit TImage(TComponent* owner = nullptr);
  ~TImage() override;

  TMultiResBitmap* MultiResBitmap() const { return FMultiResBitmap.get(); }
  TStreamedBitmap* Bitmap() const { return FBitmap.get(); }
  TImageWrapMode WrapMode() const { return FWrapMode; }
  void SetWrapMode(TImageWrapMode v);

  // The bitmap shown at SceneScale: a run-time picture first, then the multi-resolution item
  // for that scale, then the stored single bitmap. Null when there is none.
  const TBitmap* BitmapForScale(float sceneScale) const;

protected:
  void Paint() override;

private:
  std::unique_ptr<TMultiResBitmap> FMultiResBitmap;
  std::unique_ptr<TStreamedBitmap> FBitmap;
  TImageWrapMode FWrapMode = TImageWrapMode::Fit;
};

} // namespace Fmx
