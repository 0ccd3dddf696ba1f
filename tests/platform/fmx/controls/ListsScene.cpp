/*
 * Sets up the list fixture on a 600 by 400 scene with the list classes registered and the Sierra
 * sheet chosen. The pixel probes map a point in a control's own coordinates through
 * LocalToAbsolute to a scene pixel. The colour predicates classify a pixel loosely by its red,
 * green and blue channels.
 */
#include "tests/platform/fmx/controls/ListsScene.h"

#include "platform/fmx/controls/ListControlsUnit.h"

#include <cstdlib>

namespace Fmx::Test {

ListControls::ListControls() : SceneTest(600, 400) {
  RegisterListControlsClasses();
  UseSierraSheet();
}

bool ListControls::PartVisible(const TStyledControl& control, const char* name) {
  auto* part = Part<TControl>(control, name);
  return part && part->Visible();
}

TAlphaColor ListControls::PixelAt(const TControl& control, TPointF local) {
  return SceneTest::PixelAt(control.LocalToAbsolute(local));
}

// Paints once, then samples each unit cell at its centre. For a rectangle from 0 to 3, x is read
// at 0.5, 1.5 and 2.5, which truncate to pixels 0, 1 and 2. Each pixel the test accepts adds 1 to
// the count.
int ListControls::CountPixels(const TControl& control, const TRectF& local, bool (*test)(TAlphaColor)) {
  Scene.Paint(TAlphaColors::White);
  int n = 0;
  for (float y = local.Top + 0.5f; y < local.Bottom; y += 1)
    for (float x = local.Left + 0.5f; x < local.Right; x += 1) {
      const TPointF p = control.LocalToAbsolute({x, y});
      n += test(Scene.Bitmap().Pixel(static_cast<int>(p.X), static_cast<int>(p.Y)));
    }
  return n;
}

// Alpha is never read; callers take blue at shift 0, green at 8 and red at 16.
static int Channel(TAlphaColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

bool IsBlue(TAlphaColor c) { return Channel(c, 0) > 180 && Channel(c, 16) < 60 && Channel(c, 8) < 150; }
bool IsLightGrey(TAlphaColor c) {
  const int r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
  return r > 180 && r < 245 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
}
bool IsMidGrey(TAlphaColor c) {
  const int r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
  return r > 60 && r < 220 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
}
bool IsWhite(TAlphaColor c) { return Channel(c, 16) > 245 && Channel(c, 8) > 245 && Channel(c, 0) > 245; }

} // namespace Fmx::Test
