#include "platform/graphics/Canvas.h"

#include "platform/graphics/StretchCache.h"
#include "platform/graphics/TextLayoutCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace Fmx {

namespace {

constexpr double Deg90 = std::numbers::pi / 2;

TRectF Normalized(const TRectF& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}

cairo_matrix_t ToCairo(const TMatrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.M11, m.M12, m.M21, m.M22, m.M31, m.M32);
  return c;
}

// One corner of a rectangle's outline, walked clockwise: the corner point C, where the curve
// starts (S) and ends (E), and the direction of the start on a circle about the curve's centre.
struct TCornerGeometry {
  TPointF C, S, E;
  double StartAngle;
};

// The corners in clockwise order, from the top right; each one's radii are 0 when it is square.
std::array<TCornerGeometry, 4> CornersOf(const TRectF& r, float xRadius, float yRadius,
                                         TCorners corners) {
  float xr = std::clamp(xRadius, 0.0f, r.Width() / 2);
  float yr = std::clamp(yRadius, 0.0f, r.Height() / 2);
  if (xr <= 0 || yr <= 0) xr = yr = 0;
  auto rx = [&](TCorner c) { return corners.Contains(c) ? xr : 0.0f; };
  auto ry = [&](TCorner c) { return corners.Contains(c) ? yr : 0.0f; };
  const float L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
  return {{
      {{R, T}, {R - rx(TCorner::TopRight), T}, {R, T + ry(TCorner::TopRight)}, -Deg90},
      {{R, B}, {R, B - ry(TCorner::BottomRight)}, {R - rx(TCorner::BottomRight), B}, 0},
      {{L, B}, {L + rx(TCorner::BottomLeft), B}, {L, B - ry(TCorner::BottomLeft)}, Deg90},
      {{L, T}, {L, T + ry(TCorner::TopLeft)}, {L + rx(TCorner::TopLeft), T}, 2 * Deg90},
  }};
}

void EllipticArc(cairo_t* cr, TPointF centre, double rx, double ry, double a0, double a1,
                 bool negative) {
  cairo_save(cr);
  cairo_translate(cr, centre.X, centre.Y);
  cairo_scale(cr, rx, ry);
  if (negative) cairo_arc_negative(cr, 0, 0, 1, a0, a1);
  else cairo_arc(cr, 0, 0, 1, a0, a1);
  cairo_restore(cr);
}

// Continues the current path from the corner's S to its E in the shape of CornerType.
void AddCorner(cairo_t* cr, const TCornerGeometry& c, TCornerType cornerType) {
  const double rx = std::abs(c.E.X - c.S.X), ry = std::abs(c.E.Y - c.S.Y);
  cairo_line_to(cr, c.S.X, c.S.Y);
  if (rx <= 0 || ry <= 0) return;
  const TPointF inner = c.S + c.E - c.C;
  switch (cornerType) {
  case TCornerType::Round:
    EllipticArc(cr, inner, rx, ry, c.StartAngle, c.StartAngle + Deg90, false);
    break;
  case TCornerType::InnerRound:
    EllipticArc(cr, c.C, rx, ry, c.StartAngle + 3 * Deg90, c.StartAngle + 2 * Deg90, true);
    break;
  case TCornerType::InnerLine:
    cairo_line_to(cr, inner.X, inner.Y);
    break;
  case TCornerType::Bevel:
    break;
  }
  cairo_line_to(cr, c.E.X, c.E.Y);
}

void AddRectPath(cairo_t* cr, const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                 TCornerType cornerType) {
  auto cs = CornersOf(rect, xRadius, yRadius, corners);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cs[3].E.X, cs[3].E.Y);
  for (const TCornerGeometry& c : cs) AddCorner(cr, c, cornerType);
  cairo_close_path(cr);
}

