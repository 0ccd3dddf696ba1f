#pragma once
// An offscreen scene at a chosen scale for the element tests, with a fixture atlas of its own.
//
// The atlas is one image holder ("atlas") with a 1.0 and a 2.0 item; every region lies at
// exactly twice its 1.0 coordinates in the 2.0 item:
//
//   Face    0,0-12,12      red 4-unit corners, green edges, blue centre; cap insets 4
//   States  16+4i,0 4 x 4  one solid colour each, in the order of StateColors
//   Scale   48,0-52,4      orange in the 1.0 item, purple in the 2.0 item

#include "platform/fmx/RootHost.h"
#include "platform/fmx/Scene.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "styles/BitmapLink.h"
#include "styles/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Fmx::Test {

inline constexpr TAlphaColor Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;
inline constexpr TAlphaColor Orange = 0xFFFF8000, Purple = 0xFF8000FF;
// The state regions' colours: index i is the region at x = 16 + 4i.
inline constexpr TAlphaColor StateColors[] = {0xFF000080, 0xFF008000, 0xFF800000, 0xFF808000,
                                              0xFF008080, 0xFF800080, 0xFF404040, 0xFFC0C0C0};

// A multi-resolution image of the fixture atlas named "atlas".
std::unique_ptr<TImage> MakeAtlas();
// Adds the two items (1.0 and 2.0) of a region given in 1.0 pixels.
void AddRegion(TBitmapLinks& link, float x, float y, float w, float h, float insets = 0);
inline void AddFace(TBitmapLinks& link) { AddRegion(link, 0, 0, 12, 12, 4); }
inline void AddState(TBitmapLinks& link, int i) { AddRegion(link, 16 + 4.0f * i, 0, 4, 4); }

class TElementScene : public TFmxObject, public IRoot, public IScene {
  FMX_CLASS(TElementScene, TFmxObject)
public:
  // A white scene of Width x Height units at Scale; it holds the atlas as its first child, so
  // elements in it find "atlas" among the top-level objects of their tree.
  TElementScene(float width, float height, float scale = 1);
  ~TElementScene() override;

  template <class T> T* Add(TFmxObject& parent, TRectF bounds) {
    auto* c = static_cast<T*>(parent.AddObject(std::make_unique<T>(nullptr)));
    c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return c;
  }
  template <class T> T* Add(TRectF bounds) { return Add<T>(*this, bounds); }

  TRootHost& Host() { return FHost; }
  void PaintAll();
  // A repaint limited to Dirty (units), as a window repaints damage: that area is cleared to
  // white and painted again, the rest of the picture stays.
  void PaintArea(const TRectF& dirty);
  // The colour at a point in units (the device pixel under it).
  TAlphaColor At(float x, float y) const;
  TAlphaColor Device(int x, int y) const { return FBitmap.Pixel(x, y); }
  std::vector<TRectF> UpdateRects;

  TFmxObject* GetObject() override { return this; }
  TControl* GetFocused() const override { return FHost.Focused(); }
  void SetFocused(TControl* control) override { FHost.SetFocused(control); }
  TControl* GetCaptured() const override { return FHost.Captured(); }
  void SetCaptured(TControl* control) override { FHost.SetCaptured(control); }
  bool GetActive() const override { return true; }
  void ControlRemoved(TControl* control) override { FHost.ControlRemoved(control); }
  void AddUpdateRect(const TRectF& rect) override { UpdateRects.push_back(rect); }
  TCanvas* GetCanvas() const override { return FCanvas; }
  float GetSceneScale() const override { return FScale; }
  TStyleBook* GetStyleBook() const override { return nullptr; }

protected:
  IRoot* AsRoot() override { return this; }
  IScene* AsScene() override { return this; }

private:
  float FWidth, FHeight, FScale;
  TRootHost FHost{*this};
  TBitmap FBitmap;
  TCanvas* FCanvas = nullptr;
};

} // namespace Fmx::Test
