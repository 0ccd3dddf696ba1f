/*
 * Writes a float linearly between StartValue and StopValue by the shaped progress on each step;
 * with StartFromCurrent, Start first replaces StartValue with the property's present value.
 */
#include "styles/FloatAnimation.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TFloatAnimation,
  .Property("StartValue", &TFloatAnimation::StartValue, &TFloatAnimation::SetStartValue, 0.0f)
  .Property("StopValue", &TFloatAnimation::StopValue, &TFloatAnimation::SetStopValue, 0.0f)
  .Property("StartFromCurrent", &TFloatAnimation::StartFromCurrent, &TFloatAnimation::SetStartFromCurrent, false))

void TFloatAnimation::Start() {
  // Only a float or ordinal value is taken, and it overwrites the stored StartValue; any other
  // value leaves StartValue unchanged.
  if (FStartFromCurrent)
    if (const TValue v = ReadTarget(); v.IsFloat() || v.IsOrdinal()) FStartValue = float(v.AsFloat());
  TPropertyAnimation::Start();
}

void TFloatAnimation::ProcessAnimation() {
  // Start 10, stop 20, progress 0.25 gives 10 + 10 * 0.25 = 12.5.
  WriteTarget(TValue::Float(FStartValue + (FStopValue - FStartValue) * Progress()));
}

} // namespace Fmx
