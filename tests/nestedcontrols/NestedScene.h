#pragma once
// What the nested-control tests share: a face part that records what its control asks of it,
// a sheet built in code and made the active style, and an offscreen scene to drive the
// controls through the root host, one pointer event at a time.

#include "platform/fmx/Control.h"
#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/StylePartHooks.h"
#include "platform/rtl/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Fmx::Test {

// A style part that is both a text part and a button-state part, and counts stays-pressed starts.
class TTestFace : public TControl, public ITextPart, public IButtonStatePart {
  FMX_CLASS(TTestFace, TControl)
public:
  explicit TTestFace(TComponent* owner = nullptr) : TControl(owner) { SetHitTest(false); }

  std::string Text;
  int PressedStarts = 0;

  const std::string& PartText() const override { return Text; }
  void SetPartText(const std::string& text) override { Text = text; }
  void SetControlFontColor(std::optional<TAlphaColor>) override {}
  TAlphaColor PartColor() const override { return TAlphaColors::Black; }
  void StartPressed() override { ++PressedStarts; }
};

class NestedControls : public ::testing::Test {
protected:
  NestedControls();
  ~NestedControls() override;

  // Adds a control to the scene (or to Parent) at Bounds and lets it take its style.
  template <class T> T* Add(TRectF bounds, TFmxObject* parent = nullptr) {
    auto* c = static_cast<T*>((parent ? parent : &Scene)->AddObject(std::make_unique<T>()));
    c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    Scene.Prepare();
    return c;
  }
  // A part of a control's style copy.
  template <class T> static T* Part(const TFmxObject& control, const char* name) {
    return ObjectAs<T>(control.FindStyleResource(name));
  }

  // The pointer, in scene coordinates.
  void Move(TPointF p) { Scene.Host().MouseMove({}, p); }
  void Down(TPointF p) { Scene.Host().MouseDown(Native::TMouseButton::Left, {}, p); }
  void Up(TPointF p) { Scene.Host().MouseUp(Native::TMouseButton::Left, {}, p); }
  void ClickAt(TPointF p) {
    Move(p);
    Down(p);
    Up(p);
  }

  TClassRegistry::TScope Registry;
  TOffscreenScene Scene{300, 200, 1};
};

} // namespace Fmx::Test
