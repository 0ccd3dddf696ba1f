/*
 * Animates a colour by writing, at each step, the interpolation between StartValue and StopValue
 * at the current progress to the target as an ordinal. When StartFromCurrent is set, Start first
 * replaces StartValue with the target's present colour.
 */
#include "styles/ColorAnimation.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TColorAnimation,
  .Property("StartValue", TypeInfoAlphaColor(), &TColorAnimation::StartValue, &TColorAnimation::SetStartValue,
            TAlphaColor(0))
  .Property("StopValue", TypeInfoAlphaColor(), &TColorAnimation::StopValue, &TColorAnimation::SetStopValue,
            TAlphaColor(0))
  .Property("StartFromCurrent", &TColorAnimation::StartFromCurrent, &TColorAnimation::SetStartFromCurrent, false))

void TColorAnimation::Start() {
  // A target value that is not ordinal leaves StartValue as stored.
  if (FStartFromCurrent)
    if (const TValue v = ReadTarget(); v.IsOrdinal()) FStartValue = TAlphaColor(v.AsOrdinal());
  TPropertyAnimation::Start();
}

void TColorAnimation::ProcessAnimation() {
  WriteTarget(TValue::Ordinal(int32_t(InterpolateColor(FStartValue, FStopValue, Progress()))));
}

} // namespace Fmx
