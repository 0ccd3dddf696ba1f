/*
 * Shapes linear progress through easing curves, and finds, reads and writes the animated property
 * of the parent. The target is found afresh on every read and write, so a changed path or parent
 * takes effect at once. With no target, reads return an empty TValue and writes do nothing.
 */
#include "styles/PropertyAnimation.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <numbers>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPropertyAnimation,
  .Property("PropertyName", &TPropertyAnimation::PropertyName, &TPropertyAnimation::SetPropertyName, std::string())
  .Property("Interpolation", &TPropertyAnimation::Interpolation, &TPropertyAnimation::SetInterpolation,
            TInterpolationType::Linear)
  .Property("AnimationType", &TPropertyAnimation::AnimationType, &TPropertyAnimation::SetAnimationType,
            TAnimationType::In))

namespace {

// The "In" form of each curve: 0 at 0, 1 at 1, slow at the start.
float EaseIn(float t, TInterpolationType kind) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (kind) {
  case TInterpolationType::Linear: return t;
  case TInterpolationType::Quadratic: return t * t;
  case TInterpolationType::Cubic: return t * t * t;
  case TInterpolationType::Quartic: return t * t * t * t;
  case TInterpolationType::Quintic: return t * t * t * t * t;
  // t = 0.5 gives 1 - cos(pi/4), about 0.29.
  case TInterpolationType::Sinusoidal: return 1 - std::cos(t * pi / 2);
  // The formula would give about 0.001 at t = 0, so 0 is returned there to start exactly at 0.
  case TInterpolationType::Exponential: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
  // The clamp keeps sqrt off a negative argument when t is above 1.
  case TInterpolationType::Circular: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
  case TInterpolationType::Elastic:
    // The endpoints are returned unchanged, so the curve meets 0 and 1 exactly.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * 2 * pi / 0.3f);
  // Back dips below 0 before rising: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.09.
  case TInterpolationType::Back: return t * t * (2.70158f * t - 1.70158f);
  case TInterpolationType::Bounce: {
    const float u = 1 - t; // bounce out, mirrored
    float out;
    if (u < 1 / 2.75f)
      out = 7.5625f * u * u;
    else if (u < 2 / 2.75f)
      out = 7.5625f * (u - 1.5f / 2.75f) * (u - 1.5f / 2.75f) + 0.75f;
    else if (u < 2.5f / 2.75f)
      out = 7.5625f * (u - 2.25f / 2.75f) * (u - 2.25f / 2.75f) + 0.9375f;
    else
      out = 7.5625f * (u - 2.625f / 2.75f) * (u - 2.625f / 2.75f) + 0.984375f;
    return 1 - out;
  }
  }
  return t;
}

} // namespace

float InterpolateProgress(float t, TInterpolationType interpolation, TAnimationType type) {
  switch (type) {
  case TAnimationType::In: return EaseIn(t, interpolation);
  // Out mirrors In: Quadratic at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  case TAnimationType::Out: return 1 - EaseIn(1 - t, interpolation);
  case TAnimationType::InOut:
    // In runs at double speed up to the midpoint, then the mirrored half follows; Quadratic at
    // 0.25 gives EaseIn(0.5) / 2 = 0.125, and both halves meet at 0.5.
    return t < 0.5f ? EaseIn(2 * t, interpolation) / 2 : 1 - EaseIn(2 - 2 * t, interpolation) / 2;
  }
  return t;
}

TPropertyTarget TPropertyAnimation::Target() const {
  // "Parent." steps up the tree from the animated element: the tree link is not a property.
  TFmxObject* owner = Parent();
  std::string_view path = FPropertyName;
  // Each case-insensitive "Parent." prefix climbs one level, but only while text follows it;
  // running out of ancestors leaves no target.
  while (owner && path.size() > 7 && SameText(path.substr(0, 7), "Parent.")) {
    owner = owner->Parent();
    path.remove_prefix(7);
  }
  if (!owner || path.empty()) return {};
  return FindPropertyPath(*owner, path);
}

TValue TPropertyAnimation::ReadTarget() const {
  const TPropertyTarget t = Target();
  return t ? t.Prop->Get(*t.Instance) : TValue();
}

void TPropertyAnimation::WriteTarget(const TValue& value) const {
  const TPropertyTarget t = Target();
  // A read-only property is skipped without notice.
  if (t && !t.Prop->IsReadOnly()) t.Prop->Set(*t.Instance, value);
}

} // namespace Fmx
