#pragma once
// SceneTest: the fixture of the tests that drive controls on an offscreen scene like a user,
// one pointer or key event at a time through the root host, and look at the pixels they paint.
// It keeps the class registry scoped to the test and leaves no active style behind. The style
// is the fixture's to choose: UseSierraSheet for the real one, or a sheet built in code.

#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassRegistry.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Fmx::Test {

// A control's bounds by its top-left corner and size.
inline TRectF Bounds(float x, float y, float width, float height) {
  return TRectF(TPointF(x, y), width, height);
}

// Registers the classes the embedded Sierra sheet (SIERRASTYLE) is made of, and the framework's
// own a window definition stores, then makes the sheet the active style. The test executable
// embeds the sheet; the controls it styles are registered by the caller, before.
void UseSierraSheet();

class SceneTest : public ::testing::Test {
protected:
  // A scene of Width x Height units at scale 1.
  SceneTest(float width, float height) : Scene(width, height) {}
  ~SceneTest() override;

  // Adds a control to the scene (or to Parent) and lets it take its style.
  template <class T> T* Add(TRectF bounds, TFmxObject* parent = nullptr) {
    auto* c = static_cast<T*>((parent ? parent : &Scene)->AddObject(std::make_unique<T>()));
    c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    Scene.Prepare();
    return c;
  }
  template <class T> T* Add(float x, float y, float width, float height) {
    auto* c = static_cast<T*>(Scene.AddObject(std::make_unique<T>()));
    c->SetBounds(x, y, width, height);
    Scene.Prepare();
    return c;
  }
  // Reads Text (one object and its children, as a window definition stores them) strictly,
  // puts the object into the scene and lets every control take its style.
  TFmxObject* LoadObject(std::string_view text);
  template <class T> T* Load(std::string_view text) { return ObjectAs<T>(LoadObject(text)); }
  // A part of a control's style copy.
  template <class T> static T* Part(const TFmxObject& control, const char* name) {
    return ObjectAs<T>(control.FindStyleResource(name));
  }

  // The pointer and the keyboard, in scene coordinates.
  void Move(TPointF p, Native::TShiftState shift = 0) { Scene.Host().MouseMove(shift, p); }
  void Down(TPointF p, Native::TShiftState shift = 0) {
    Scene.Host().MouseDown(Native::TMouseButton::Left, shift, p);
  }
  void Up(TPointF p, Native::TShiftState shift = 0) {
    Scene.Host().MouseUp(Native::TMouseButton::Left, shift, p);
  }
  void ClickAt(TPointF p, Native::TShiftState shift = 0) {
    Move(p, shift);
    Down(p, shift);
    Up(p, shift);
  }
  void ClickOn(const TControl& control, TPointF local) { ClickAt(control.LocalToAbsolute(local)); }
  // A key with no character, as the form hands on Tab, arrows and the like.
  void Press(uint16_t key, Native::TShiftState shift = 0) {
    char32_t keyChar = 0;
    Scene.Host().KeyDown(key, keyChar, shift);
  }

  // Paints the scene on white and reads the pixel at a scene point.
  TAlphaColor PixelAt(TPointF p);

  TClassRegistry::TScope Registry;
  TTestScene Scene;
};

// The near-black of text and carets.
bool IsDark(TAlphaColor c);
// A colour as "#AARRGGBB", for failure messages.
std::string Describe(TAlphaColor c);

} // namespace Fmx::Test
