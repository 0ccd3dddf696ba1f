#pragma once
// TPropertyAnimation: the base of the animations that drive a property of their parent element,
// named by a path (PropertyName: "Opacity", "Parent.Opacity", "Fill.Color", "Padding.Top").
// A path that names nothing is left alone. Interpolation and AnimationType shape the progress
// from start to stop (Linear, the default, is the progress itself).

#include "platform/fmx/Animation.h"
#include "platform/rtl/PropertyPath.h"

#include <string>

namespace Fmx {

enum class TInterpolationType {
  Linear, Quadratic, Cubic, Quartic, Quintic, Sinusoidal, Exponential, Circular, Elastic, Back, Bounce
};
FMX_ENUM_TYPE(TInterpolationType, "Linear", "Quadratic", "Cubic", "Quartic", "Quintic", "Sinusoidal",
              "Exponential", "Circular", "Elastic", "Back", "Bounce")
enum class TAnimationType { In, Out, InOut };
FMX_ENUM_TYPE(TAnimationType, "In", "Out", "InOut")

// The shaped progress for a linear progress T (0 to 1).
float InterpolateProgress(float t, TInterpolationType interpolation, TAnimationType type);

class TPropertyAnimation : public TAnimation {
  FMX_CLASS(TPropertyAnimation, TAnimation)
public:
  explicit TPropertyAnimation(TComponent* owner = nullptr) : TAnimation(owner) {}

  const std::string& PropertyName() const { return FPropertyName; }
  void SetPropertyName(const std::string& v) { FPropertyName = v; }
  TInterpolationType Interpolation() const { return FInterpolation; }
  void SetInterpolation(TInterpolationType v) { FInterpolation = v; }
  TAnimationType AnimationType() const { return FAnimationType; }
  void SetAnimationType(TAnimationType v) { FAnimationType = v; }

protected:
  // The progress of the current run after interpolation.
  float Progress() const { return InterpolateProgress(NormalizedTime(), FInterpolation, FAnimationType); }
  // The driven property on the parent; empty without a parent or when the path names nothing.
  TPropertyTarget Target() const;
  TValue ReadTarget() const;
  void WriteTarget(const TValue& value) const;

private:
  std::string FPropertyName;
  TInterpolationType FInterpolation = TInterpolationType::Linear;
  TAnimationType FAnimationType = TAnimationType::In;
};

} // namespace Fmx
