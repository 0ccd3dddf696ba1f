/*
 * Registers the corner button's shape properties with defaults that match its field initialisers,
 * and keeps the style's "background" part in step with them. Each setter stores its value and
 * calls UpdateBackground, which pushes all five values at once and repaints. ApplyStyle runs that
 * push again after a style is taken, so a new style copy shows the button's values rather than the
 * style's own.
 */
#include "platform/fmx/controls/CornerButton.h"

#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCornerButton,
  .Property("CanFocus", static_cast<bool (TCornerButton::*)() const>(&TControl::CanFocus),
            static_cast<void (TCornerButton::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("RepeatClick", static_cast<bool (TCornerButton::*)() const>(&TCustomButton::RepeatClick),
            static_cast<void (TCornerButton::*)(bool)>(&TCustomButton::SetRepeatClick), false)
  .Property("XRadius", &TCornerButton::XRadius, &TCornerButton::SetXRadius, 3.0f)
  .Property("YRadius", &TCornerButton::YRadius, &TCornerButton::SetYRadius, 3.0f)
  .Property("Corners", &TCornerButton::Corners, &TCornerButton::SetCorners, AllCorners)
  .Property("CornerType", &TCornerButton::CornerType, &TCornerButton::SetCornerType, TCornerType::Round)
  .Property("Sides", &TCornerButton::Sides, &TCornerButton::SetSides, AllSides))

TCornerButton::TCornerButton(TComponent* owner) : TCustomButton(owner) {}

// No setter compares with the old value, so every call rewrites the whole background and repaints,
// even when nothing changed.
void TCornerButton::SetXRadius(float v) {
  FXRadius = v;
  UpdateBackground();
}

void TCornerButton::SetYRadius(float v) {
  FYRadius = v;
  UpdateBackground();
}

void TCornerButton::SetCorners(TCorners v) {
  FCorners = v;
  UpdateBackground();
}

void TCornerButton::SetCornerType(TCornerType v) {
  FCornerType = v;
  UpdateBackground();
}

void TCornerButton::SetSides(TSides v) {
  FSides = v;
  UpdateBackground();
}

void TCornerButton::UpdateBackground() {
  // Before a style is taken there is nothing to write into; the values stay in the fields until
  // ApplyStyle pushes them.
  if (!ResourceLink()) return;
  SetStylesData("background.XRadius", TTypeOf<float>::To(FXRadius));
  SetStylesData("background.YRadius", TTypeOf<float>::To(FYRadius));
  SetStylesData("background.Corners", TTypeOf<TCorners>::To(FCorners));
  SetStylesData("background.CornerType", TTypeOf<TCornerType>::To(FCornerType));
  SetStylesData("background.Sides", TTypeOf<TSides>::To(FSides));
  Repaint();
}

void TCornerButton::ApplyStyle() {
  TCustomButton::ApplyStyle();
  // PassPointerThroughStyle is applied to the new style copy before the shape values are written
  // into it.
  if (ResourceLink()) PassPointerThroughStyle(*ResourceLink());
  UpdateBackground();
}

} // namespace Fmx