// The edges in Sides as open runs of the outline. Edge i runs from corner i-1 to corner i
// (edges Top, Right, Bottom, Left; corners TopRight, BottomRight, BottomLeft, TopLeft); a corner
// between two drawn edges is drawn, an edge that ends at an undrawn corner goes to its point.
void AddSidesPath(cairo_t* cr, const TRectF& rect, float xRadius, float yRadius,
                  TCorners corners, TSides sides, TCornerType cornerType) {
  auto cs = CornersOf(rect, xRadius, yRadius, corners);
  const bool edge[4] = {sides.Contains(TSide::Top), sides.Contains(TSide::Right),
                        sides.Contains(TSide::Bottom), sides.Contains(TSide::Left)};
  if (edge[0] && edge[1] && edge[2] && edge[3]) {
    AddRectPath(cr, rect, xRadius, yRadius, corners, cornerType);
    return;
  }
  int first = 0;
  while (edge[(first + 3) % 4]) ++first; // an edge with no drawn edge before it
  bool open = false;
  for (int k = 0; k < 4; ++k) {
    int i = (first + k) % 4;
    if (!edge[i]) {
      open = false;
      continue;
    }
    const TCornerGeometry& prev = cs[(i + 3) % 4];
    const TCornerGeometry& next = cs[i];
    if (!open) {
      cairo_move_to(cr, prev.C.X, prev.C.Y);
      open = true;
    }
    if (edge[(i + 1) % 4]) AddCorner(cr, next, cornerType);
    else cairo_line_to(cr, next.C.X, next.C.Y);
  }
}

void AddEllipsePath(cairo_t* cr, const TRectF& rect) {
  TRectF r = Normalized(rect);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  cairo_new_sub_path(cr);
  EllipticArc(cr, r.CenterPoint(), r.Width() / 2, r.Height() / 2, 0, 4 * Deg90, false);
  cairo_close_path(cr);
}

void AddPath(cairo_t* cr, const TPathData& path) {
  const auto& pts = path.Points();
  for (size_t i = 0; i < pts.size(); ++i) {
    const TPointF p = pts[i].Point;
    switch (pts[i].Kind) {
    case TPathPointKind::MoveTo: cairo_move_to(cr, p.X, p.Y); break;
    case TPathPointKind::LineTo:
      if (cairo_has_current_point(cr)) cairo_line_to(cr, p.X, p.Y);
      else cairo_move_to(cr, p.X, p.Y);
      break;
    case TPathPointKind::CurveTo:
      if (i + 2 < pts.size() && pts[i + 1].Kind == TPathPointKind::CurveTo &&
          pts[i + 2].Kind == TPathPointKind::CurveTo) {
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, p.X, p.Y);
        cairo_curve_to(cr, p.X, p.Y, pts[i + 1].Point.X, pts[i + 1].Point.Y, pts[i + 2].Point.X,
                       pts[i + 2].Point.Y);
      }
      i += 2; // an incomplete curve at the end is dropped
      break;
    case TPathPointKind::Close: cairo_close_path(cr); break;
    }
  }
}

void SetSourceColor(cairo_t* cr, TAlphaColor c, float opacity) {
  cairo_set_source_rgba(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0,
                        AlphaOf(c) / 255.0 * opacity);
}

