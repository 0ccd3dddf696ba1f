/*
 * Paints the flat pieces of the artwork onto a Cairo context, each painter filling the region of a
 * TPaintBox whose origin is its top-left corner and whose Width, Height and Pixel() give its size
 * and one pixel's width. Most paint a shape with FillVertical or a flat colour, then overlay a
 * one-pixel border or edge line. The title and toolbar bands share one gradient through
 * BarColorAt, keyed by distance from the top of the title band. Bars with round ends go through
 * Lengthwise, so each is drawn horizontally and turned for tall regions.
 */
#include "styles/artwork/SurfacePainters.h"

#include <algorithm>
#include <cmath>

namespace Kivra::Artwork {

namespace {

// The unified bar's colour at Y units from the top of the title band.
Fmx::TAlphaColor BarColorAt(double y) {
  // The gradient spans the title band plus 41 units below it, which is 69 units in all.
  static constexpr double Height = TitleBandHeight + 41;
  static constexpr int Top[3] = {0xEC, 0xEB, 0xEC};
  static constexpr int Bottom[3] = {0xD3, 0xD2, 0xD3};
  // Clamping makes rows past the span keep the bottom colour. For example, y = 28 gives t ≈ 0.406,
  // and red mixes as 236 − 25·0.406 ≈ 225.9, rounded to 0xE2.
  const double t = std::clamp(y / Height, 0.0, 1.0);
  auto mix = [t](int a, int b) { return uint32_t(std::lround(a + (b - a) * t)); };
  // The shifts bind tighter than the ors, so each channel lands in its own byte under the opaque
  // alpha.
  return 0xFF000000u | mix(Top[0], Bottom[0]) << 16 | mix(Top[1], Bottom[1]) << 8 |
         mix(Top[2], Bottom[2]);
}

// Lays the region out along its longer side: the callback draws a horizontal bar of the
// returned length and thickness.
template <class F> void Lengthwise(const TPaintBox& box, F draw) {
  cairo_t* cr = box.Cr;
  TCairoSave save(cr);
  // Rotating a quarter turn after moving the origin to the right edge makes the callback's x run
  // down the box and its y run across the width, so the same horizontal drawing fits a tall
  // region.
  if (box.Height > box.Width) {
    cairo_translate(cr, box.Width, 0);
    cairo_rotate(cr, M_PI / 2);
    draw(box.Height, box.Width);
  } else {
    draw(box.Width, box.Height);
  }
}

} // namespace

void PaintTitleBand(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  RoundedRectPath(cr, 0, 0, box.Width, box.Height, 4.5, TRoundEnds::Top);
  // The gradient samples the shared bar colour at the band's top and bottom, so it matches the
  // toolbar band starting where this band ends.
  FillVertical(cr, 0, box.Height, BarColorAt(0), BarColorAt(box.Height));
  // A light edge along the top, as on a lit window frame.
  RoundedRectPath(cr, 0, 0, box.Width, box.Height, 4.5, TRoundEnds::Top);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, box.Width, box.Pixel());
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
  // Clearing the clip leaves the context unclipped for whatever is painted next.
  cairo_reset_clip(cr);
}

void PaintToolbarBand(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  cairo_rectangle(cr, 0, 0, box.Width, box.Height);
  // Sampling from TitleBandHeight onward continues the title band's gradient. A 41-unit toolbar
  // reaches exactly the bottom colour.
  FillVertical(cr, 0, box.Height, BarColorAt(TitleBandHeight),
               BarColorAt(TitleBandHeight + box.Height));
  // The darker line sits inside the box's last pixel row, so the region's height is unchanged.
  cairo_rectangle(cr, 0, box.Height - box.Pixel(), box.Width, box.Pixel());
  SetColor(cr, 0xFFB1B1B1);
  cairo_fill(cr);
}

void PaintWhitePanel(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double px = box.Pixel();
  cairo_rectangle(cr, 0, 0, box.Width, box.Height);
  SetColor(cr, 0xFFCECECE);
  cairo_fill(cr);
  // The white fill is inset by one pixel on every side, so only a one-pixel grey frame shows.
  cairo_rectangle(cr, px, px, box.Width - 2 * px, box.Height - 2 * px);
  SetColor(cr, 0xFFFFFFFF);
  cairo_fill(cr);
}

void PaintSelectionFill(const TPaintBox& box) {
  cairo_rectangle(box.Cr, 0, 0, box.Width, box.Height);
  SetColor(box.Cr, 0xFF0069DA);
  cairo_fill(box.Cr);
}

void PaintRowSeparator(const TPaintBox& box) {
  // Transparent over the two end units, which are the link's cap insets.
  cairo_rectangle(box.Cr, 2, 0, box.Width - 4, box.Height);
  SetColor(box.Cr, 0xFFDADADA);
  cairo_fill(box.Cr);
}

namespace {

void HeaderBand(const TPaintBox& box, Fmx::TAlphaColor top, Fmx::TAlphaColor bottom) {
  cairo_t* cr = box.Cr;
  const double px = box.Pixel();
  // The band's gradient runs top to bottom, and its bottom pixel row is then overdrawn by a grey
  // line.
  cairo_rectangle(cr, 0, 0, box.Width, box.Height);
  FillVertical(cr, 0, box.Height, top, bottom);
  cairo_rectangle(cr, 0, box.Height - px, box.Width, px);
  SetColor(cr, 0xFFD6D6D6);
  cairo_fill(cr);
}

} // namespace

void PaintHeaderBand(const TPaintBox& box) { HeaderBand(box, 0xFFFBFBFB, 0xFFF4F4F4); }
void PaintHeaderBandPressed(const TPaintBox& box) { HeaderBand(box, 0xFFE6E6E6, 0xFFDCDCDC); }

