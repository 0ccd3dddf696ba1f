#include "styles/ShadowEffect.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

#include <cmath>
#include <numbers>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TShadowEffect,
  .Property("Distance", &TShadowEffect::Distance, &TShadowEffect::SetDistance, 3.0f)
  .Property("Direction", &TShadowEffect::Direction, &TShadowEffect::SetDirection, 45.0f)
  .Property("Softness", &TShadowEffect::Softness, &TShadowEffect::SetSoftness, 0.3f)
  .Property("Opacity", &TShadowEffect::Opacity, &TShadowEffect::SetOpacity, 0.6f)
  .Property("ShadowColor", TypeInfoAlphaColor(), &TShadowEffect::ShadowColor, &TShadowEffect::SetShadowColor,
            TAlphaColor(0xFF000000)))

void TShadowEffect::PaintUnder(TCanvas& canvas, const TCanvasLayer& face) const {
  const float radians = FDirection * std::numbers::pi_v<float> / 180.0f;
  const float dx = FDistance * std::cos(radians), dy = FDistance * std::sin(radians);
  // The blur: the offset copy laid down N x N times over a square of 2R units, each at 1/N² of
  // the shadow's alpha. Enough for the soft rim of a panel; no Gaussian is claimed.
  const float radius = FSoftness * 6;
  const int n = radius > 0.5f ? 5 : 1;
  const double alpha = AlphaOf(FShadowColor) / 255.0 * FOpacity * canvas.Opacity() / (n * n);
  const TAlphaColor opaqueColor = FShadowColor | 0xFF000000u; // the alpha is all in Alpha
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const float sx = n == 1 ? 0 : radius * (2.0f * i / (n - 1) - 1);
      const float sy = n == 1 ? 0 : radius * (2.0f * j / (n - 1) - 1);
      canvas.FillLayerMask(face, opaqueColor, alpha, {dx + sx, dy + sy});
    }
}

} // namespace Fmx
