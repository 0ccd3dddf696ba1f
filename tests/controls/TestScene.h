#pragma once
// A small offscreen root and scene for the control tests: it keeps the focused, captured and
// hovered controls through a TRootHost, collects the rectangles marked for repainting, and
// paints them into a bitmap.

#include "platform/fmx/Control.h"
#include "platform/fmx/RootHost.h"
#include "platform/fmx/Scene.h"
#include "platform/graphics/Bitmap.h"

#include <string>
#include <vector>

namespace Fmx::Test {

class TTestScene : public TFmxObject, public IRoot, public IScene {
  FMX_CLASS(TTestScene, TFmxObject)
public:
  explicit TTestScene(int width = 200, int height = 150);
  ~TTestScene() override;

  template <class T> T* Add(TFmxObject& parent, TRectF bounds = {}) {
    auto* c = static_cast<T*>(parent.AddObject(std::make_unique<T>(nullptr)));
    if (bounds.Width() > 0) c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return c;
  }
  template <class T> T* Add(TRectF bounds = {}) { return Add<T>(*this, bounds); }

  TRootHost& Host() { return FHost; }
  TBitmap& Bitmap() { return FBitmap; }
  std::vector<TRectF> UpdateRects;
  TStyleBook* StyleBook = nullptr;

  // Paints every collected rectangle and forgets them.
  void PaintPending();
  // Paints the whole scene.
  void PaintAll();

  TFmxObject* GetObject() override { return this; }
  TControl* GetFocused() const override { return FHost.Focused(); }
  void SetFocused(TControl* control) override { FHost.SetFocused(control); }
  TControl* GetCaptured() const override { return FHost.Captured(); }
  void SetCaptured(TControl* control) override { FHost.SetCaptured(control); }
  bool GetActive() const override { return true; }
  void ControlRemoved(TControl* control) override { FHost.ControlRemoved(control); }
  void AddUpdateRect(const TRectF& rect) override { UpdateRects.push_back(rect); }
  TCanvas* GetCanvas() const override { return FCanvas; }
  float GetSceneScale() const override { return 1; }
  TStyleBook* GetStyleBook() const override { return StyleBook; }

protected:
  IRoot* AsRoot() override { return this; }
  IScene* AsScene() override { return this; }

private:
  TRootHost FHost{*this};
  TBitmap FBitmap;
  TCanvas* FCanvas = nullptr;
};

// A control that records what reaches it: triggers ("IsFocused" with the flag's value at that
// moment), paints, clicks and keys.
class TProbeControl : public TControl {
  FMX_CLASS(TProbeControl, TControl)
public:
  explicit TProbeControl(TComponent* owner = nullptr) : TControl(owner) {}
  std::vector<std::string> Triggers;
  int Paints = 0;
  int Clicks = 0;
  std::vector<uint16_t> Keys;
  void StartTriggerAnimation(TFmxObject* instance, const std::string& trigger) override {
    Triggers.push_back(trigger == "IsFocused" ? trigger + (IsFocused() ? "=True" : "=False") : trigger);
    TControl::StartTriggerAnimation(instance, trigger);
  }
  void Click() override { ++Clicks; }
  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override {
    Keys.push_back(key);
    TControl::KeyDown(key, keyChar, shift);
  }

protected:
  void Paint() override { ++Paints; }
};

} // namespace Fmx::Test
