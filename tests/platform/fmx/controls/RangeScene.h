#pragma once
// What the range-control tests share: the scene fixture under the Sierra sheet at scale 1, and
// pixel probes that name the colours of the sheet's pictures.

#include "tests/support/SceneTest.h"

namespace Fmx::Test {

class RangeControls : public SceneTest {
protected:
  RangeControls();

  // A key as the form hands it on: Space comes with its character.
  void Key(uint16_t key) {
    char32_t ch = key == Native::vkSpace ? U' ' : 0;
    Scene.Host().KeyDown(key, ch, {});
  }
};

// The colours of the sheet's pictures, loosely: the blue of a highlight or an "on" face, the
// grey of a track or rim, the near-white of a knob or field (the near-black of text is IsDark).
bool IsBlue(TAlphaColor c);
bool IsGrey(TAlphaColor c);
bool IsWhite(TAlphaColor c);

} // namespace Fmx::Test
