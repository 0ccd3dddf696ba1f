/*
 * Strokes and fills the atlas's small grey glyphs and the activity indicator's frames, each in the
 * units of the box it is given. Four local helpers carry the shared work: Polyline turns a point
 * list into a path, Pen sets colour, width and round caps and joins, and StrokeLine and
 * FillPolygon finish the path as a stroke or a closed fill. Most glyphs place their points at
 * fixed unit distances from the box's edges or centre, so they suit a box near the size they were
 * drawn for, while the tick, the search lens and a few others scale with the width.
 */
#include "styles/artwork/IconPainters.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace Kivra::Artwork {

namespace {

using TPoints = std::initializer_list<std::pair<double, double>>;

// Only sets up the next stroke: colour, width, and round caps and joins, so line ends and corners
// never show square.
void Pen(cairo_t* cr, Fmx::TAlphaColor color, double width) {
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Moves to the first point and draws lines to the rest; an empty list adds nothing, and a single
// point only moves.
void Polyline(cairo_t* cr, TPoints points) {
  bool first = true;
  for (auto [x, y] : points) {
    if (first) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
    first = false;
  }
}

// An open stroke in the icon grey unless another colour is given; cairo_stroke consumes the path,
// so each call starts fresh.
void StrokeLine(cairo_t* cr, TPoints points, double width, Fmx::TAlphaColor color = IconGrey) {
  Polyline(cr, points);
  Pen(cr, color, width);
  cairo_stroke(cr);
}

// Closes the point list back to its first point and fills it, by default in the icon grey.
void FillPolygon(cairo_t* cr, TPoints points, Fmx::TAlphaColor color = IconGrey) {
  Polyline(cr, points);
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill(cr);
}

} // namespace

void PaintChevron(const TPaintBox& box, TDirection direction, Fmx::TAlphaColor color,
                  double width) {
  // M keeps the whole stroke inside the box, half the line width plus half a unit from each edge:
  // with width 2 the points sit 1.5 units in.
  const double w = box.Width, h = box.Height, m = width / 2 + 0.5;
  switch (direction) {
  case TDirection::Left: StrokeLine(box.Cr, {{w - m, m}, {m, h / 2}, {w - m, h - m}}, width, color); break;
  case TDirection::Right: StrokeLine(box.Cr, {{m, m}, {w - m, h / 2}, {m, h - m}}, width, color); break;
  case TDirection::Up: StrokeLine(box.Cr, {{m, h - m}, {w / 2, m}, {w - m, h - m}}, width, color); break;
  case TDirection::Down: StrokeLine(box.Cr, {{m, m}, {w / 2, h - m}, {w - m, m}}, width, color); break;
  }
}

void PaintTick(const TPaintBox& box, Fmx::TAlphaColor color) {
  // Points lie on a 16-unit grid scaled by the width: a 32-unit box gives k 2 and a stroke 3.6
  // units wide.
  const double k = box.Width / 16;
  StrokeLine(box.Cr, {{3.5 * k, 8.5 * k}, {6.5 * k, 11.5 * k}, {12.5 * k, 4.5 * k}}, 1.8 * k, color);
}

void PaintUpDownChevrons(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  // Two carets 3.6 units apart at their bases, the upper pointing up and the lower down, each 3
  // units deep and 6 wide, in white.
  StrokeLine(box.Cr, {{w / 2 - 3, h / 2 - 1.8}, {w / 2, h / 2 - 4.8}, {w / 2 + 3, h / 2 - 1.8}}, 1.5, MarkWhite);
  StrokeLine(box.Cr, {{w / 2 - 3, h / 2 + 1.8}, {w / 2, h / 2 + 4.8}, {w / 2 + 3, h / 2 + 1.8}}, 1.5, MarkWhite);
}

void PaintMinusSign(const TPaintBox& box) {
  // A horizontal bar at mid-height, 3 units in from each side.
  StrokeLine(box.Cr, {{3, box.Height / 2}, {box.Width - 3, box.Height / 2}}, 1.6);
}

void PaintPlusSign(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  StrokeLine(box.Cr, {{3, h / 2}, {w - 3, h / 2}}, 1.6);
  StrokeLine(box.Cr, {{w / 2, 3}, {w / 2, h - 3}}, 1.6);
}

void PaintRefreshIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double cx = box.Width / 2, cy = box.Height / 2, r = box.Width / 2 - 3.5;
  // The arc runs clockwise from just past the top all the way round to just before it, leaving a
  // gap of 0.75 radians at the top.
  cairo_arc(cr, cx, cy, r, -M_PI / 2 + 0.5, -M_PI / 2 + 2 * M_PI - 0.25);
  Pen(cr, IconGrey, 1.6);
  cairo_stroke(cr);
  // The arrow head at the end of the arc, pointing along it.
  const double a = -M_PI / 2 - 0.25, ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
  FillPolygon(cr, {{ex - 1.2, ey - 3.6}, {ex + 3.8, ey}, {ex - 1.2, ey + 3.6}});
}

void PaintActionIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  // Three nodes, top right, middle left and bottom right, 5 to 5.5 units from their edges, joined
  // by lines and then covered by dots of radius 3.
  const std::pair<double, double> top{w - 5, 5}, mid{5.5, h / 2}, bottom{w - 5, h - 5};
  StrokeLine(cr, {top, mid, bottom}, 1.4);
  for (auto [x, y] : {top, mid, bottom}) {
    // Each circle starts a new sub-path so no line joins one dot to the next; all three then fill
    // at once.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
  }
  SetColor(cr, IconGrey);
  cairo_fill(cr);
}

void PaintPlayIcon(const TPaintBox& box) {
  // A triangle pointing right, 2 units in from the top, bottom and left and 1.5 from the right.
  FillPolygon(box.Cr, {{2, 2}, {box.Width - 1.5, box.Height / 2}, {2, box.Height - 2}});
}

void PaintRewindIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  // A 2.2-unit bar on the left, then a triangle pointing left toward it with its tip at 4.5.
  cairo_rectangle(box.Cr, 1.5, 2, 2.2, h - 4);
  SetColor(box.Cr, IconGrey);
  cairo_fill(box.Cr);
  FillPolygon(box.Cr, {{w - 1.5, 2}, {4.5, h / 2}, {w - 1.5, h - 2}});
}

void PaintForwardIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  FillPolygon(box.Cr, {{1.5, 2}, {w - 4.5, h / 2}, {1.5, h - 2}});
  // The mirror of the rewind icon: the triangle first, then the bar ending 1.5 units in from the
  // right.
  cairo_rectangle(box.Cr, w - 3.7, 2, 2.2, h - 4);
  SetColor(box.Cr, IconGrey);
  cairo_fill(box.Cr);
}

void PaintPauseIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  // Two 3.2-unit bars placed symmetrically about the centre, from -5 to -1.8 and from 1.8 to 5;
  // both fill at once.
  cairo_rectangle(box.Cr, w / 2 - 5, 2, 3.2, h - 4);
  cairo_rectangle(box.Cr, w / 2 + 1.8, 2, 3.2, h - 4);
  SetColor(box.Cr, IconGrey);
  cairo_fill(box.Cr);
}

void PaintStopIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  // Two diagonals 3 units in from the corners, crossing in an X.
  StrokeLine(box.Cr, {{3, 3}, {w - 3, h - 3}}, 2);
  StrokeLine(box.Cr, {{w - 3, 3}, {3, h - 3}}, 2);
}

void PaintArrowIcon(const TPaintBox& box, TDirection direction) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  // Every direction other than Left draws the right-pointing arrow; the head's arms reach 5.5
  // units above and below the shaft and 5.5 units back along it.
  if (direction == TDirection::Left) {
    StrokeLine(cr, {{w - 3, h / 2}, {3.5, h / 2}}, 1.6);
    StrokeLine(cr, {{9, h / 2 - 5.5}, {3.5, h / 2}, {9, h / 2 + 5.5}}, 1.6);
  } else {
    StrokeLine(cr, {{3, h / 2}, {w - 3.5, h / 2}}, 1.6);
    StrokeLine(cr, {{w - 9, h / 2 - 5.5}, {w - 3.5, h / 2}, {w - 9, h / 2 + 5.5}}, 1.6);
  }
}

void PaintReplyIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  cairo_move_to(cr, 4, 8);
  // The curve runs from beside the head's point at 4,8 to the bottom right; the head's points are
  // fixed units, not scaled with the box.
  cairo_curve_to(cr, 13, 8, w - 2.5, 9.5, w - 2.5, h - 2);
  Pen(cr, IconGrey, 1.6);
  cairo_stroke(cr);
  StrokeLine(cr, {{9.5, 2.5}, {3.5, 8}, {9.5, 13.5}}, 1.6);
}

void PaintSearchIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  // The lens radius is 0.3 of the width, its centre 2.5 units plus the radius from the top left;
  // the handle starts 0.72 of the radius out along the diagonal, about where the circle meets it,
  // and runs to the bottom right.
  const double r = box.Width * 0.3;
  cairo_arc(cr, 2 + r + 0.5, 2 + r + 0.5, r, 0, 2 * M_PI);
  Pen(cr, IconGrey, 1.6);
  cairo_stroke(cr);
  const double o = 2 + r + 0.5 + r * 0.72;
  StrokeLine(cr, {{o, o}, {box.Width - 2.5, box.Height - 2.5}}, 2.4);
}

void PaintBookmarksIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  // A closed ribbon outline: square at the top, with a notch rising 5 units from the bottom
  // corners to the middle.
  Polyline(box.Cr, {{3.5, 2}, {w - 3.5, 2}, {w - 3.5, h - 2}, {w / 2, h - 7}, {3.5, h - 2}});
  cairo_close_path(box.Cr);
  Pen(box.Cr, IconGrey, 1.5);
  cairo_stroke(box.Cr);
}

void PaintTrashIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  // Lid line, handle, body and three ribs; the body narrows from 4 units in at the lid to 5 at the
  // bottom.
  StrokeLine(cr, {{2, 5}, {w - 2, 5}}, 1.5);
  StrokeLine(cr, {{w / 2 - 2.5, 5}, {w / 2 - 2.5, 2.5}, {w / 2 + 2.5, 2.5}, {w / 2 + 2.5, 5}}, 1.3);
  Polyline(cr, {{4, 5}, {5, h - 1.8}, {w - 5, h - 1.8}, {w - 4, 5}});
  Pen(cr, IconGrey, 1.5);
  cairo_stroke(cr);
  for (double x : {w / 2 - 2.5, w / 2, w / 2 + 2.5}) StrokeLine(cr, {{x, 8}, {x, h - 5}}, 1.1);
}

void PaintOrganizeIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  Polyline(box.Cr, {{2, 3}, {9, 3}, {11, 5.5}, {w - 2, 5.5}, {w - 2, h - 2}, {2, h - 2}});
  cairo_close_path(box.Cr);
  Pen(box.Cr, IconGrey, 1.5);
  cairo_stroke(box.Cr);
  StrokeLine(box.Cr, {{2, 8.5}, {w - 2, 8.5}}, 1.2);
}

void PaintCameraIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  // The body leaves 9 units on the right for a triangular lens pointing left, its tip at w - 6.5,
  // a unit clear of the body.
  RoundedRectPath(cr, 1.5, 2.5, w - 9, h - 5, 2);
  Pen(cr, IconGrey, 1.5);
  cairo_stroke(cr);
  FillPolygon(cr, {{w - 6.5, h / 2}, {w - 1, 3}, {w - 1, h - 3}});
}

void PaintComposeIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  // A pencil lying from the top right to the bottom left, over a short base line.
  Polyline(cr, {{w - 6, 2.5}, {w - 2.5, 6}, {7.5, h - 6.5}, {3, h - 3}, {4, h - 8}});
  cairo_close_path(cr);
  Pen(cr, IconGrey, 1.4);
  cairo_stroke(cr);
  // A short stroke across the pencil, parallel to its top end and just below it.
  StrokeLine(cr, {{w - 8, 4.5}, {w - 4.5, 8}}, 1.2);
}

void PaintInfoIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double cx = box.Width / 2, cy = box.Height / 2, r = box.Width / 2 - 2;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Pen(cr, IconGrey, 1.5);
  cairo_stroke(cr);
  // The dot sits 0.45 of the radius above the centre, and the stem runs from 0.12 of the radius
  // above it to 0.55 below.
  cairo_arc(cr, cx, cy - r * 0.45, 1.3, 0, 2 * M_PI);
  SetColor(cr, IconGrey);
  cairo_fill(cr);
  StrokeLine(cr, {{cx, cy - r * 0.12}, {cx, cy + r * 0.55}}, 2);
}

void PaintPageCurlIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  // A page with its top-right corner cut off 5 units each way; the second stroke draws the folded
  // corner's edges.
  Polyline(box.Cr, {{3, 2}, {w - 8, 2}, {w - 3, 7}, {w - 3, h - 2}, {3, h - 2}});
  cairo_close_path(box.Cr);
  Pen(box.Cr, IconGrey, 1.5);
  cairo_stroke(box.Cr);
  StrokeLine(box.Cr, {{w - 8, 2}, {w - 8, 7}, {w - 3, 7}}, 1.3);
}

