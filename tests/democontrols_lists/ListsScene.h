#pragma once
// What the list and tree tests share: the Sierra sheet as the active style, an offscreen scene
// at scale 1 to drive the controls through the root host one event at a time, controls read
// from text in the strict mode of a window definition, and pixel probes.

#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Fmx::Test {

class ListControls : public ::testing::Test {
protected:
  ListControls();
  ~ListControls() override;

  // Reads Text (one object and its children, as a window definition stores them) strictly,
  // puts the object into the scene and lets every control take its style.
  template <class T> T* Load(std::string_view text) { return ObjectAs<T>(LoadObject(text)); }
  TFmxObject* LoadObject(std::string_view text);

  template <class T> static T* Part(const TStyledControl& control, const char* name) {
    return ObjectAs<T>(control.FindStyleResource(name));
  }
  // Whether a part of Control's copy is visible (false when there is no such part).
  static bool PartVisible(const TStyledControl& control, const char* name);

  // The pointer and the keyboard, in scene coordinates.
  void ClickAt(TPointF p) {
    Scene.Host().MouseMove({}, p);
    Scene.Host().MouseDown(Native::TMouseButton::Left, {}, p);
    Scene.Host().MouseUp(Native::TMouseButton::Left, {}, p);
  }
  void ClickOn(const TControl& control, TPointF local) { ClickAt(control.LocalToAbsolute(local)); }
  void Key(uint16_t key) {
    char32_t ch = 0;
    Scene.Host().KeyDown(key, ch, {});
  }

  // Paints the scene on white and reads the pixel at a point of Control.
  TAlphaColor PixelAt(const TControl& control, TPointF local);
  // Paints the scene on white and counts the pixels of a rectangle of Control that Test takes.
  int CountPixels(const TControl& control, const TRectF& local, bool (*test)(TAlphaColor));

  TClassRegistry::TScope Registry;
  TOffscreenScene Scene{600, 400, 1};
};

// The colours of the sheet's pictures, loosely: the selection's blue, the separator's light
// grey, an accessory's grey and the row's white.
bool IsBlue(TAlphaColor c);
bool IsLightGrey(TAlphaColor c);
// The grey of an accessory drawn on a white row.
bool IsMidGrey(TAlphaColor c);
bool IsWhite(TAlphaColor c);
std::string Describe(TAlphaColor c);

} // namespace Fmx::Test
