/*
 * Helpers shared by the painters: conversion from packed 32-bit colours to Cairo's 0..1 channels,
 * a rounded-rectangle path builder with per-side rounding, a vertical gradient fill of the
 * caller's path, and a layered soft shadow. SoftShadow builds each of its layers with
 * RoundedRectPath and fills it at once, so no path is left over for the caller.
 */
#include "styles/artwork/PaintBox.h"

#include <algorithm>
#include <cmath>

namespace Kivra::Artwork {

namespace {
// The packed colour keeps alpha in bits 24-31, red in 16-23, green in 8-15 and blue in 0-7; the
// shift picks one byte and scales it to 0..1, so 0x7F gives 127/255, about 0.498.
double Channel(Fmx::TAlphaColor c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }
} // namespace

void SetColor(cairo_t* cr, Fmx::TAlphaColor c) {
  cairo_set_source_rgba(cr, Channel(c, 16), Channel(c, 8), Channel(c, 0), Channel(c, 24));
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius,
                     TRoundEnds ends) {
  // The radius is clamped to half the shorter side and to zero: a 10 x 6 rectangle asked for
  // radius 4 gets 3, so its short ends become full half-circles, and a negative radius gives
  // square corners.
  const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
  // Top rounds only the two upper corners and leaves the bottom square; None leaves all four
  // square.
  const bool tl = ends == TRoundEnds::Both || ends == TRoundEnds::Left || ends == TRoundEnds::Top;
  const bool bl = ends == TRoundEnds::Both || ends == TRoundEnds::Left;
  const bool tr = ends == TRoundEnds::Both || ends == TRoundEnds::Right || ends == TRoundEnds::Top;
  const bool br = ends == TRoundEnds::Both || ends == TRoundEnds::Right;
  // A new sub-path keeps the first arc from being joined by a line to the context's current point;
  // the outline then runs clockwise from the top-right corner.
  cairo_new_sub_path(cr);
  if (tr) cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  else cairo_move_to(cr, x + w, y);
  if (br) cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  else cairo_line_to(cr, x + w, y + h);
  if (bl) cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  else cairo_line_to(cr, x, y + h);
  if (tl) cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  else cairo_line_to(cr, x, y);
  cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Fmx::TAlphaColor top,
                  Fmx::TAlphaColor bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, Channel(top, 16), Channel(top, 8), Channel(top, 0),
                                    Channel(top, 24));
  cairo_pattern_add_color_stop_rgba(p, 1, Channel(bottom, 16), Channel(bottom, 8),
                                    Channel(bottom, 0), Channel(bottom, 24));
  // The fill consumes the current path; releasing the pattern afterwards drops only this
  // function's reference, since Cairo holds its own while the pattern is the source.
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void SoftShadow(const TPaintBox& box, double x, double y, double w, double h, double radius,
                TRoundEnds ends, double alpha) {
  // Three layers: the nearest is the darkest and the narrowest, the outer ones spread wider
  // and fade, which reads as a blur of about one unit.
  static constexpr double Spread[] = {0.0, 0.35, 0.7};
  static constexpr double Drop[] = {0.35, 0.6, 0.9};
  static constexpr double Weight[] = {0.55, 0.3, 0.15};
  cairo_t* cr = box.Cr;
  // Outermost layer first, so the darker inner copies land on top and overlapping alphas compound.
  // With alpha 0.4 the outer copy is 0.7 wider on each side, 0.9 lower and drawn at 0.06; the
  // nearest keeps the width and is 0.35 lower at 0.22. The height never spreads.
  for (int i = 2; i >= 0; --i) {
    RoundedRectPath(cr, x - Spread[i], y + Drop[i], w + 2 * Spread[i], h, radius + Spread[i], ends);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha * Weight[i]);
    cairo_fill(cr);
  }
}

} // namespace Kivra::Artwork
