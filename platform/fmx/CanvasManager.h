#pragma once
// TCanvasManager: makes the canvases that draw into a form's window. A window canvas has its
// size from the start but its drawing context only from BeginScene, because the context exists
// only while the window (or its frame) is being drawn.

#include "platform/graphics/Canvas.h"

#include <cairo.h>
#include <memory>
#include <vector>

namespace Fmx {

class TWindowHandle;

enum class TCanvasQuality { SystemDefault, HighPerformance, HighQuality };

// A canvas of Width x Height units for one window. Between BeginScene and EndScene it draws
// into the graphics context given to BeginScene, through Canvas().
class TWindowCanvas {
public:
  TWindowCanvas(TWindowHandle* handle, int width, int height, TCanvasQuality quality);
  ~TWindowCanvas();
  TWindowCanvas(const TWindowCanvas&) = delete;
  TWindowCanvas& operator=(const TWindowCanvas&) = delete;

  // The width and height passed at creation.
  float Width() const { return FWidth; }
  float Height() const { return FHeight; }
  TCanvasQuality Quality() const { return FQuality; }
  TWindowHandle* Handle() const { return FHandle; }

  // Starts drawing into Context (referenced, not taken over): origin at the context's current
  // origin, y downwards; a context whose y grows upwards (a native view's) is flipped so that
  // the canvas still draws from the top. ClipRects, when given and not empty, narrow the
  // drawing to their union. False (and nothing begun) when Context is null or cannot draw.
  bool BeginScene(const std::vector<TRectF>* clipRects, cairo_t* context);
  void EndScene();
  // The drawing surface of the scene in progress; null outside a scene.
  TCanvas* Canvas() const { return FCanvas.get(); }
  // Fills the whole canvas with Color (replacing what is there); nothing outside a scene.
  void Clear(TAlphaColor color);

private:
  TWindowHandle* FHandle; // not owned
  float FWidth;
  float FHeight;
  TCanvasQuality FQuality;
  std::unique_ptr<TCanvas> FCanvas;
};

class TCanvasManager {
public:
  // A new canvas for the window of Handle, Width x Height units; the caller frees it.
  static std::unique_ptr<TWindowCanvas> CreateFromWindow(TWindowHandle* handle, int width, int height,
                                                         TCanvasQuality quality = TCanvasQuality::SystemDefault);
};

} // namespace Fmx
