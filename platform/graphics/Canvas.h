#pragma once
// TCanvas: the one drawing surface of the program, over a Cairo context. Coordinates are
// logical units with y growing downwards; a canvas at scale S maps one unit to S device pixels,
// so whole units land on whole device pixels at 1x and 2x.
//
// A canvas draws either on a TBitmap (an offscreen image of Width x Height units at the
// bitmap's scale) or on an existing Cairo context, keeping that context's transformation and
// clip; a context whose y grows upwards (a native view's) is drawn on from the top when the
// canvas is made with TCanvasOrientation::FlipY after the caller moved the origin to the top.
//
// Drawing happens between BeginScene and EndScene; outside a scene every drawing call does
// nothing. Everything drawn is multiplied by the canvas Opacity and by the call's own opacity.
// Strokes are centred on the outline: a 4-unit stroke reaches 2 units to either side.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/CanvasLayer.h"
#include "platform/graphics/CanvasTypes.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Matrix.h"
#include "platform/graphics/PathData.h"
#include "platform/graphics/TextLayoutCache.h"
#include "platform/graphics/TextSettings.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace Fmx {

enum class TCanvasOrientation { TopDown, FlipY };

class TCanvas {
public:
  // A canvas on Target, whose size in units is its pixel size divided by its BitmapScale. The
  // bitmap must outlive the canvas and must not be empty.
  explicit TCanvas(TBitmap& target);
  // A canvas of Width x Height units on Context (referenced, not taken over), drawing in the
  // user space the context has at BeginScene. Scale is the device pixels per unit of that
  // space, for callers that pick bitmaps by scale.
  TCanvas(cairo_t* context, float width, float height, float scale = 1.0f,
          TCanvasOrientation orientation = TCanvasOrientation::TopDown);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  float Width() const { return FWidth; }
  float Height() const { return FHeight; }
  float Scale() const { return FScale; }
  cairo_t* Context() const { return FContext; }

  // Starts drawing; false when the context cannot draw. Scenes nest; the outermost one resets
  // the matrix to identity and the opacity to 1 and saves the context, EndScene restores it.
  bool BeginScene();
  void EndScene();
  bool InScene() const { return FSceneCount > 0; }

  // Fills the canvas area with Color, replacing what is there (inside the current clip).
  void Clear(TAlphaColor color);
  void ClearRect(const TRectF& rect, TAlphaColor color);

  // The transformation from the caller's coordinates to the canvas's units.
  const TMatrix& Matrix() const { return FMatrix; }
  void SetMatrix(const TMatrix& m);
  // Applies M before the current matrix (M works in the current coordinates).
  void MultiplyMatrix(const TMatrix& m) { SetMatrix(m * FMatrix); }
  // Narrows the clip; only a state restore widens it again.
  void IntersectClipRect(const TRectF& rect);
  void IntersectClipPath(const TPathData& path);

  float Opacity() const { return FOpacity; }
  void SetOpacity(float v) { FOpacity = v; }
  // The brushes for changing: a saved state keeps a copy of a brush only once it is asked for
  // here, so scopes that draw without touching the brushes save and restore them for nothing.
  TBrush* Fill();
  TStrokeBrush* Stroke();

