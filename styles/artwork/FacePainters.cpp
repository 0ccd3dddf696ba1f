/*
 * Paints the rounded faces of buttons, check boxes, radio buttons and switches from a few shared
 * steps. A face is SoftShadow underneath, then FaceShape, which fills the rim gradient over the
 * outline and the fill gradient one device pixel inside it. PaintFace chooses the rectangle and
 * which ends are round, so one look serves a whole button as well as the pieces of a joined row.
 * The named looks hold the colours each caller passes in.
 */
#include "styles/artwork/FacePainters.h"

#include <algorithm>
#include <cmath>

namespace Kivra::Artwork {

namespace Looks {
// Fields in TFaceLook order: fill top, fill bottom, rim top, rim bottom, then shadow strength.
const TFaceLook White{0xFFFFFFFF, 0xFFFAFAFA, 0xFFCECECE, 0xFFB8B8B8, 0.16};
const TFaceLook Blue{0xFF4EA1FC, 0xFF0069DA, 0xFF2D83EA, 0xFF0055B3, 0.22};
const TFaceLook BlueDark{0xFF1F7BE6, 0xFF0052AD, 0xFF0A63CC, 0xFF00418C, 0.22};
const TFaceLook Tool{0xFFFDFDFD, 0xFFF1F1F1, 0xFFCBCBCB, 0xFFB3B3B3, 0.12};
const TFaceLook ToolPressed{0xFFE4E4E4, 0xFFD7D7D7, 0xFFBDBDBD, 0xFFA8A8A8, 0.10};
const TFaceLook DarkPressed{0xFF7C7C7C, 0xFF5E5E5E, 0xFF5C5C5C, 0xFF4A4A4A, 0.18};
const TFaceLook Knob{0xFFFFFFFF, 0xFFF7F7F7, 0xFFCECECE, 0xFFB0B0B0, 0.28};
const TFaceLook KnobPressed{0xFFEDEDED, 0xFFDFDFDF, 0xFFC2C2C2, 0xFFA8A8A8, 0.24};
const TFaceLook Tinted{0xFFF4F8FF, 0xFFE3EEFD, 0xFF6EA6EE, 0xFF3E86E0, 0.24};
const TFaceLook Red{0xFFFF5B52, 0xFFF2352B, 0xFFE0342B, 0xFFC4241C, 0.18};
const TFaceLook RedPressed{0xFFD93A31, 0xFFC4261E, 0xFFB8241C, 0xFF9E1A13, 0.16};
} // namespace Looks

namespace {

// Rim, then the fill one device pixel inside it.
void FaceShape(const TPaintBox& box, const TFaceLook& look, double x, double y, double w, double h,
               double radius, TRoundEnds ends) {
  cairo_t* cr = box.Cr;
  // One device pixel in units: the inner outline is inset by this, so the rim stays one pixel wide
  // at every scale.
  const double px = box.Pixel();
  RoundedRectPath(cr, x, y, w, h, radius, ends);
  FillVertical(cr, y, y + h, look.RimTop, look.RimBottom);
  RoundedRectPath(cr, x + px, y + px, w - 2 * px, h - 2 * px, std::max(0.0, radius - px), ends);
  // The fill's gradient spans the outer Y range, not the inset one, so rim and fill change colour
  // at the same heights.
  FillVertical(cr, y, y + h, look.Top, look.Bottom);
}

} // namespace

void PaintFace(const TPaintBox& box, const TFaceLook& look, double radius, TPiece piece,
               double margin) {
  cairo_t* cr = box.Cr;
  // The height leaves the bottom unit free for the shadow: with Margin 1 on a 22-unit box the face
  // runs from 1 to 20.
  const double y = margin, h = box.Height - 1 - 2 * margin;
  // A piece's square sides reach past the region, so that only its own rim shows.
  const double over = radius + 2;
  double x = margin, w = box.Width - 2 * margin;
  TRoundEnds ends = TRoundEnds::Both;
  // Left, Middle and Right widen the shape past the region by radius plus 2 on their joined sides,
  // where the region's clip cuts it off, so no rounded corner shows at a joint; with radius 4 and
  // no margin a middle piece starts at -6.
  switch (piece) {
  case TPiece::Whole: break;
  case TPiece::Left: w += over; ends = TRoundEnds::Left; break;
  case TPiece::Middle: x -= over; w += 2 * over; ends = TRoundEnds::None; break;
  case TPiece::Right: x -= over; w += over; ends = TRoundEnds::Right; break;
  }
  SoftShadow(box, x, y, w, h, radius, ends, look.Shadow);
  FaceShape(box, look, x, y, w, h, radius, ends);
  // Left and Middle pieces end in a one-pixel divider at the region's right edge, inside the
  // margin, coloured like the rim.
  if (piece == TPiece::Left || piece == TPiece::Middle) {
    cairo_rectangle(cr, box.Width - margin - box.Pixel(), y, box.Pixel(), h);
    FillVertical(cr, y, y + h, look.RimTop, look.RimBottom);
  }
}

void PaintDisc(const TPaintBox& box, const TFaceLook& look, double radius) {
  const double cx = box.Width / 2, cy = box.Height / 2 - 0.35;
  const double x = cx - radius, y = cy - radius, d = 2 * radius;
  SoftShadow(box, x, y, d, d, radius, TRoundEnds::Both, look.Shadow);
  FaceShape(box, look, x, y, d, d, radius, TRoundEnds::Both);
}

void PaintPopupFace(const TPaintBox& box, const TFaceLook& segment) {
  // White where the text goes, the blue segment over the right end (inside the right inset,
  // so it keeps its width while the white part stretches).
  static constexpr double SegmentWidth = 17;
  // The white face covers the whole box first; the segment is then drawn at full size, with the
  // same height and radius, but clipped to the last 17 units, so its right end matches the white
  // face's and its left end is cut square.
  PaintFace(box, Looks::White, 4);
  cairo_t* cr = box.Cr;
  TCairoSave save(cr);
  cairo_rectangle(cr, box.Width - SegmentWidth, 0, SegmentWidth, box.Height);
  cairo_clip(cr);
  FaceShape(box, segment, 0, 0, box.Width, box.Height - 1, 4, TRoundEnds::Both);
}

void PaintComboArrowSegment(const TPaintBox& box) {
  PaintFace(box, Looks::Blue, 4, TPiece::Right);
}

void PaintCheckFace(const TPaintBox& box, bool checked) {
  const TFaceLook& look = checked ? Looks::Blue : Looks::White;
  // The face is inset one unit on every side, half a unit shorter than it is wide, with radius 3.
  const double x = 1, y = 1, s = box.Width - 2;
  SoftShadow(box, x, y, s, s - 0.5, 3, TRoundEnds::Both, look.Shadow);
  FaceShape(box, look, x, y, s, s - 0.5, 3, TRoundEnds::Both);
  if (!checked) return;
  cairo_t* cr = box.Cr;
  // The tick's points are fractions of 14: a 16-unit box gives s 14 and k 1, so the stroke is 1.9
  // units wide.
  const double k = s / 14;  // the tick is drawn for a 14-unit face
  cairo_move_to(cr, x + 3.3 * k, y + 7.2 * k);
  cairo_line_to(cr, x + 5.9 * k, y + 9.8 * k);
  cairo_line_to(cr, x + 10.8 * k, y + 3.9 * k);
  cairo_set_line_width(cr, 1.9 * k);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, 0xFFFFFFFF);
  cairo_stroke(cr);
}