// Fills the rectangle from the source already set, at Alpha; an opaque copy replaces what is
// below instead of blending over it.
void FillRectFromSource(cairo_t* cr, double x, double y, double w, double h, float alpha,
                        TBitmapBlending blending) {
  if (alpha >= 1 && blending == TBitmapBlending::OpaqueCopy)
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  if (alpha >= 1) {
    cairo_fill(cr);
  } else {
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
}

bool IsNearInteger(double v) { return std::abs(v - std::round(v)) < 1e-4; }

// Dst's device pixels under ToDevice, when it is mapped without turning onto whole pixels.
struct TDevicePixels {
  int Left, Top, Width, Height;
};
std::optional<TDevicePixels> WholeDevicePixels(const TRectF& dst, const cairo_matrix_t& toDevice) {
  if (toDevice.xy != 0 || toDevice.yx != 0 || toDevice.xx <= 0 || toDevice.yy <= 0) return std::nullopt;
  const double x0 = toDevice.xx * dst.Left + toDevice.x0, x1 = toDevice.xx * dst.Right + toDevice.x0;
  const double y0 = toDevice.yy * dst.Top + toDevice.y0, y1 = toDevice.yy * dst.Bottom + toDevice.y0;
  if (!IsNearInteger(x0) || !IsNearInteger(x1) || !IsNearInteger(y0) || !IsNearInteger(y1))
    return std::nullopt;
  const int left = int(std::lround(x0)), top = int(std::lround(y0));
  return TDevicePixels{left, top, int(std::lround(x1)) - left, int(std::lround(y1)) - top};
}

// The pixels of a region of whole pixels within a 32-bit image surface, row by row; none for
// a surface of another kind.
class TRegionPixels {
public:
  TRegionPixels(cairo_surface_t* surface, const TRectF& region) {
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return;
    cairo_surface_flush(surface);
    FData = cairo_image_surface_get_data(surface);
    FStride = size_t(cairo_image_surface_get_stride(surface));
    FLeft = int(std::lround(region.Left));
    FTop = int(std::lround(region.Top));
    FWidth = FData ? int(std::lround(region.Width())) : 0;
    FHeight = FData ? int(std::lround(region.Height())) : 0;
  }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  const uint32_t* Row(int y) const {
    return reinterpret_cast<const uint32_t*>(FData + (FTop + y) * FStride) + FLeft;
  }

private:
  const unsigned char* FData = nullptr;
  size_t FStride = 0;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
};

// The premultiplied pixel that every pixel of the region is, if they are all one.
std::optional<uint32_t> UniformPixel(const TRegionPixels& pixels) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return std::nullopt;
  const uint32_t first = pixels.Row(0)[0];
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x)
      if (pixels.Row(y)[x] != first) return std::nullopt;
  return first;
}

// Whether every row of the region is of one colour.
bool RowsAreUniform(const TRegionPixels& pixels) {
  if (pixels.Width() <= 0) return false;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 1; x < pixels.Width(); ++x)
      if (pixels.Row(y)[x] != pixels.Row(y)[0]) return false;
  return true;
}

// Sets a premultiplied pixel as the source colour. Cairo keeps colours as 16-bit premultiplied
// channels, so each 8-bit channel comes back exactly as it was.
void SetSourcePixel(cairo_t* cr, uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  if (a == 0) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    return;
  }
  const auto channel = [a](uint32_t c) { return std::min(1.0, double(c) / a); };
  cairo_set_source_rgba(cr, channel(pixel >> 16 & 0xFF), channel(pixel >> 8 & 0xFF),
                        channel(pixel & 0xFF), a / 255.0);
}

cairo_operator_t ToCairo(TCompositeOperator op) {
  switch (op) {
  case TCompositeOperator::Atop: return CAIRO_OPERATOR_ATOP;
  case TCompositeOperator::DestIn: return CAIRO_OPERATOR_DEST_IN;
  case TCompositeOperator::DestOut: return CAIRO_OPERATOR_DEST_OUT;
  case TCompositeOperator::Source: return CAIRO_OPERATOR_SOURCE;
  case TCompositeOperator::Over: break;
  }
  return CAIRO_OPERATOR_OVER;
}

} // namespace

TCanvas::TCanvas(TBitmap& target)
    : FTarget(&target), FWidth(target.Width() / target.BitmapScale()),
      FHeight(target.Height() / target.BitmapScale()), FScale(target.BitmapScale()),
      FFill(std::make_unique<TBrush>(TBrushKind::Solid, TAlphaColors::White)),
      FStroke(std::make_unique<TStrokeBrush>(TBrushKind::Solid, TAlphaColors::Black)) {
  cairo_surface_t* surface = target.Surface();
  if (!surface) surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  else cairo_surface_reference(surface);
  FContext = cairo_create(surface);
  cairo_surface_destroy(surface); // the context holds its own reference
  cairo_scale(FContext, FScale, FScale);
}

