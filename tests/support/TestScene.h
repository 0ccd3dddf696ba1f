#pragma once
// TTestScene: the offscreen scene of the tests. Over the program's own offscreen scene it
// collects the rectangles marked for repainting (so tests can see what a change damages),
// paints either everything or just that damage on white, adds controls in one line, and reads
// pixels by unit or by device pixel.

#include "platform/fmx/Control.h"
#include "platform/fmx/OffscreenScene.h"

#include <memory>
#include <vector>

namespace Fmx::Test {

class TTestScene : public TOffscreenScene {
  FMX_CLASS(TTestScene, TOffscreenScene)
public:
  // A scene of Width x Height units at Scale device pixels per unit.
  explicit TTestScene(float width = 200, float height = 150, float scale = 1);

  // Adds a T to Parent (the scene by default) at Bounds; a Bounds of no width keeps T's size.
  template <class T> T* Add(TFmxObject& parent, TRectF bounds = {}) {
    auto* c = static_cast<T*>(parent.AddObject(std::make_unique<T>(nullptr)));
    if (bounds.Width() > 0) c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return c;
  }
  template <class T> T* Add(TRectF bounds = {}) { return Add<T>(*this, bounds); }

  std::vector<TRectF> UpdateRects;
  void AddUpdateRect(const TRectF& rect) override { UpdateRects.push_back(rect); }

  // Paints every collected rectangle on white and forgets them.
  void PaintPending();
  // Paints the whole scene on white; what was collected is dropped.
  void PaintAll();
  // Paints only Dirty on white, as a window repaints damage; the rest of the picture stays.
  void PaintArea(const TRectF& dirty);

  // The colour at a point in units (the device pixel under it), and at a device pixel.
  TAlphaColor At(float x, float y) const;
  TAlphaColor Device(int x, int y) const { return Bitmap().Pixel(x, y); }

private:
  float FWidth, FHeight;
};

} // namespace Fmx::Test
