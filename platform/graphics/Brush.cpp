/*
 * Registers the brush properties for streaming and implements the brushes' setters and copying.
 * Each setter stores its value and then calls Changed, so a holder's OnChanged hook sees every
 * edit. Assign copies a whole brush and then fires a single change notification.
 */
#include "platform/graphics/Brush.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

// The stroke defaults declared here equal the field initialisers in the header, so keep the two in
// step.
FMX_IMPLEMENT_CLASS(TBrush,
                    .Property("Kind", &TBrush::Kind, &TBrush::SetKind)
                    .Property("Color", TypeInfoAlphaColor(), &TBrush::Color, &TBrush::SetColor)
                    .Object("Gradient", &TBrush::Gradient))
FMX_IMPLEMENT_CLASS(TStrokeBrush,
                    .Property("Thickness", &TStrokeBrush::Thickness, &TStrokeBrush::SetThickness,
                              1.0f)
                    .Property("Cap", &TStrokeBrush::Cap, &TStrokeBrush::SetCap, TStrokeCap::Flat)
                    .Property("Join", &TStrokeBrush::Join, &TStrokeBrush::SetJoin,
                              TStrokeJoin::Miter))

TBrush::TBrush(TBrushKind kind, TAlphaColor color)
    : FKind(kind), FColor(color), FGradient(std::make_unique<TGradient>()) {}

TBrush::~TBrush() = default;

void TBrush::SetKind(TBrushKind v) {
  FKind = v;
  Changed();
}

void TBrush::SetColor(TAlphaColor v) {
  FColor = v;
  Changed();
}

bool TBrush::IsVisible() const {
  switch (FKind) {
  case TBrushKind::Solid: return AlphaOf(FColor) != 0;
  // A gradient with no points paints nothing; None, Bitmap and Resource fall to the default case
  // and are never visible.
  case TBrushKind::Gradient: return FGradient->Points()->Count() > 0;
  default: return false;
  }
}

void TBrush::Assign(const TPersistent* source) {
  if (auto* b = ObjectAs<TBrush>(source)) {
    FKind = b->FKind;
    FColor = b->FColor;
    // The gradient is copied into the brush's own object, so a pointer taken from Gradient() stays
    // valid.
    FGradient->Assign(b->FGradient.get());
    Changed();
    return;
  }
  // A source that is not a brush goes to the base class.
  TPersistent::Assign(source);
}

void TStrokeBrush::SetThickness(float v) {
  FThickness = v;
  Changed();
}

void TStrokeBrush::SetCap(TStrokeCap v) {
  FCap = v;
  Changed();
}

void TStrokeBrush::SetJoin(TStrokeJoin v) {
  FJoin = v;
  Changed();
}

void TStrokeBrush::Assign(const TPersistent* source) {
  if (auto* s = ObjectAs<TStrokeBrush>(source)) {
    FThickness = s->FThickness;
    FCap = s->FCap;
    FJoin = s->FJoin;
  }
  // The base call copies kind, colour and gradient and fires Changed for the stroke fields too; a
  // plain TBrush source changes only those.
  TBrush::Assign(source);
}

} // namespace Fmx
