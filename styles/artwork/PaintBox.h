#pragma once
// What a painter draws into: one atlas region, seen in logical units. The Cairo context is
// already clipped to the region, moved to its top-left corner and scaled by Scale, so the same
// vector description gives the 1.0 and the 2.0 picture, each at its own resolution.

#include "platform/graphics/AlphaColor.h"

#include <cairo.h>

namespace Kivra::Artwork {

struct TPaintBox {
  cairo_t* Cr = nullptr;
  double Width = 0;   // logical units
  double Height = 0;
  double Scale = 1;   // device pixels per unit

  // One device pixel, the width of a hairline rim.
  double Pixel() const { return 1.0 / Scale; }
};

using TPainter = void (*)(const TPaintBox&);

// Which corners of a rounded rectangle are round.
enum class TRoundEnds { Both, Left, Right, Top, None };

void SetColor(cairo_t* cr, Fmx::TAlphaColor color);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius,
                     TRoundEnds ends = TRoundEnds::Both);
// Fills the current path with a vertical gradient from Top (at Y0) to Bottom (at Y1).
void FillVertical(cairo_t* cr, double y0, double y1, Fmx::TAlphaColor top,
                  Fmx::TAlphaColor bottom);
// A soft drop shadow under a rounded rectangle: a few widening, fading copies of its outline
// moved down, drawn before the shape itself.
void SoftShadow(const TPaintBox& box, double x, double y, double w, double h, double radius,
                TRoundEnds ends, double alpha);

// Saves the Cairo state for the lifetime of the guard.
class TCairoSave {
public:
  explicit TCairoSave(cairo_t* cr) : FCr(cr) { cairo_save(cr); }
  ~TCairoSave() { cairo_restore(FCr); }
  TCairoSave(const TCairoSave&) = delete;
  TCairoSave& operator=(const TCairoSave&) = delete;

private:
  cairo_t* FCr;
};

} // namespace Kivra::Artwork