TCanvas::TCanvas(cairo_t* context, float width, float height, float scale,
                 TCanvasOrientation orientation)
    : FContext(cairo_reference(context)), FWidth(width), FHeight(height), FScale(scale),
      FOrientation(orientation),
      FFill(std::make_unique<TBrush>(TBrushKind::Solid, TAlphaColors::White)),
      FStroke(std::make_unique<TStrokeBrush>(TBrushKind::Solid, TAlphaColors::Black)) {}

TCanvas::~TCanvas() {
  while (FSceneCount > 0) EndScene();
  cairo_destroy(FContext);
}

bool TCanvas::BeginScene() {
  if (cairo_status(FContext) != CAIRO_STATUS_SUCCESS) return false;
  if (FTarget && FTarget->IsEmpty()) return false;
  if (FSceneCount++ > 0) return true;
  // Stretched copies of what is drawn on here would show its old pixels.
  TStretchCache::Forget(cairo_get_target(FContext));
  TStretchCache::NextScene();
  cairo_save(FContext);
  if (FOrientation == TCanvasOrientation::FlipY) cairo_scale(FContext, 1, -1);
  cairo_get_matrix(FContext, &FBaseMatrix);
  FMatrix = TMatrix::Identity();
  FOpacity = 1;
  cairo_new_path(FContext);
  return true;
}

void TCanvas::EndScene() {
  if (FSceneCount == 0 || --FSceneCount > 0) return;
  FSaved.clear();
  cairo_restore(FContext);
  cairo_surface_flush(cairo_get_target(FContext));
}

void TCanvas::Clear(TAlphaColor color) { ClearRect({0, 0, FWidth, FHeight}, color); }

void TCanvas::ClearRect(const TRectF& rect, TAlphaColor color) {
  if (!InScene()) return;
  cairo_save(FContext);
  cairo_set_matrix(FContext, &FBaseMatrix);
  cairo_set_operator(FContext, CAIRO_OPERATOR_SOURCE);
  SetSourceColor(FContext, color, 1);
  TRectF r = Normalized(rect);
  cairo_rectangle(FContext, r.Left, r.Top, r.Width(), r.Height());
  cairo_fill(FContext);
  cairo_restore(FContext);
}

void TCanvas::SetMatrix(const TMatrix& m) {
  FMatrix = m;
  if (!InScene()) return;
  cairo_matrix_t local = ToCairo(m), full;
  cairo_matrix_multiply(&full, &local, &FBaseMatrix);
  cairo_set_matrix(FContext, &full);
}

void TCanvas::IntersectClipRect(const TRectF& rect) {
  if (!InScene()) return;
  TRectF r = Normalized(rect);
  cairo_new_path(FContext);
  cairo_rectangle(FContext, r.Left, r.Top, r.Width(), r.Height());
  cairo_clip(FContext);
}

