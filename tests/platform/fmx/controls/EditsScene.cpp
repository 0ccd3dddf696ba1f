#include "tests/platform/fmx/controls/EditsScene.h"

#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/controls/EditControlsUnit.h"

namespace Fmx::Test {

EditControls::EditControls() : SceneTest(320, 200) {
  RegisterEditControlsClasses();
  UseSierraSheet();
}

// Characters arrive as the form hands them on: one key-down with key 0 per code point.
void EditControls::Type(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    uint16_t key = 0;
    Scene.Host().KeyDown(key, cp, 0);
    i += length;
  }
}

void EditControls::AdvanceClock(float seconds) {
  // In steps, as the run loop would.
  for (float t = 0; t < seconds; t += TAnimationClock::Interval) TAnimationClock::Instance().Advance(TAnimationClock::Interval);
}

bool EditControls::ColumnHasInk(int x, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    if (IsDark(Scene.Bitmap().Pixel(x, y))) return true;
  return false;
}

} // namespace Fmx::Test
