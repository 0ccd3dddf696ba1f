#pragma once
// TOffscreenScene: a root and scene without a window, for drawing controls into a bitmap (the
// kivra tool's pictures, tests). It keeps the focused, captured and hovered controls through a
// TRootHost and paints the whole tree at a chosen scale. Repaint requests are not collected:
// Paint always draws everything.

#include "platform/fmx/FmxObject.h"
#include "platform/fmx/RootHost.h"
#include "platform/fmx/Scene.h"
#include "platform/graphics/AlphaColor.h"
#include "platform/graphics/Bitmap.h"

#include <vector>

namespace Fmx {

class TOffscreenScene : public TFmxObject, public IRoot, public IScene {
  FMX_CLASS(TOffscreenScene, TFmxObject)
public:
  // A surface of PixelWidth x PixelHeight device pixels at Scale pixels per logical unit; the
  // client area is the surface's size in units. Fails like TBitmap for sizes it refuses.
  TOffscreenScene(int pixelWidth, int pixelHeight, float scale);
  ~TOffscreenScene() override;

  TRootHost& Host() { return FHost; }
  TBitmap& Bitmap() { return FBitmap; }
  const TBitmap& Bitmap() const { return FBitmap; }
  TSizeF ClientSize() const { return FClientSize; }
  // Styles come from the book first (not owned; null for none), then the active style.
  void SetStyleBook(TStyleBook* book) { FStyleBook = book; }

  // Lets every control take its style and lays the tree out (as before a paint).
  void Prepare() { FHost.PrepareForPaint(); }
  // Clears the surface to Background and paints every control on it.
  void Paint(TAlphaColor background);
  // Clears each of Areas (units) to Background and paints the controls inside it, the rest of
  // the picture staying as it was (a window repainting its damage). Prepare comes first.
  void PaintAreas(const std::vector<TRectF>& areas, TAlphaColor background);

  TFmxObject* GetObject() override { return this; }
  TControl* GetFocused() const override { return FHost.Focused(); }
  void SetFocused(TControl* control) override { FHost.SetFocused(control); }
  TControl* GetCaptured() const override { return FHost.Captured(); }
  void SetCaptured(TControl* control) override { FHost.SetCaptured(control); }
  bool GetActive() const override { return true; }
  void ControlRemoved(TControl* control) override { FHost.ControlRemoved(control); }
  void AddUpdateRect(const TRectF&) override {}
  TCanvas* GetCanvas() const override { return FCanvas; }
  float GetSceneScale() const override { return FScale; }
  TStyleBook* GetStyleBook() const override { return FStyleBook; }

protected:
  IRoot* AsRoot() override { return this; }
  IScene* AsScene() override { return this; }

private:
  TRootHost FHost{*this};
  TBitmap FBitmap;
  float FScale;
  TSizeF FClientSize;
  TStyleBook* FStyleBook = nullptr; // not owned
  TCanvas* FCanvas = nullptr;       // set while painting
};

} // namespace Fmx
