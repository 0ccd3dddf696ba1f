/*
 * Paints a TTestScene's collected update rectangles into its bitmap through the root host,
 * clearing each to white first; GetCanvas returns the canvas only while that painting runs.
 */
#include "tests/controls/TestScene.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx::Test {

FMX_IMPLEMENT_CLASS(TTestScene)
FMX_IMPLEMENT_CLASS(TProbeControl)

TTestScene::TTestScene(int width, int height) : TFmxObject(nullptr), FBitmap(width, height) {
  FHost.Realign({0, 0, float(width), float(height)});
}

TTestScene::~TTestScene() { FHost.Clear(); }

void TTestScene::PaintPending() {
  FHost.PrepareForPaint();
  // Rectangles are taken out before painting, so any marked during this paint wait for the next
  // call; when BeginScene fails, the ones taken are dropped.
  std::vector<TRectF> rects = std::move(UpdateRects);
  UpdateRects.clear();
  TCanvas canvas(FBitmap);
  if (!canvas.BeginScene()) return;
  FCanvas = &canvas;
  for (const TRectF& r : rects) {
    canvas.ClearRect(r, 0xFFFFFFFF);
    FHost.Paint(canvas, r);
  }
  FCanvas = nullptr;
  canvas.EndScene();
}

void TTestScene::PaintAll() {
  UpdateRects = {{0, 0, float(FBitmap.Width()), float(FBitmap.Height())}};
  PaintPending();
}

} // namespace Fmx::Test
