#pragma once
// Brushes: how an area (TBrush) or an outline (TStrokeBrush) is painted. Kinds Bitmap and
// Resource are known by name, so that stored brushes load, but paint nothing.

#include "platform/graphics/AlphaColor.h"
#include "platform/graphics/Gradient.h"
#include "platform/rtl/Persistent.h"

#include <functional>
#include <memory>

namespace Fmx {

enum class TBrushKind { None, Solid, Gradient, Bitmap, Resource };
FMX_ENUM_TYPE(TBrushKind, "None", "Solid", "Gradient", "Bitmap", "Resource")

enum class TStrokeCap { Flat, Round };
enum class TStrokeJoin { Miter, Round, Bevel };
FMX_ENUM_TYPE(TStrokeCap, "Flat", "Round")
FMX_ENUM_TYPE(TStrokeJoin, "Miter", "Round", "Bevel")

class TBrush : public TPersistent {
  FMX_CLASS(TBrush, TPersistent)
public:
  // A brush's defaults depend on its holder (a shape fills white and strokes black), so Kind and
  // Color have no declared default and are always stored.
  TBrush() : TBrush(TBrushKind::Solid, TAlphaColors::White) {}
  TBrush(TBrushKind kind, TAlphaColor color);
  ~TBrush() override;

  TBrushKind Kind() const { return FKind; }
  void SetKind(TBrushKind v);
  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor v);
  TGradient* Gradient() const { return FGradient.get(); }
  // True when painting with this brush changes no pixel.
  bool IsVisible() const;
  void Assign(const TPersistent* source) override;

  // Called after every change made through the setters; holders repaint from it.
  std::function<void()> OnChanged;

protected:
  void Changed() const {
    if (OnChanged) OnChanged();
  }

private:
  TBrushKind FKind;
  TAlphaColor FColor;
  std::unique_ptr<TGradient> FGradient;
};

class TStrokeBrush : public TBrush {
  FMX_CLASS(TStrokeBrush, TBrush)
public:
  TStrokeBrush() : TStrokeBrush(TBrushKind::Solid, TAlphaColors::Black) {}
  TStrokeBrush(TBrushKind kind, TAlphaColor color) : TBrush(kind, color) {}

  // Width of the outline in logical units, centred on the outline.
  float Thickness() const { return FThickness; }
  void SetThickness(float v);
  TStrokeCap Cap() const { return FCap; }
  void SetCap(TStrokeCap v);
  TStrokeJoin Join() const { return FJoin; }
  void SetJoin(TStrokeJoin v);
  void Assign(const TPersistent* source) override;

private:
  float FThickness = 1.0f;
  TStrokeCap FCap = TStrokeCap::Flat;
  TStrokeJoin FJoin = TStrokeJoin::Miter;
};

} // namespace Fmx
