/*
 * Registers the properties of the gradient classes and works out colours along a gradient. A
 * TGradient owns a TGradientPoints collection whose items are TGradientPoint objects.
 * InterpolateColor walks these in collection order, so it expects the points to be in ascending
 * offset.
 */
#include "platform/graphics/Gradient.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TGradientPoint,
                    .Property("Color", TypeInfoAlphaColor(), &TGradientPoint::Color,
                              &TGradientPoint::SetColor, TAlphaColor(0))
                    .Property("Offset", &TGradientPoint::Offset, &TGradientPoint::SetOffset, 0.0f))
FMX_IMPLEMENT_CLASS(TGradientPoints)
FMX_IMPLEMENT_CLASS(TGradient,
                    .Object("Points", &TGradient::Points)
                    .Property("Style", &TGradient::Style, &TGradient::SetStyle,
                              TGradientStyle::Linear))

void TGradientPoint::SetColor(TAlphaColor v) {
  FColor = v;
  Changed();
}

void TGradientPoint::SetOffset(float v) {
  FOffset = v;
  Changed();
}

void TGradientPoint::Assign(const TPersistent* source) {
  if (auto* p = ObjectAs<TGradientPoint>(source)) {
    FColor = p->FColor;
    FOffset = p->FOffset;
    Changed();
    return;
  }
  TCollectionItem::Assign(source);
}

TGradientPoints::TGradientPoints(TPersistent* owner)
    : TCollection(owner, TGradientPoint::StaticClass()) {}

TGradientPoint* TGradientPoints::AddPoint(TAlphaColor color, float offset) {
  // The collection was built with TGradientPoint as its item class, which is what makes the
  // downcast of Add's result hold.
  auto* p = static_cast<TGradientPoint*>(Add());
  p->SetColor(color);
  p->SetOffset(offset);
  return p;
}

TGradient::TGradient() : FPoints(std::make_unique<TGradientPoints>(this)) {}
TGradient::~TGradient() = default;

TAlphaColor TGradient::InterpolateColor(float offset) const {
  int n = FPoints->Count();
  if (n == 0) return 0;
  const TGradientPoint* prev = FPoints->Points(0);
  // An offset at or below the first point takes that point's colour. Past the last point the loop
  // ends and returns the last colour. With no points the result is 0.
  if (offset <= prev->Offset()) return prev->Color();
  for (int i = 1; i < n; ++i) {
    const TGradientPoint* next = FPoints->Points(i);
    if (offset <= next->Offset()) {
      float span = next->Offset() - prev->Offset();
      // For points at 0 and 0.5 and an offset of 0.25, t = 0.25 / 0.5 = 0.5. Two points at the
      // same offset give t = 1, which is the later colour.
      float t = span > 0 ? (offset - prev->Offset()) / span : 1.0f;
      return Fmx::InterpolateColor(prev->Color(), next->Color(), t);
    }
    prev = next;
  }
  return prev->Color();
}

void TGradient::Assign(const TPersistent* source) {
  if (auto* g = ObjectAs<TGradient>(source)) {
    // Copies the points, the style and both positions. A source that is not a gradient goes to the
    // base class.
    FPoints->Assign(g->FPoints.get());
    FStyle = g->FStyle;
    FStartPosition = g->FStartPosition;
    FStopPosition = g->FStopPosition;
    return;
  }
  TPersistent::Assign(source);
}

} // namespace Fmx
