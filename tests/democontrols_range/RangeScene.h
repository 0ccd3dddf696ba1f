#pragma once
// What the range-control tests share: the Sierra sheet as the active style, an offscreen
// scene at scale 1 to drive controls through the root host one event at a time, and pixel
// probes that name the colours of the sheet's pictures.

#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Fmx::Test {

// A control's bounds by its top-left corner and size.
inline TRectF Bounds(float x, float y, float width, float height) { return TRectF(TPointF(x, y), width, height); }

class RangeControls : public ::testing::Test {
protected:
  RangeControls();
  ~RangeControls() override;

  // Adds a control to the scene (or to Parent) at Bounds and lets it take its style.
  template <class T> T* Add(TRectF bounds, TFmxObject* parent = nullptr) {
    auto* c = static_cast<T*>((parent ? parent : &Scene)->AddObject(std::make_unique<T>()));
    c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    Scene.Prepare();
    return c;
  }
  template <class T> static T* Part(const TStyledControl& control, const char* name) {
    return ObjectAs<T>(control.FindStyleResource(name));
  }

  // The pointer and the keyboard, in scene coordinates.
  void Move(TPointF p) { Scene.Host().MouseMove({}, p); }
  void Down(TPointF p) { Scene.Host().MouseDown(Native::TMouseButton::Left, {}, p); }
  void Up(TPointF p) { Scene.Host().MouseUp(Native::TMouseButton::Left, {}, p); }
  void ClickAt(TPointF p) {
    Move(p);
    Down(p);
    Up(p);
  }
  void Key(uint16_t key) {
    char32_t ch = key == Native::vkSpace ? U' ' : 0;
    Scene.Host().KeyDown(key, ch, {});
  }

  // Paints the scene on white and reads the pixel at a scene point.
  TAlphaColor PixelAt(TPointF p);

  TClassRegistry::TScope Registry;
  TOffscreenScene Scene{320, 240, 1};
};

// The colours of the sheet's pictures, loosely: the blue of a highlight or an "on" face, the
// grey of a track or rim, the near-white of a knob or field, and the near-black of text.
bool IsBlue(TAlphaColor c);
bool IsGrey(TAlphaColor c);
bool IsWhite(TAlphaColor c);
bool IsDark(TAlphaColor c);
std::string Describe(TAlphaColor c);

} // namespace Fmx::Test
