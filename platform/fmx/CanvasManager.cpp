/*
 * Wraps a cairo context in a TCanvas for one window paint: TWindowCanvas keeps only its size and
 * quality until BeginScene receives a live context, and EndScene, which the destructor also runs,
 * closes and drops that canvas.
 */
#include "platform/fmx/CanvasManager.h"

#include "platform/fmx/WindowHandle.h"

#include <cmath>

namespace Fmx {

TWindowCanvas::TWindowCanvas(TWindowHandle* handle, int width, int height, TCanvasQuality quality)
    : FHandle(handle), FWidth(static_cast<float>(width)), FHeight(static_cast<float>(height)),
      FQuality(quality) {}

TWindowCanvas::~TWindowCanvas() { EndScene(); }

bool TWindowCanvas::BeginScene(const std::vector<TRectF>* clipRects, cairo_t* context) {
  // An open scene, a null context or a context in an error state all refuse the start.
  if (FCanvas || !context || cairo_status(context) != CAIRO_STATUS_SUCCESS) return false;
  // The context's matrix tells which way its y runs and how many device pixels a unit covers.
  cairo_matrix_t m;
  cairo_get_matrix(context, &m);
  const bool upwards = m.yy < 0;
  // The scale is the length of the x axis: xx 2 and yx 0 give 2, and a zero-length axis falls back
  // to 1.
  const float scale = static_cast<float>(std::hypot(m.xx, m.yx));
  auto canvas = std::make_unique<TCanvas>(context, FWidth, FHeight, scale > 0 ? scale : 1.0f,
                                          upwards ? TCanvasOrientation::FlipY : TCanvasOrientation::TopDown);
  if (!canvas->BeginScene()) return false;
  if (clipRects && !clipRects->empty()) {
    TRectF bounds = (*clipRects)[0];
    // Every clip rect is folded into the single rectangle that TRectF::Union gives across all of
    // them.
    for (const TRectF& r : *clipRects) bounds = TRectF::Union(bounds, r);
    canvas->IntersectClipRect(bounds);
  }
  // Stored only after the canvas began, so a failed start leaves Canvas null.
  FCanvas = std::move(canvas);
  return true;
}

void TWindowCanvas::EndScene() {
  if (!FCanvas) return;
  FCanvas->EndScene();
  FCanvas.reset();
}

void TWindowCanvas::Clear(TAlphaColor color) {
  if (FCanvas) FCanvas->Clear(color);
}

std::unique_ptr<TWindowCanvas> TCanvasManager::CreateFromWindow(TWindowHandle* handle, int width, int height,
                                                                TCanvasQuality quality) {
  return std::make_unique<TWindowCanvas>(handle, width, height, quality);
}

} // namespace Fmx