void TCanvas::IntersectClipPath(const TPathData& path) {
  if (!InScene()) return;
  cairo_new_path(FContext);
  AddPath(FContext, path);
  cairo_set_fill_rule(FContext, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(FContext);
  cairo_set_fill_rule(FContext, CAIRO_FILL_RULE_WINDING);
}

void TCanvas::SaveState() {
  cairo_save(FContext);
  FSaved.push_back(TSavedState{FMatrix, FOpacity, nullptr, nullptr});
}

void TCanvas::RestoreState() {
  if (FSaved.empty()) return; // the scene ended inside the guard; EndScene restored Cairo
  TSavedState& s = FSaved.back();
  FMatrix = s.Matrix;
  FOpacity = s.Opacity;
  if (s.Fill) FFill->Assign(s.Fill.get());
  if (s.Stroke) FStroke->Assign(s.Stroke.get());
  FSaved.pop_back();
  cairo_restore(FContext);
}

// A brush can only change after it has been handed out, so the innermost saved state takes its
// copy then: the brush is still as it was when that state was saved.
TBrush* TCanvas::Fill() {
  if (!FSaved.empty() && !FSaved.back().Fill) {
    FSaved.back().Fill = std::make_unique<TBrush>();
    FSaved.back().Fill->Assign(FFill.get());
  }
  return FFill.get();
}

TStrokeBrush* TCanvas::Stroke() {
  if (!FSaved.empty() && !FSaved.back().Stroke) {
    FSaved.back().Stroke = std::make_unique<TStrokeBrush>();
    FSaved.back().Stroke->Assign(FStroke.get());
  }
  return FStroke.get();
}

bool TCanvas::SetSource(const TBrush& brush, const TRectF& bounds, float opacity) {
  const float alpha = opacity * FOpacity;
  if (alpha <= 0 || !brush.IsVisible()) return false;
  if (brush.Kind() == TBrushKind::Solid) {
    SetSourceColor(FContext, brush.Color(), alpha);
    return true;
  }
  const TGradient& g = *brush.Gradient();
  cairo_pattern_t* pattern;
  if (g.Style() == TGradientStyle::Radial) {
    TPointF c = bounds.CenterPoint();
    pattern = cairo_pattern_create_radial(c.X, c.Y, 0, c.X, c.Y,
                                          std::max(bounds.Width(), bounds.Height()) / 2);
  } else {
    auto at = [&](TPointF p) {
      return TPointF{bounds.Left + p.X * bounds.Width(), bounds.Top + p.Y * bounds.Height()};
    };
    TPointF a = at(g.StartPosition()), b = at(g.StopPosition());
    pattern = cairo_pattern_create_linear(a.X, a.Y, b.X, b.Y);
  }
  for (int i = 0; i < g.Points()->Count(); ++i) {
    const TGradientPoint* p = g.Points()->Points(i);
    TAlphaColor c = p->Color();
    cairo_pattern_add_color_stop_rgba(pattern, p->Offset(), RedOf(c) / 255.0, GreenOf(c) / 255.0,
                                      BlueOf(c) / 255.0, AlphaOf(c) / 255.0 * alpha);
  }
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(FContext, pattern);
  cairo_pattern_destroy(pattern);
  return true;
}

void TCanvas::ApplyStrokeStyle() {
  cairo_set_line_width(FContext, FStroke->Thickness());
  cairo_set_line_cap(FContext,
                     FStroke->Cap() == TStrokeCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  static constexpr cairo_line_join_t Joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                CAIRO_LINE_JOIN_BEVEL};
  cairo_set_line_join(FContext, Joins[static_cast<int>(FStroke->Join())]);
}

void TCanvas::FillCurrentPath(const TRectF& bounds, float opacity) {
  if (SetSource(*FFill, bounds, opacity)) cairo_fill(FContext);
  cairo_new_path(FContext);
}

void TCanvas::StrokeCurrentPath(const TRectF& bounds, float opacity) {
  if (FStroke->Thickness() > 0 && SetSource(*FStroke, bounds, opacity)) {
    ApplyStrokeStyle();
    cairo_stroke(FContext);
  }
  cairo_new_path(FContext);
}

void TCanvas::FillRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                       float opacity, TCornerType cornerType) {
  if (!InScene()) return;
  TRectF r = Normalized(rect);
  AddRectPath(FContext, r, xRadius, yRadius, corners, cornerType);
  FillCurrentPath(r, opacity);
}

void TCanvas::DrawRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                       float opacity, TCornerType cornerType) {
  if (!InScene()) return;
  TRectF r = Normalized(rect);
  AddRectPath(FContext, r, xRadius, yRadius, corners, cornerType);
  StrokeCurrentPath(r, opacity);
}

