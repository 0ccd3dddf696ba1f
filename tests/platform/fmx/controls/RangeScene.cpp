/*
 * Builds the range fixture on a 320 by 240 scene with the range classes registered and the Sierra
 * sheet chosen. The colour predicates classify pixels loosely by channel.
 */
#include "tests/platform/fmx/controls/RangeScene.h"

#include "platform/fmx/controls/RangeControlsUnit.h"

#include <cstdlib>

namespace Fmx::Test {

RangeControls::RangeControls() : SceneTest(320, 240) {
  RegisterRangeControlsClasses();
  UseSierraSheet();
}

// Green is ignored: (0, 120, 200) counts as blue because 200 is more than 0 + 60.
bool IsBlue(TAlphaColor c) { return BlueOf(c) > RedOf(c) + 60; }

bool IsGrey(TAlphaColor c) {
  const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
  return std::abs(r - b) < 24 && std::abs(r - g) < 24 && r < 235 && r > 60;
}

bool IsWhite(TAlphaColor c) { return RedOf(c) > 240 && GreenOf(c) > 240 && BlueOf(c) > 240; }

} // namespace Fmx::Test
