/*
 * Implements the vector shape base. The element owns its fill and stroke brushes, and a change to
 * either one repaints it. Paint copies both brushes onto the canvas inside the effects pass, then
 * the subclass's PaintShape draws.
 */
#include "styles/Shape.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"
#include "styles/Effect.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TShape,
  .Property("Cursor", TypeInfoCursor(), &TShape::Cursor, &TShape::SetCursor, 0)
  .Object("Fill", &TShape::Fill)
  .Object("Stroke", &TShape::Stroke))

TShape::TShape(TComponent* owner)
    : TControl(owner), FFill(std::make_unique<TBrush>(TBrushKind::Solid, TAlphaColors::White)),
      FStroke(std::make_unique<TStrokeBrush>(TBrushKind::Solid, TAlphaColors::Black)) {
  FFill->OnChanged = [this] { Repaint(); };
  FStroke->OnChanged = [this] { Repaint(); };
}

TShape::~TShape() = default;

TRectF TShape::ShapeRect() const {
  TRectF r = LocalRect();
  // For example, thickness 4 on a 100x40 element gives a 96x36 rectangle, so the centred outline
  // ends exactly at the element's edge.
  if (HasStroke()) r.Inflate(-FStroke->Thickness() / 2, -FStroke->Thickness() / 2);
  return r;
}

void TShape::Paint() {
  TCanvas* canvas = Canvas();
  if (!canvas) return;
  PaintWithEffects(*this, *canvas, [&] {
    TCanvasSaveState save(*canvas);
    canvas->Fill()->Assign(FFill.get());
    canvas->Stroke()->Assign(FStroke.get());
    // A stroke of any kind with zero thickness is also switched off here.
    if (!HasStroke()) canvas->Stroke()->SetKind(TBrushKind::None);
    PaintShape(*canvas, AbsoluteOpacity());
  });
}

} // namespace Fmx