void TCanvas::DrawRectSides(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                            float opacity, TSides sides, TCornerType cornerType) {
  if (!InScene()) return;
  TRectF r = Normalized(rect);
  AddSidesPath(FContext, r, xRadius, yRadius, corners, sides, cornerType);
  StrokeCurrentPath(r, opacity);
}

void TCanvas::FillEllipse(const TRectF& rect, float opacity) {
  if (!InScene()) return;
  AddEllipsePath(FContext, rect);
  FillCurrentPath(Normalized(rect), opacity);
}

void TCanvas::DrawEllipse(const TRectF& rect, float opacity) {
  if (!InScene()) return;
  AddEllipsePath(FContext, rect);
  StrokeCurrentPath(Normalized(rect), opacity);
}

void TCanvas::DrawLine(TPointF from, TPointF to, float opacity) {
  if (!InScene()) return;
  cairo_move_to(FContext, from.X, from.Y);
  cairo_line_to(FContext, to.X, to.Y);
  StrokeCurrentPath(Normalized({from.X, from.Y, to.X, to.Y}), opacity);
}

void TCanvas::FillPath(const TPathData& path, float opacity) {
  if (!InScene()) return;
  AddPath(FContext, path);
  cairo_set_fill_rule(FContext, CAIRO_FILL_RULE_EVEN_ODD);
  FillCurrentPath(path.GetBounds(), opacity);
  cairo_set_fill_rule(FContext, CAIRO_FILL_RULE_WINDING);
}

void TCanvas::DrawPath(const TPathData& path, float opacity) {
  if (!InScene()) return;
  AddPath(FContext, path);
  StrokeCurrentPath(path.GetBounds(), opacity);
}

