#pragma once
// An offscreen scene at scale 1 under the real Sierra sheet, with the classes a window
// definition of edits needs registered, and small helpers to drive it like a user.

#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/StyledControl.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Fmx::Test {

class EditControls : public ::testing::Test {
protected:
  EditControls();
  ~EditControls() override;

  template <class T> T* Add(float x, float y, float width, float height) {
    auto* c = static_cast<T*>(Scene.AddObject(std::make_unique<T>()));
    c->SetBounds(x, y, width, height);
    Scene.Prepare();
    return c;
  }
  // Reads a window-definition object strictly and puts it on the scene.
  TFmxObject* LoadObject(std::string_view text);

  void ClickAt(TPointF p, Native::TShiftState shift = 0);
  void Type(std::string_view utf8);
  void Press(uint16_t key, Native::TShiftState shift = 0);
  void AdvanceClock(float seconds);
  // The scene painted on white, and one pixel of it.
  TAlphaColor PixelAt(TPointF absolute);
  // Whether any pixel of column X between Top and Bottom is dark (text or caret).
  bool ColumnHasInk(int x, int top, int bottom);

  TOffscreenScene Scene{320, 200, 1.0f};
};

inline int Channel(TAlphaColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
inline bool IsDark(TAlphaColor c) { return Channel(c, 16) < 110 && Channel(c, 8) < 110 && Channel(c, 0) < 110; }
inline bool IsBluish(TAlphaColor c) { return Channel(c, 0) > Channel(c, 16) + 40; }

} // namespace Fmx::Test
