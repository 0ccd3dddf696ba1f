#include "styles/InnerGlowEffect.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

#include <cairo.h>

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TInnerGlowEffect,
  .Property("Softness", &TInnerGlowEffect::Softness, &TInnerGlowEffect::SetSoftness, 0.4f)
  .Property("GlowColor", TypeInfoAlphaColor(), &TInnerGlowEffect::GlowColor, &TInnerGlowEffect::SetGlowColor,
            TAlphaColor(0xFFFFD700))
  .Property("Opacity", &TInnerGlowEffect::Opacity, &TInnerGlowEffect::SetOpacity, 0.9f))

void TInnerGlowEffect::PaintOver(TCanvas& canvas, void* facePattern) const {
  auto* face = static_cast<cairo_pattern_t*>(facePattern);
  cairo_t* cr = canvas.Context();
  const double width = std::max(1.0f, FSoftness * 6);
  // The face eroded by Width: the face kept only where copies of it moved by Width in the four
  // directions all cover it.
  cairo_push_group(cr);
  cairo_set_source(cr, face);
  cairo_paint(cr);
  for (auto [dx, dy] : {std::pair{width, 0.0}, {-width, 0.0}, {0.0, width}, {0.0, -width}}) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, face);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_pattern_t* eroded = cairo_pop_group(cr);
  // The glow: the colour inside the face, less the eroded face.
  cairo_push_group(cr);
  cairo_set_source_rgba(cr, RedOf(FGlowColor) / 255.0, GreenOf(FGlowColor) / 255.0, BlueOf(FGlowColor) / 255.0,
                        AlphaOf(FGlowColor) / 255.0);
  cairo_mask(cr, face);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source(cr, eroded);
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, FOpacity * canvas.Opacity());
  cairo_pattern_destroy(eroded);
}

} // namespace Fmx
