/*
 * A window-less root drawn into a bitmap: its client area is the pixel size divided by the scale,
 * its children are laid out by the host, and a canvas exists only while PaintAreas runs.
 */
#include "platform/fmx/OffscreenScene.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TOffscreenScene)

TOffscreenScene::TOffscreenScene(int pixelWidth, int pixelHeight, float scale)
    : TFmxObject(nullptr), FBitmap(pixelWidth, pixelHeight, scale), FScale(scale),
      FClientSize(float(pixelWidth) / scale, float(pixelHeight) / scale) {
  // Lays the children out over the whole client area once; 640 x 480 pixels at scale 2 give 320 x
  // 240 units.
  FHost.Realign({0, 0, FClientSize.Width, FClientSize.Height});
}

TOffscreenScene::~TOffscreenScene() {
  FHost.Clear();
  // The controls go before the host they report to.
  DeleteChildren();
}

void TOffscreenScene::Paint(TAlphaColor background) {
  FHost.PrepareForPaint();
  PaintAreas({{0, 0, FClientSize.Width, FClientSize.Height}}, background);
}

void TOffscreenScene::PaintAreas(const std::vector<TRectF>& areas, TAlphaColor background) {
  TCanvas canvas(FBitmap);
  // When the scene cannot begin, nothing is drawn and FCanvas stays null.
  if (!canvas.BeginScene()) return;
  FCanvas = &canvas;
  for (const TRectF& area : areas) {
    canvas.ClearRect(area, background);
    FHost.Paint(canvas, area);
  }
  // Reset before EndScene, so GetCanvas is null outside a paint.
  FCanvas = nullptr;
  canvas.EndScene();
}

} // namespace Fmx
