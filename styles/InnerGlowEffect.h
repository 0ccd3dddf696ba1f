#pragma once
// TInnerGlowEffect: a glow of GlowColor along the inside of the element's picture, Softness
// wide, at Opacity, drawn over it.

#include "platform/graphics/AlphaColor.h"
#include "styles/Effect.h"

namespace Fmx {

class TInnerGlowEffect : public TEffect {
  FMX_CLASS(TInnerGlowEffect, TEffect)
public:
  explicit TInnerGlowEffect(TComponent* owner = nullptr) : TEffect(owner) {}

  float Softness() const { return FSoftness; }
  void SetSoftness(float v) { FSoftness = v; }
  TAlphaColor GlowColor() const { return FGlowColor; }
  void SetGlowColor(TAlphaColor v) { FGlowColor = v; }
  float Opacity() const { return FOpacity; }
  void SetOpacity(float v) { FOpacity = v; }

  void PaintOver(TCanvas& canvas, const TCanvasLayer& face) const override;

private:
  float FSoftness = 0.4f;
  TAlphaColor FGlowColor = 0xFFFFD700; // gold
  float FOpacity = 0.9f;
};

} // namespace Fmx
