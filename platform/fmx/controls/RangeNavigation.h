#pragma once
// TRangeNavigation: what the keyboard and the wheel do to a value picked from a range, the one
// rule every range control follows (track bar, dial):
//
//   key or gesture         new value
//   Up, Right              value + SmallChange
//   Down, Left             value - SmallChange
//   Page Up, Page Down     value + PageSize, value - PageSize (a tenth of the range without one)
//   Home, End              Min, Max
//   wheel, a notch         value + SmallChange away from the user, - SmallChange towards
//
// Up and Right add, so a control lays its range out with the minimum at the left or the bottom
// for its thumb to follow the arrow (a track bar of either orientation); the dial's "up" is
// its counter-clockwise turn. The answer is not yet kept inside the range or on its steps: the
// control does that as for any value it is given (a track bar clamps and snaps, the dial wraps
// round).

#include <cstdint>
#include <optional>

namespace Fmx {

struct TRangeNavigation {
  float Min = 0;
  float Max = 100;
  float SmallChange = 1;
  // 0 for a tenth of the range.
  float PageSize = 0;

  // The value Key gives, or nothing for a key that does not move a range (the key is then the
  // control's to pass on).
  std::optional<float> ValueForKey(uint16_t key, float value) const;
  // The value after the wheel turned by WheelDelta (120 a notch, positive away from the user);
  // a part of a notch (a smooth touchpad) moves by that part of a step.
  float ValueForWheel(int wheelDelta, float value) const;
  float Page() const { return PageSize > 0 ? PageSize : (Max - Min) / 10; }
};

} // namespace Fmx
