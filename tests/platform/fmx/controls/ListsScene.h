#pragma once
// What the list and tree tests share: the scene fixture under the Sierra sheet at scale 1 with
// the list controls registered, and pixel probes on a control's own coordinates.

#include "tests/support/SceneTest.h"

namespace Fmx::Test {

class ListControls : public SceneTest {
protected:
  ListControls();

  // Whether a part of Control's copy is visible (false when there is no such part).
  static bool PartVisible(const TStyledControl& control, const char* name);

  // Paints the scene on white and reads the pixel at a point of Control.
  TAlphaColor PixelAt(const TControl& control, TPointF local);
  // Paints the scene on white and counts the pixels of a rectangle of Control that Test takes.
  int CountPixels(const TControl& control, const TRectF& local, bool (*test)(TAlphaColor));
};

// The colours of the sheet's pictures, loosely: the selection's blue, the separator's light
// grey, an accessory's grey and the row's white.
bool IsBlue(TAlphaColor c);
bool IsLightGrey(TAlphaColor c);
// The grey of an accessory drawn on a white row.
bool IsMidGrey(TAlphaColor c);
bool IsWhite(TAlphaColor c);

} // namespace Fmx::Test
