#include "styles/artwork/AppIcon.h"

#include "styles/artwork/FacePainters.h"
#include "styles/artwork/SurfacePainters.h"

#include <cmath>
#include <memory>

namespace Kivra::Artwork {

namespace {

// The window's frame in icon units: inset so that its shadow stays inside the square.
constexpr double WindowX = 4, WindowY = 7, WindowW = 56, WindowH = 49, WindowRadius = 5;
constexpr double TitleH = 12;

struct TContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Runs Paint on the W x H units at X, Y as on a region of its own.
template <class F>
void PaintAt(cairo_t* cr, double scale, double x, double y, double w, double h, F paint) {
  TCairoSave save(cr);
  cairo_translate(cr, x, y);
  paint(TPaintBox{cr, w, h, scale});
}

void PaintLight(cairo_t* cr, double cx, double cy, Fmx::TAlphaColor fill, Fmx::TAlphaColor rim) {
  cairo_arc(cr, cx, cy, 2.3, 0, 2 * M_PI);
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.5);
  SetColor(cr, rim);
  cairo_stroke(cr);
}

void PaintWindow(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  SoftShadow(box, WindowX, WindowY, WindowW, WindowH, WindowRadius, TRoundEnds::Both, 0.35);
  // The rim, then the white client area one pixel inside it.
  RoundedRectPath(cr, WindowX, WindowY, WindowW, WindowH, WindowRadius);
  SetColor(cr, 0xFFA8A8A8);
  cairo_fill(cr);
  const double px = box.Pixel();
  RoundedRectPath(cr, WindowX + px, WindowY + px, WindowW - 2 * px, WindowH - 2 * px,
                  WindowRadius - px);
  SetColor(cr, 0xFFFFFFFF);
  cairo_fill(cr);

  PaintAt(cr, box.Scale, WindowX + px, WindowY + px, WindowW - 2 * px, TitleH,
          [](const TPaintBox& title) { PaintTitleBand(title); });
  cairo_rectangle(cr, WindowX + px, WindowY + px + TitleH, WindowW - 2 * px, px);
  SetColor(cr, 0xFFB1B1B1);
  cairo_fill(cr);

  const double lightsY = WindowY + px + TitleH / 2;
  PaintLight(cr, WindowX + 7, lightsY, 0xFFFF5F57, 0xFFE0443E);
  PaintLight(cr, WindowX + 14, lightsY, 0xFFFEBC2E, 0xFFDEA123);
  PaintLight(cr, WindowX + 21, lightsY, 0xFF28C840, 0xFF1DAD2B);
}

void PaintContent(const TPaintBox& box) {
  cairo_t* cr = box.Cr;
  PaintAt(cr, box.Scale, 11, 25, 14, 14, [](const TPaintBox& check) { PaintCheckFace(check, true); });
  RoundedRectPath(cr, 29, 29.5, 23, 4, 2);
  SetColor(cr, 0xFFC9C9C9);
  cairo_fill(cr);

  // The default button, and the focus ring that says it has the keyboard.
  constexpr double ButtonX = 11, ButtonY = 43, ButtonW = 42, ButtonH = 9;
  RoundedRectPath(cr, ButtonX - 1.5, ButtonY - 1.5, ButtonW + 3, ButtonH + 2, 5.5);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, 0x803B99FC);
  cairo_stroke(cr);
  PaintAt(cr, box.Scale, ButtonX, ButtonY, ButtonW, ButtonH + 1,
          [](const TPaintBox& button) { PaintFace(button, Looks::Blue, 4); });
}

} // namespace

Fmx::TSurfacePtr DrawAppIcon(int size) {
  Fmx::TSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  std::unique_ptr<cairo_t, TContextDeleter> cr(cairo_create(surface.get()));
  const double scale = size / AppIconUnits;
  cairo_scale(cr.get(), scale, scale);
  const TPaintBox box{cr.get(), AppIconUnits, AppIconUnits, scale};
  PaintWindow(box);
  PaintContent(box);
  cairo_surface_flush(surface.get());
  return surface;
}

} // namespace Kivra::Artwork
