#include "platform/fmx/controls/PathLabel.h"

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
  FData->OnChanged = [this] { UpdatePathPart(); };
}

TPathLabel::~TPathLabel() = default;

void TPathLabel::ApplyStyle() {
  TStyledControl::ApplyStyle();
  UpdatePathPart();
}

void TPathLabel::UpdatePathPart() {
  TFmxObject* part = FindStyleResource("path");
  if (!part) return;
  TPropertyTarget data = FindPropertyPath(*part, "Data");
  if (!data) return;
  auto* target = ObjectAs<TPathData>(data.Prop->Get(*data.Instance).AsObject());
  if (!target || target == FData.get()) return;
  target->Assign(FData.get());
  Repaint();
}

} // namespace Fmx
