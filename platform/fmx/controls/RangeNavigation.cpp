/*
 * Maps a key or a wheel turn to a new value, with no clamping or snapping.
 */
#include "platform/fmx/controls/RangeNavigation.h"

#include "platform/fmx/Control.h"
#include "platform/native/Events.h"

namespace Fmx {

std::optional<float> TRangeNavigation::ValueForKey(uint16_t key, float value) const {
  switch (key) {
  case Native::vkUp:
  case Native::vkRight: return value + SmallChange;
  case Native::vkDown:
  case Native::vkLeft: return value - SmallChange;
  case Native::vkPrior: return value + Page();
  case Native::vkNext: return value - Page();
  case Native::vkHome: return Min;
  case Native::vkEnd: return Max;
  default: return std::nullopt;
  }
}

float TRangeNavigation::ValueForWheel(int wheelDelta, float value) const {
  // Example: with 120 a notch, a SmallChange of 1 and a wheelDelta of -60, the value drops by 0.5.
  return value + SmallChange * float(wheelDelta) / TControl::WheelDeltaPerNotch;
}

} // namespace Fmx
