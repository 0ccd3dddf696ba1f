/*
 * Implements a dial whose Value is an angle in degrees. Left-button drags, focused keys and the
 * wheel all feed SetWrappedValue, which brings the angle into 0 to 360 and passes it to SetValue.
 * SetValue stores it, calls UpdateParts to rotate the style's "tick" and refresh "tracktext", then
 * raises OnChange. FDragging is set on a left press and cleared on a left release, and it decides
 * whether the read-out is shown; FLastAngle carries the pointer's angle from one move to the next.
 */
#include "platform/fmx/controls/ArcDial.h"

#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TArcDial,
  .Property("CanFocus", static_cast<bool (TArcDial::*)() const>(&TControl::CanFocus),
            static_cast<void (TArcDial::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("Value", &TArcDial::Value, &TArcDial::SetValue, 0.0f))

TArcDial::TArcDial(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
}

void TArcDial::SetValue(float v) {
  // An unchanged value neither repaints nor raises OnChange. SetValue stores V as given; only the
  // drag, key and wheel paths wrap it.
  if (FValue == v) return;
  FValue = v;
  UpdateParts();
  if (OnChange) OnChange(this);
}

std::string TArcDial::ValueText(float value) {
  // std::lround rounds halves away from zero, so 44.5 reads "45°".
  return std::to_string(std::lround(value)) + "\u00B0";
}

float TArcDial::PointerAngle(TPointF local) const {
  const TPointF c = LocalRect().CenterPoint();
  // Screen Y grows downward, so the Y difference is taken as centre minus point to make
  // counter-clockwise positive: a point straight above the centre gives 90, one straight below
  // gives -90.
  return static_cast<float>(std::atan2(c.Y - local.Y, local.X - c.X) * 180 / std::numbers::pi);
}

void TArcDial::UpdateParts() {
  if (!ResourceLink()) return;
  if (auto* tick = ObjectAs<TControl>(FindStyleResource("tick"))) tick->SetRotationAngle(-FValue);
  TFmxObject* readOut = FindStyleResource("tracktext");
  if (auto* c = ObjectAs<TControl>(readOut)) c->SetOpacity(FDragging ? 1 : 0);
  if (ITextPart* text = AsTextPart(readOut); text && FDragging) text->SetPartText(ValueText(FValue));
  Repaint();
}

void TArcDial::ApplyStyle() {
  TStyledControl::ApplyStyle();
  if (ResourceLink()) PassPointerThroughStyle(*ResourceLink());
  UpdateParts();
}

void TArcDial::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseDown(button, shift, local);
  if (button != Native::TMouseButton::Left) return;
  FDragging = true;
  // Kept so that the first move measures its turn from the press point rather than from an older
  // drag.
  FLastAngle = PointerAngle(local);
  UpdateParts();
}

void TArcDial::MouseMove(Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseMove(shift, local);
  // At the exact centre the angle has no direction, so that point is skipped rather than read as a
  // jump to 0.
  if (!FDragging || LocalRect().CenterPoint() == local) return;
  const float angle = PointerAngle(local);
  // The shorter way round from the last point: a turn across 180 degrees is not a jump.
  float turned = std::remainder(angle - FLastAngle, 360.0f);
  FLastAngle = angle;
  // From 350, with the pointer gone from 170 to -170, the turn is remainder(-340, 360) = 20, and
  // the value wraps from 370 to 10.
  SetWrappedValue(FValue + turned);
}

void TArcDial::SetWrappedValue(float v) {
  // fmod keeps the sign of V: -5 stays -5 and then becomes 355, while 725 gives 5.
  v = std::fmod(v, 360.0f);
  if (v < 0) v += 360;
  SetValue(v);
}

void TArcDial::MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  if (button == Native::TMouseButton::Left && FDragging) {
    FDragging = false;
    UpdateParts();
  }
  TStyledControl::MouseUp(button, shift, local);
}

TFocusOutline TArcDial::FocusOutline() const {
  const float side = std::min(Width(), Height());
  const TPointF c = LocalRect().CenterPoint();
  return {TRectF(c.X - side / 2, c.Y - side / 2, c.X + side / 2, c.Y + side / 2), -1};
}

void TArcDial::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TStyledControl::KeyDown(key, keyChar, shift);
  const std::optional<float> v = Navigation.ValueForKey(key, FValue);
  if (!v) return;
  SetWrappedValue(*v);
  key = Native::vkNone;
  keyChar = 0;
}

void TArcDial::MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) {
  TStyledControl::MouseWheel(shift, wheelDelta, handled);
  // A wheel turn that another handler already took, or a zero delta, leaves the value alone.
  if (handled || wheelDelta == 0) return;
  SetWrappedValue(Navigation.ValueForWheel(wheelDelta, FValue));
  handled = true;
}

} // namespace Fmx