  // Rectangles with corner radii: a radius above half the width (X) or height (Y) is reduced
  // to that half; corners outside Corners, and all corners when a radius is 0, are square.
  void FillRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners, float opacity,
                TCornerType cornerType = TCornerType::Round);
  void DrawRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners, float opacity,
                TCornerType cornerType = TCornerType::Round);
  // Strokes only the edges in Sides; a corner is drawn where both its edges are.
  void DrawRectSides(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                     float opacity, TSides sides, TCornerType cornerType = TCornerType::Round);
  // The ellipse inscribed in Rect.
  void FillEllipse(const TRectF& rect, float opacity);
  void DrawEllipse(const TRectF& rect, float opacity);
  void DrawLine(TPointF from, TPointF to, float opacity);
  // Paths fill by the even-odd rule; a gradient spans the path's bounds.
  void FillPath(const TPathData& path, float opacity);
  void DrawPath(const TPathData& path, float opacity);

  // Draws the part Src of Bitmap (in its pixels) into Dst (in units). A copy that maps bitmap
  // pixels 1:1 onto device pixels is not filtered; any other is filtered smoothly, never
  // sampling outside Src. OpaqueCopy replaces the destination when the effective opacity is 1.
  void DrawBitmap(const TBitmap& bitmap, const TRectF& src, const TRectF& dst, float opacity,
                  TBitmapBlending blending = TBitmapBlending::Blend);

  // Draws Text into Rect in the settings' font and colour, aligned, wrapped and trimmed by them.
  void FillText(const TRectF& rect, const std::string& text, const TTextSettings& settings,
                float opacity);
  // The size Text takes when laid out for a rectangle of MaxSize (width matters only with
  // wrapping or trimming). Needs no canvas.
  static TSizeF MeasureText(const std::string& text, const TTextSettings& settings,
                            TSizeF maxSize = TTextLayoutCache::Unbounded);

  // Offscreen layers: what is drawn between BeginLayer and EndLayer goes into a transparent
  // layer instead of onto the canvas; layers nest. Composing a layer back applies only the
  // call's opacity, since what it holds already carries the canvas opacity it was drawn with.
  // Outside a scene, BeginLayer does nothing and EndLayer gives an empty layer.
  void BeginLayer();
  TCanvasLayer EndLayer();
  // Draws Layer moved by Offset (in the current units), combined by Op.
  void DrawLayer(const TCanvasLayer& layer, float opacity, TPointF offset = {},
                 TCompositeOperator op = TCompositeOperator::Over);
  // Fills with Color where Layer (moved by Offset) has alpha, in proportion to it: the layer
  // as a mask.
  void FillLayerMask(const TCanvasLayer& layer, TAlphaColor color, double opacity, TPointF offset = {});
  // Fills everything inside the clip with Color, combined by Op (Atop recolours what is drawn
  // and keeps its alpha).
  void FillClip(TAlphaColor color, TCompositeOperator op);
  // The bounds of the current clip in the current units.
  TRectF ClipBounds() const;

  // Writes the whole target surface of the canvas as a PNG file.
  bool SaveToPngFile(const std::string& fileName) const;

private:
  friend class TCanvasSaveState;
  struct TSavedState {
    TMatrix Matrix;
    float Opacity;
    std::unique_ptr<TBrush> Fill;         // null: the fill was not handed out in this scope
    std::unique_ptr<TStrokeBrush> Stroke; // likewise
  };
  void SaveState();
  void RestoreState();

  bool SetSource(const TBrush& brush, const TRectF& bounds, float opacity);
  void ApplyStrokeStyle();
  void FillCurrentPath(const TRectF& bounds, float opacity);
  // Draws Src of Bitmap (on whole pixels) into Dst from the bitmap's stretch cache; false when
  // the stretch does not land on whole device pixels or no copy is kept yet.
  bool DrawStretchedCopy(const TBitmap& bitmap, const TRectF& src, const TRectF& dst,
                         const cairo_matrix_t& toDevice, float alpha, TBitmapBlending blending);
  // Draws Pattern, a filtered region whose every row is of one colour, into Dst at full
  // opacity: one column of it is filtered, then each row filled with its colour. False when Dst
  // does not lie on whole device pixels.
  bool DrawFromOneColumn(cairo_pattern_t* pattern, const TRectF& dst, const cairo_matrix_t& toDevice,
                         TBitmapBlending blending);
  void StrokeCurrentPath(const TRectF& bounds, float opacity);

  cairo_t* FContext = nullptr; // one reference held
  TBitmap* FTarget = nullptr;  // not owned; null for a canvas on a context
  float FWidth = 0;
  float FHeight = 0;
  float FScale = 1;
  TCanvasOrientation FOrientation = TCanvasOrientation::TopDown;
  int FSceneCount = 0;
  int FLayerCount = 0;
  cairo_matrix_t FBaseMatrix{};
  TMatrix FMatrix;
  float FOpacity = 1;
  std::unique_ptr<TBrush> FFill;
  std::unique_ptr<TStrokeBrush> FStroke;
  std::vector<TSavedState> FSaved;
};

// Saves the canvas state (matrix, clip, opacity, brushes) for the lifetime of the scope.
class TCanvasSaveState {
public:
  explicit TCanvasSaveState(TCanvas& canvas) : FCanvas(canvas) { FCanvas.SaveState(); }
  ~TCanvasSaveState() { FCanvas.RestoreState(); }
  TCanvasSaveState(const TCanvasSaveState&) = delete;
  TCanvasSaveState& operator=(const TCanvasSaveState&) = delete;

private:
  TCanvas& FCanvas;
};

} // namespace Fmx
