#include "platform/fmx/OffscreenScene.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TOffscreenScene)

TOffscreenScene::TOffscreenScene(int pixelWidth, int pixelHeight, float scale)
    : TFmxObject(nullptr), FBitmap(pixelWidth, pixelHeight, scale), FScale(scale),
      FClientSize(float(pixelWidth) / scale, float(pixelHeight) / scale) {
  FHost.Realign({0, 0, FClientSize.Width, FClientSize.Height});
}

TOffscreenScene::~TOffscreenScene() {
  FHost.Clear();
  // The controls go before the host they report to.
  DeleteChildren();
}

void TOffscreenScene::Paint(TAlphaColor background) {
  FHost.PrepareForPaint();
  TCanvas canvas(FBitmap);
  if (!canvas.BeginScene()) return;
  FCanvas = &canvas;
  canvas.Clear(background);
  FHost.Paint(canvas, {0, 0, FClientSize.Width, FClientSize.Height});
  FCanvas = nullptr;
  canvas.EndScene();
}

} // namespace Fmx