void TCanvas::DrawBitmap(const TBitmap& bitmap, const TRectF& src, const TRectF& dst,
                         float opacity, TBitmapBlending blending) {
  const float alpha = opacity * FOpacity;
  if (!InScene() || bitmap.IsEmpty() || alpha <= 0) return;
  const TRectF s = TRectF::Intersect(Normalized(src), {0, 0, float(bitmap.Width()), float(bitmap.Height())});
  const TRectF d = Normalized(dst);
  if (s.IsEmpty() || d.IsEmpty()) return;

  cairo_matrix_t toPattern; // unit space -> bitmap pixels
  cairo_matrix_init_translate(&toPattern, s.Left, s.Top);
  cairo_matrix_scale(&toPattern, s.Width() / d.Width(), s.Height() / d.Height());
  cairo_matrix_translate(&toPattern, -d.Left, -d.Top);
  // Device pixels -> bitmap pixels: a pure whole-pixel shift is a plain copy.
  cairo_matrix_t toDevice, device, deviceToPattern;
  cairo_get_matrix(FContext, &toDevice);
  device = toDevice;
  cairo_matrix_invert(&device);
  cairo_matrix_multiply(&deviceToPattern, &device, &toPattern);
  const bool oneToOne = std::abs(deviceToPattern.xx - 1) < 1e-6 && std::abs(deviceToPattern.yy - 1) < 1e-6 &&
                        std::abs(deviceToPattern.xy) < 1e-6 && std::abs(deviceToPattern.yx) < 1e-6 &&
                        IsNearInteger(deviceToPattern.x0) && IsNearInteger(deviceToPattern.y0);
  const bool wholePixels = IsNearInteger(s.Left) && IsNearInteger(s.Top) &&
                           IsNearInteger(s.Right) && IsNearInteger(s.Bottom);
  // A region of whole pixels that is filtered, not copied one to one.
  const bool stretched = wholePixels && !oneToOne;
  std::optional<TRegionPixels> pixels; // scanned at full opacity only (see below)
  if (stretched) {
    // Filtering a region of one colour gives that colour wherever it samples: the region is
    // filled with it, which is far cheaper than filtering and needs no stretched copy. Most of
    // a style's stretched area is such a region (the flat middles of its faces). Not below full
    // opacity: Cairo would fold the opacity into the colour, not apply it as the filtered
    // picture's mask, and round differently.
    if (alpha >= 1) pixels.emplace(bitmap.Surface(), s);
    if (const std::optional<uint32_t> pixel = pixels ? UniformPixel(*pixels) : std::nullopt) {
      cairo_save(FContext);
      SetSourcePixel(FContext, *pixel);
      FillRectFromSource(FContext, d.Left, d.Top, d.Width(), d.Height(), alpha, blending);
      cairo_restore(FContext);
      return;
    }
    if (DrawStretchedCopy(bitmap, s, d, toDevice, alpha, blending)) return;
  }

  // A filtered region on whole pixels is drawn from a sub-surface, so that filtering at its
  // edges repeats its own border pixels instead of reaching into its neighbours in the atlas.
  // A plain copy samples nothing outside the region and needs none.
  cairo_surface_t* source = bitmap.Surface();
  TSurfacePtr region;
  if (stretched) {
    region.reset(cairo_surface_create_for_rectangle(source, std::round(s.Left), std::round(s.Top),
                                                    std::round(s.Width()), std::round(s.Height())));
    source = region.get();
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, -std::round(s.Left), -std::round(s.Top));
    cairo_matrix_multiply(&toPattern, &toPattern, &shift);
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
  cairo_pattern_set_matrix(pattern, &toPattern);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, oneToOne ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);

  // A region stretched across whose rows are each of one colour (a face's gradient from top to
  // bottom) filters to the same colour all along each row: where no copy is kept yet (a first
  // paint), one column of it is filtered instead of the whole. At full opacity only, as for a
  // region of one colour.
  if (pixels && RowsAreUniform(*pixels) && DrawFromOneColumn(pattern, d, toDevice, blending)) {
    cairo_pattern_destroy(pattern);
    return;
  }

  cairo_save(FContext);
  cairo_set_source(FContext, pattern);
  FillRectFromSource(FContext, d.Left, d.Top, d.Width(), d.Height(), alpha, blending);
  cairo_restore(FContext);
  cairo_pattern_destroy(pattern);
}

bool TCanvas::DrawStretchedCopy(const TBitmap& bitmap, const TRectF& src, const TRectF& dst,
                                const cairo_matrix_t& toDevice, float alpha,
                                TBitmapBlending blending) {
  // Only an axis-aligned stretch onto whole device pixels looks the same from a copy.
  const std::optional<TDevicePixels> device = WholeDevicePixels(dst, toDevice);
  if (!device) return false;
  const int left = device->Left, top = device->Top;
  const TStretchKey key{int(std::lround(src.Left)),    int(std::lround(src.Top)),
                        int(std::lround(src.Width())), int(std::lround(src.Height())),
                        device->Width,                 device->Height};
  cairo_surface_t* copy = TStretchCache::Find(bitmap.Surface(), key, CAIRO_FILTER_GOOD);
  if (!copy) return false;
  cairo_save(FContext);
  cairo_identity_matrix(FContext);
  cairo_set_source_surface(FContext, copy, left, top);
  FillRectFromSource(FContext, left, top, key.Width, key.Height, alpha, blending);
  cairo_restore(FContext);
  return true;
}

