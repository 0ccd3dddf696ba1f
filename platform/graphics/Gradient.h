#pragma once
// A linear gradient: colour points at offsets 0..1 along the line from StartPosition to
// StopPosition, both relative to the filled rectangle ((0, 0) its top-left, (1, 1) its
// bottom-right). The default runs from top to bottom.

#include "platform/graphics/AlphaColor.h"
#include "platform/graphics/Geometry.h"
#include "platform/rtl/Collection.h"

#include <memory>

namespace Fmx {

class TGradientPoint : public TCollectionItem {
  FMX_CLASS(TGradientPoint, TCollectionItem)
public:
  TGradientPoint() = default;
  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor v);
  float Offset() const { return FOffset; }
  void SetOffset(float v);
  void Assign(const TPersistent* source) override;

private:
  TAlphaColor FColor = 0;
  float FOffset = 0;
};

class TGradientPoints : public TCollection {
  FMX_CLASS(TGradientPoints, TCollection)
public:
  explicit TGradientPoints(TPersistent* owner = nullptr);
  TGradientPoint* Points(int index) const { return ItemAs<TGradientPoint>(index); }
  TGradientPoint* AddPoint(TAlphaColor color, float offset);
};

enum class TGradientStyle { Linear, Radial };
FMX_ENUM_TYPE(TGradientStyle, "Linear", "Radial")

class TGradient : public TPersistent {
  FMX_CLASS(TGradient, TPersistent)
public:
  TGradient();
  ~TGradient() override;

  TGradientPoints* Points() const { return FPoints.get(); }
  TGradientStyle Style() const { return FStyle; }
  void SetStyle(TGradientStyle v) { FStyle = v; }
  TPointF StartPosition() const { return FStartPosition; }
  void SetStartPosition(TPointF v) { FStartPosition = v; }
  TPointF StopPosition() const { return FStopPosition; }
  void SetStopPosition(TPointF v) { FStopPosition = v; }
  // The colour at Offset (0..1), interpolated between the neighbouring points.
  TAlphaColor InterpolateColor(float offset) const;
  void Assign(const TPersistent* source) override;

private:
  std::unique_ptr<TGradientPoints> FPoints;
  TGradientStyle FStyle = TGradientStyle::Linear;
  TPointF FStartPosition{0, 0};
  TPointF FStopPosition{0, 1};
};

} // namespace Fmx