void PaintMenuBar(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double px = box.Pixel();
  cairo_rectangle(cr, 0, 0, box.Width, box.Height);
  FillVertical(cr, 0, box.Height, 0xFFF6F6F6, 0xFFE9E9E9);
  cairo_rectangle(cr, 0, box.Height - px, box.Width, px);
  SetColor(cr, 0xFFC8C8C8);
  cairo_fill(cr);
}

void PaintSizeGrip(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // All three diagonals are gathered into one path and stroked once. Each runs from d units left
  // of the corner along the bottom to d units above it along the right, with a 1.5-unit margin.
  for (double d : {3.5, 6.5, 9.5}) {
    cairo_move_to(cr, w - d, h - 1.5);
    cairo_line_to(cr, w - 1.5, h - d);
  }
  SetColor(cr, 0xFF9A9A9A);
  cairo_stroke(cr);
}

void PaintSplitterGrip(const TPaintBox& box, bool pressed) {
  cairo_t* cr = box.Cr;
  // The radius is half the shorter side less 1.5 units, so the round dimple stays inside a
  // non-square region.
  cairo_arc(cr, box.Width / 2, box.Height / 2, std::min(box.Width, box.Height) / 2 - 1.5, 0, 2 * M_PI);
  FillVertical(cr, 0, box.Height, pressed ? 0xFF8C8C8C : 0xFFB4B4B4, pressed ? 0xFF7A7A7A : 0xFFA6A6A6);
}

void PaintGroupPanel(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double px = box.Pixel();
  RoundedRectPath(cr, 0, 0, box.Width, box.Height, 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.09);
  cairo_fill(cr);
  // The inner radius shrinks by one pixel so its corners stay concentric with the outer ones.
  RoundedRectPath(cr, px, px, box.Width - 2 * px, box.Height - 2 * px, 4 - px);
  // SOURCE replaces the outer 9% tint inside the inner shape rather than adding to it, so the
  // inside holds 4.5% black and the darker outer fill shows only as a one-pixel rim.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.045);
  cairo_fill(cr);
  // OVER is restored because the context is shared with the painters that run next.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void PaintEditField(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double px = box.Pixel();
  cairo_rectangle(cr, 0, 0, box.Width, box.Height);
  FillVertical(cr, 0, box.Height, 0xFFBDBDBD, 0xFFCECECE);
  cairo_rectangle(cr, px, px, box.Width - 2 * px, box.Height - 2 * px);
  SetColor(cr, 0xFFFFFFFF);
  cairo_fill(cr);
}

void PaintMenuPanel(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double px = box.Pixel();
  RoundedRectPath(cr, 0, 0, box.Width, box.Height, 5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
  cairo_fill(cr);
  RoundedRectPath(cr, px, px, box.Width - 2 * px, box.Height - 2 * px, 5 - px);
  // The opaque fill replaces the translucent shadow inside, leaving the 16% black only as a
  // one-pixel outline.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetColor(cr, 0xFFEBEBEB);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void PaintMenuBand(const TPaintBox& box) {
  cairo_rectangle(box.Cr, 0, 0, box.Width, box.Height);
  FillVertical(box.Cr, 0, box.Height, 0xFF1C78EA, 0xFF0069DA);
}

void PaintMenuSeparator(const TPaintBox& box) {
  cairo_rectangle(box.Cr, 0, 1, box.Width, 1);
  SetColor(box.Cr, 0xFFD7D7D7);
  cairo_fill(box.Cr);
}

void PaintScrollThumb(const TPaintBox& box) {
  Lengthwise(box, [&](double length, double thickness) {
    // A one-unit margin on each side; a radius of half the remaining thickness makes the ends
    // fully round. For example, thickness 8 gives a bar 6 thick with radius 3.
    const double t = thickness - 2;
    RoundedRectPath(box.Cr, 1, 1, length - 2, t, t / 2);
    cairo_set_source_rgba(box.Cr, 0, 0, 0, 0.47);
    cairo_fill(box.Cr);
  });
}

void PaintTrackLine(const TPaintBox& box, TBarColor color) {
  Lengthwise(box, [&](double length, double thickness) {
    RoundedRectPath(box.Cr, 0, 0, length, thickness, thickness / 2);
    SetColor(box.Cr, color == TBarColor::Blue ? 0xFF0069DA : 0xFFB9B9B9);
    cairo_fill(box.Cr);
  });
}

void PaintProgressTrack(const TPaintBox& box) {
  Lengthwise(box, [&](double length, double thickness) {
    const double px = box.Pixel();
    RoundedRectPath(box.Cr, 0, 0, length, thickness, thickness / 2);
    SetColor(box.Cr, 0xFFC6C6C6);
    cairo_fill(box.Cr);
    // The inner bar is inset by one pixel with a radius one pixel smaller, leaving a grey ring of
    // even width. Its gradient runs across the bar's thickness in the turned frame.
    RoundedRectPath(box.Cr, px, px, length - 2 * px, thickness - 2 * px, thickness / 2 - px);
    FillVertical(box.Cr, 0, thickness, 0xFFDADADA, 0xFFE6E6E6);
  });
}

void PaintProgressFill(const TPaintBox& box) {
  Lengthwise(box, [&](double length, double thickness) {
    RoundedRectPath(box.Cr, 0, 0, length, thickness, thickness / 2);
    FillVertical(box.Cr, 0, thickness, 0xFF4A9CFB, 0xFF0069DA);
  });
}

} // namespace Kivra::Artwork