bool TCanvas::DrawFromOneColumn(cairo_pattern_t* pattern, const TRectF& dst,
                                const cairo_matrix_t& toDevice, TBitmapBlending blending) {
  const std::optional<TDevicePixels> device = WholeDevicePixels(dst, toDevice);
  if (!device || device->Width <= 0 || device->Height <= 0) return false;
  const int left = device->Left, top = device->Top, width = device->Width, height = device->Height;
  // The destination's first column, filtered exactly as the whole would be: the same pattern
  // under the same device transform, shifted by whole pixels.
  TSurfacePtr column(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, height));
  if (cairo_surface_status(column.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_t* cr = cairo_create(column.get());
  cairo_translate(cr, -left, -top);
  cairo_transform(cr, &toDevice);
  cairo_set_source(cr, pattern);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, dst.Left, dst.Top, dst.Width(), dst.Height());
  cairo_fill(cr);
  cairo_destroy(cr);
  // Then each run of equal pixels in it, filled across the destination's width.
  const TRegionPixels pixels(column.get(), {0, 0, 1, float(height)});
  const auto pixel = [&pixels](int y) { return pixels.Row(y)[0]; };
  cairo_save(FContext);
  cairo_identity_matrix(FContext);
  for (int y = 0; y < pixels.Height();) {
    int end = y + 1;
    while (end < pixels.Height() && pixel(end) == pixel(y)) ++end;
    SetSourcePixel(FContext, pixel(y));
    FillRectFromSource(FContext, left, top + y, width, end - y, 1, blending);
    y = end;
  }
  cairo_restore(FContext);
  return true;
}

void TCanvas::FillText(const TRectF& rect, const std::string& text, const TTextSettings& settings,
                       float opacity) {
  const float alpha = opacity * FOpacity;
  if (!InScene() || text.empty() || alpha <= 0) return;
  const TTextLayout& layout = TTextLayoutCache::Instance().Get(text, settings, rect.Size());
  cairo_save(FContext);
  SetSourceColor(FContext, settings.FontColor(), alpha);
  layout.Draw(FContext, rect);
  cairo_restore(FContext);
  cairo_new_path(FContext);
}

TSizeF TCanvas::MeasureText(const std::string& text, const TTextSettings& settings, TSizeF maxSize) {
  return TTextLayoutCache::Instance().Get(text, settings, maxSize).TextSize();
}

void TCanvas::BeginLayer() {
  if (!InScene()) return;
  cairo_push_group(FContext);
  ++FLayerCount;
}

TCanvasLayer TCanvas::EndLayer() {
  if (FLayerCount == 0) return {};
  --FLayerCount;
  return TCanvasLayer(cairo_pop_group(FContext));
}

void TCanvas::DrawLayer(const TCanvasLayer& layer, float opacity, TPointF offset, TCompositeOperator op) {
  if (!InScene() || layer.IsEmpty()) return;
  cairo_save(FContext);
  cairo_translate(FContext, offset.X, offset.Y);
  cairo_set_operator(FContext, ToCairo(op));
  cairo_set_source(FContext, layer.Pattern());
  if (opacity >= 1)
    cairo_paint(FContext);
  else
    cairo_paint_with_alpha(FContext, opacity);
  cairo_restore(FContext);
}

void TCanvas::FillLayerMask(const TCanvasLayer& layer, TAlphaColor color, double opacity, TPointF offset) {
  if (!InScene() || layer.IsEmpty()) return;
  cairo_save(FContext);
  cairo_translate(FContext, offset.X, offset.Y);
  SetSourceColor(FContext, color, float(opacity));
  cairo_mask(FContext, layer.Pattern());
  cairo_restore(FContext);
}

void TCanvas::FillClip(TAlphaColor color, TCompositeOperator op) {
  if (!InScene()) return;
  cairo_save(FContext);
  cairo_set_operator(FContext, ToCairo(op));
  SetSourceColor(FContext, color, 1);
  cairo_paint(FContext);
  cairo_restore(FContext);
}

TRectF TCanvas::ClipBounds() const {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(FContext, &left, &top, &right, &bottom);
  return {float(left), float(top), float(right), float(bottom)};
}

bool TCanvas::SaveToPngFile(const std::string& fileName) const {
  cairo_surface_t* target = cairo_get_target(FContext);
  cairo_surface_flush(target);
  return cairo_surface_write_to_png(target, fileName.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace Fmx
