/*
 * Draws the picture chosen for the scene's scale, or the canvas scale outside a scene, through
 * DrawBitmapRegion with WrapMode and the absolute opacity. Changes to the single bitmap or to the
 * wrap mode request a repaint.
 */
#include "styles/Image.h"

#include "platform/fmx/Scene.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TImage,
  .Object("MultiResBitmap", &TImage::MultiResBitmap)
  .Object("Bitmap", &TImage::Bitmap)
  .Property("WrapMode", &TImage::WrapMode, &TImage::SetWrapMode, TImageWrapMode::Fit))

TImage::TImage(TComponent* owner)
    : TControl(owner), FMultiResBitmap(std::make_unique<TMultiResBitmap>(this)),
      FBitmap(std::make_unique<TStreamedBitmap>()) {
  // Every change of the single bitmap, including each frame set at run time, repaints the element.
  FBitmap->OnChanged = [this] { Repaint(); };
}

TImage::~TImage() = default;

void TImage::SetWrapMode(TImageWrapMode v) {
  if (FWrapMode == v) return;
  FWrapMode = v;
  Repaint();
}

const TBitmap* TImage::BitmapForScale(float sceneScale) const {
  // A frame set at run time (by a bitmap-list animation) wins over the stored pictures.
  if (FBitmap->HasPicture()) return &FBitmap->Bitmap();
  // A multi-resolution item that exists but is empty falls through to the single bitmap.
  if (const TBitmap* b = FMultiResBitmap->BitmapForScale(sceneScale); b && !b->IsEmpty()) return b;
  return FBitmap->IsEmpty() ? nullptr : &FBitmap->Bitmap();
}

void TImage::Paint() {
  TCanvas* canvas = Canvas();
  if (!canvas) return;
  const IScene* scene = Scene();
  const TBitmap* bitmap = BitmapForScale(scene ? scene->GetSceneScale() : canvas->Scale());
  if (!bitmap) return;
  // The source region is the whole bitmap in pixels, carrying the bitmap's own scale.
  TBitmapRegion region{bitmap, bitmap->BitmapScale(), {0, 0, float(bitmap->Width()), float(bitmap->Height())}, {}};
  TRegionDrawOptions options;
  options.WrapMode = FWrapMode;
  options.Opacity = AbsoluteOpacity();
  DrawBitmapRegion(*canvas, region, LocalRect(), options);
}

} // namespace Fmx