void PaintDetailsIcon(const TPaintBox& box) {
  const double w = box.Width, h = box.Height;
  // Three full-width lines, 5 units apart about the middle.
  for (double y : {h / 2 - 5, h / 2, h / 2 + 5}) StrokeLine(box.Cr, {{2.5, y}, {w - 2.5, y}}, 1.6);
}

void PaintEscapeIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height;
  // An open box whose right side has a gap between 7 units from the top and 7 from the bottom,
  // where an arrow leaves to the right.
  StrokeLine(cr, {{w - 8, 7}, {w - 8, 3}, {2.5, 3}, {2.5, h - 3}, {w - 8, h - 3}, {w - 8, h - 7}}, 1.5);
  StrokeLine(cr, {{7, h / 2}, {w - 2, h / 2}}, 1.5);
  StrokeLine(cr, {{w - 5.5, h / 2 - 3.5}, {w - 2, h / 2}, {w - 5.5, h / 2 + 3.5}}, 1.5);
}

void PaintClearIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  // The disc fits the shorter side less 1.5 units; the white cross's arms reach 0.42 of the radius
  // from the centre along both diagonals.
  const double cx = box.Width / 2, cy = box.Height / 2, r = std::min(cx, cy) - 1.5;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, 0xFF9A9A9A);
  cairo_fill(cr);
  const double a = r * 0.42;
  StrokeLine(cr, {{cx - a, cy - a}, {cx + a, cy + a}}, 1.3, MarkWhite);
  StrokeLine(cr, {{cx + a, cy - a}, {cx - a, cy + a}}, 1.3, MarkWhite);
}

void PaintEyeIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  const double w = box.Width, h = box.Height, cy = h / 2;
  cairo_move_to(cr, 1.5, cy);
  // Two curves whose control points lie half a unit beyond the top and bottom edges make an almond
  // from 1.5 to w - 1.5; the pupil's radius is 0.22 of the height.
  cairo_curve_to(cr, w * 0.3, -0.5, w * 0.7, -0.5, w - 1.5, cy);
  cairo_curve_to(cr, w * 0.7, h + 0.5, w * 0.3, h + 0.5, 1.5, cy);
  cairo_close_path(cr);
  Pen(cr, IconGrey, 1.3);
  cairo_stroke(cr);
  cairo_arc(cr, w / 2, cy, h * 0.22, 0, 2 * M_PI);
  SetColor(cr, IconGrey);
  cairo_fill(cr);
}

void PaintEllipsisIcon(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  // Three dots centred at 1/6, 3/6 and 5/6 of the width; their radius is at most 1.6 and smaller
  // on a box under 4.2 units tall.
  const double r = std::min(box.Height / 2 - 0.5, 1.6), step = box.Width / 3;
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, step * (i + 0.5), box.Height / 2, r, 0, 2 * M_PI);
  }
  SetColor(cr, IconGrey);
  cairo_fill(cr);
}

void PaintSpinnerFrame(cairo_t* cr, double size, int frame) {
  const double c = size / 2;
  for (int spoke = 0; spoke < 12; ++spoke) {
    // The spoke at Frame is the darkest; the ones behind it fade out in the turning direction.
    const int behind = (frame - spoke + 12) % 12;
    // Alpha falls by 0.75/11 per step, from 1 on the leading spoke to 0.25 on the one just after
    // it.
    const double alpha = 1.0 - behind * (0.75 / 11);
    // Spoke 0 points straight up and each next one lies 30 degrees clockwise; each runs from 0.24
    // to 0.42 of Size from the centre.
    const double a = spoke * M_PI / 6 - M_PI / 2;
    cairo_move_to(cr, c + std::cos(a) * size * 0.24, c + std::sin(a) * size * 0.24);
    cairo_line_to(cr, c + std::cos(a) * size * 0.42, c + std::sin(a) * size * 0.42);
    // Every spoke has the same grey; only the alpha differs, and width and caps are set again for
    // each stroke.
    cairo_set_source_rgba(cr, 0x7F / 255.0, 0x7F / 255.0, 0x7F / 255.0, alpha);
    cairo_set_line_width(cr, size * 0.085);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

} // namespace Kivra::Artwork
