#pragma once
// TShadowEffect: a soft shadow of the element's picture, drawn under it: the picture's alpha
// in ShadowColor at Opacity, moved Distance units towards Direction (degrees, clockwise from
// the x axis) and blurred by Softness.

#include "platform/graphics/AlphaColor.h"
#include "styles/Effect.h"

namespace Fmx {

class TShadowEffect : public TEffect {
  FMX_CLASS(TShadowEffect, TEffect)
public:
  explicit TShadowEffect(TComponent* owner = nullptr) : TEffect(owner) {}

  float Distance() const { return FDistance; }
  void SetDistance(float v) { FDistance = v; }
  float Direction() const { return FDirection; }
  void SetDirection(float v) { FDirection = v; }
  float Softness() const { return FSoftness; }
  void SetSoftness(float v) { FSoftness = v; }
  float Opacity() const { return FOpacity; }
  void SetOpacity(float v) { FOpacity = v; }
  TAlphaColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TAlphaColor v) { FShadowColor = v; }

  void PaintUnder(TCanvas& canvas, const TCanvasLayer& face) const override;

private:
  float FDistance = 3;
  float FDirection = 45;
  float FSoftness = 0.3f;
  float FOpacity = 0.6f;
  TAlphaColor FShadowColor = 0xFF000000;
};

} // namespace Fmx
