#include "styles/InnerGlowEffect.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TInnerGlowEffect,
  .Property("Softness", &TInnerGlowEffect::Softness, &TInnerGlowEffect::SetSoftness, 0.4f)
  .Property("GlowColor", TypeInfoAlphaColor(), &TInnerGlowEffect::GlowColor, &TInnerGlowEffect::SetGlowColor,
            TAlphaColor(0xFFFFD700))
  .Property("Opacity", &TInnerGlowEffect::Opacity, &TInnerGlowEffect::SetOpacity, 0.9f))

void TInnerGlowEffect::PaintOver(TCanvas& canvas, const TCanvasLayer& face) const {
  const float width = std::max(1.0f, FSoftness * 6);
  // The face eroded by Width: the face kept only where copies of it moved by Width in the four
  // directions all cover it.
  canvas.BeginLayer();
  canvas.DrawLayer(face, 1);
  for (TPointF offset : {TPointF{width, 0}, TPointF{-width, 0}, TPointF{0, width}, TPointF{0, -width}})
    canvas.DrawLayer(face, 1, offset, TCompositeOperator::DestIn);
  const TCanvasLayer eroded = canvas.EndLayer();
  // The glow: the colour inside the face, less the eroded face.
  canvas.BeginLayer();
  canvas.FillLayerMask(face, FGlowColor, 1);
  canvas.DrawLayer(eroded, 1, {}, TCompositeOperator::DestOut);
  canvas.DrawLayer(canvas.EndLayer(), FOpacity * canvas.Opacity());
}

} // namespace Fmx
