/*
 * Sizes an offscreen scene in device pixels as units times scale, rounded up. It keeps damage
 * rectangles in a list instead of passing them on, and paints them, or chosen areas, on white.
 */
#include "tests/support/TestScene.h"

#include "platform/rtl/ClassBuilder.h"

#include <cmath>

namespace Fmx::Test {

FMX_IMPLEMENT_CLASS(TTestScene)

TTestScene::TTestScene(float width, float height, float scale)
    : TOffscreenScene(int(std::ceil(width * scale)), int(std::ceil(height * scale)), scale),
      FWidth(width), FHeight(height) {
  Host().Realign({0, 0, width, height});
}

void TTestScene::PaintPending() {
  Prepare();
  // Clearing after the move leaves the list empty for whatever is marked next.
  std::vector<TRectF> rects = std::move(UpdateRects);
  UpdateRects.clear();
  PaintAreas(rects, TAlphaColors::White);
}

void TTestScene::PaintAll() {
  Prepare();
  UpdateRects.clear();
  PaintAreas({{0, 0, FWidth, FHeight}}, TAlphaColors::White);
}

void TTestScene::PaintArea(const TRectF& dirty) {
  Prepare();
  UpdateRects.clear();
  PaintAreas({dirty}, TAlphaColors::White);
}

TAlphaColor TTestScene::At(float x, float y) const {
  return Bitmap().Pixel(int(std::floor(x * GetSceneScale())), int(std::floor(y * GetSceneScale())));
}

} // namespace Fmx::Test
