/*
 * Builds a rounded rectangle from a rectangle and two corner radii, which are clamped once at
 * construction. AppendTo turns them into a Cairo path of four elliptical quarter arcs joined by
 * straight edges. AddClip, Fill and Stroke each fetch the current graphics context, lay the path
 * into its port and then use it up; with no current context they return without drawing.
 */
#include "platform/native/BezierPath.h"

#include "platform/native/GraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Native {

// The upper bound is kept at 0 or above, so std::clamp never gets a ceiling below its floor for a
// negative size. A width of 10 with xRadius 8 gives 5, and xRadius -3 gives 0.
TBezierPath::TBezierPath(const NSRect& rect, float xRadius, float yRadius)
    : FRect(rect), FXRadius(std::clamp(xRadius, 0.0f, std::max(0.0f, rect.Size.Width / 2))),
      FYRadius(std::clamp(yRadius, 0.0f, std::max(0.0f, rect.Size.Height / 2))) {}

std::unique_ptr<TBezierPath> TBezierPath::BezierPathWithRoundedRect(const NSRect& rect,
                                                                    float xRadius, float yRadius) {
  return std::unique_ptr<TBezierPath>(new TBezierPath(rect, xRadius, yRadius));
}

void TBezierPath::AppendTo(cairo_t* cr) const {
  cairo_new_path(cr);
  double x = FRect.Left(), y = FRect.Bottom(), w = FRect.Size.Width, h = FRect.Size.Height;
  // Scaling by a zero radius would make the matrix singular, so such a path is a plain rectangle.
  if (FXRadius <= 0 || FYRadius <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Each corner is a quarter of an ellipse, drawn as a unit arc under a scaled matrix.
  auto corner = [&](double cx, double cy, double from) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, FXRadius, FYRadius);
    // cairo_arc first draws a line from the previous arc's end, which makes the straight edges.
    // The corners run bottom-right, top-right, top-left, bottom-left, counter-clockwise in y-up
    // space.
    cairo_arc(cr, 0, 0, 1, from, from + std::numbers::pi / 2);
    cairo_restore(cr);
  };
  corner(x + w - FXRadius, y + FYRadius, -std::numbers::pi / 2);
  corner(x + w - FXRadius, y + h - FYRadius, 0);
  corner(x + FXRadius, y + h - FYRadius, std::numbers::pi / 2);
  corner(x + FXRadius, y + FYRadius, std::numbers::pi);
  cairo_close_path(cr);
}

void TBezierPath::AddClip() const {
  TGraphicsContext* context = TGraphicsContext::CurrentContext();
  if (!context) return;
  AppendTo(context->GraphicsPort());
  cairo_clip(context->GraphicsPort());
}

void TBezierPath::Fill() const {
  TGraphicsContext* context = TGraphicsContext::CurrentContext();
  if (!context) return;
  AppendTo(context->GraphicsPort());
  cairo_fill(context->GraphicsPort());
}

void TBezierPath::Stroke(double lineWidth) const {
  TGraphicsContext* context = TGraphicsContext::CurrentContext();
  if (!context) return;
  cairo_set_line_width(context->GraphicsPort(), lineWidth);
  AppendTo(context->GraphicsPort());
  cairo_stroke(context->GraphicsPort());
}

} // namespace Native
