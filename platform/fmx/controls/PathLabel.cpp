/*
 * Holds path data and shows it in one of two ways. If the style has a "path" part, the data is
 * copied into that part's Data object. Otherwise Paint fills the outline itself, stretched over
 * the label. Data changes reach the part through the OnChanged hook, and ApplyStyle copies again
 * because every new style copy brings its own part.
 */
#include "platform/fmx/controls/PathLabel.h"

#include "platform/fmx/StylePartHooks.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PathData.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/PropertyPath.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPathLabel,
  .Property("HitTest", static_cast<bool (TPathLabel::*)() const>(&TControl::HitTest),
            static_cast<void (TPathLabel::*)(bool)>(&TControl::SetHitTest), false)
  .Object("Data", &TPathLabel::Data))

TPathLabel::TPathLabel(TComponent* owner)
    : TStyledControl(owner), FData(std::make_unique<TPathData>()) {
  SetHitTest(false);
  FData->OnChanged = [this] { DataChanged(); };
}

TPathLabel::~TPathLabel() = default;

void TPathLabel::ApplyStyle() {
  TStyledControl::ApplyStyle();
  UpdatePathPart();
}

void TPathLabel::DataChanged() {
  UpdatePathPart();
  Repaint();
}

void TPathLabel::Paint() {
  TCanvas* canvas = Canvas();
  // Drawing here happens only when there is no "path" part, so the shape is never drawn twice.
  if (!canvas || FData->IsEmpty() || FindStyleResource("path")) return;
  TPathData path;
  // Fitting is done on a copy so that the stored points keep their own coordinates.
  path.Assign(FData.get());
  path.FitToRect(LocalRect());
  const ITextPart* text = AsTextPart(FindStyleResource("text"));
  TCanvasSaveState saved(*canvas);
  canvas->Fill()->SetKind(TBrushKind::Solid);
  canvas->Fill()->SetColor(text ? text->PartColor() : TAlphaColors::Black);
  canvas->FillPath(path, AbsoluteOpacity());
}

void TPathLabel::UpdatePathPart() {
  TFmxObject* part = FindStyleResource("path");
  if (!part) return;
  TPropertyTarget data = FindPropertyPath(*part, "Data");
  if (!data) return;
  auto* target = ObjectAs<TPathData>(data.Prop->Get(*data.Instance).AsObject());
  // A missing target, or one that is the label's own object, is skipped, so the data is never
  // assigned onto itself.
  if (!target || target == FData.get()) return;
  target->Assign(FData.get());
  Repaint();
}

} // namespace Fmx