void PaintRadioFace(const TPaintBox& box, bool on) {
  // A radius of half the width less one keeps a unit around the disc; the white dot is centred on
  // the disc's own raised centre.
  PaintDisc(box, on ? Looks::Blue : Looks::White, box.Width / 2 - 1);
  if (!on) return;
  cairo_t* cr = box.Cr;
  cairo_arc(cr, box.Width / 2, box.Height / 2 - 0.35, 2.6, 0, 2 * M_PI);
  SetColor(cr, 0xFFFFFFFF);
  cairo_fill(cr);
}

void PaintSwitchTrack(const TPaintBox& box, bool on) {
  cairo_t* cr = box.Cr;
  // A radius of half the height makes both ends full semicircles; as in FaceShape, the inner fill
  // is one device pixel in, but there is no shadow and the state only picks the colours.
  const double r = box.Height / 2;
  const double px = box.Pixel();
  RoundedRectPath(cr, 0, 0, box.Width, box.Height, r);
  if (on) FillVertical(cr, 0, box.Height, 0xFF0A63CC, 0xFF0057BD);
  else FillVertical(cr, 0, box.Height, 0xFFC4C4C4, 0xFFCECECE);
  RoundedRectPath(cr, px, px, box.Width - 2 * px, box.Height - 2 * px, r - px);
  if (on) FillVertical(cr, 0, box.Height, 0xFF1575E6, 0xFF0069DA);
  else FillVertical(cr, 0, box.Height, 0xFFE2E2E2, 0xFFEDEDED);
}

void PaintFaintFace(const TPaintBox& box, TPress press) {
  cairo_t* cr = box.Cr;
  // The same rounded square in both states, inset half a unit; only the alpha of the black fill
  // changes, 0.16 pressed against 0.035 released.
  RoundedRectPath(cr, 0.5, 0.5, box.Width - 1, box.Height - 1, 3.5);
  cairo_set_source_rgba(cr, 0, 0, 0, press == TPress::Pressed ? 0.16 : 0.035);
  cairo_fill(cr);
}

} // namespace Kivra::Artwork
