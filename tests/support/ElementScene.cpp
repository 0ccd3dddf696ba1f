/*
 * Builds the element tests' atlas in code: the same pixel layout is painted at 1 and at 2 pixels
 * per unit, encoded as PNG, and stored as the two items of one hidden image. AddRegion writes link
 * items that match it, with every 2.0 rectangle and inset doubled from its 1.0 value, and each
 * TElementScene adds the atlas when it is built.
 */
#include "tests/support/ElementScene.h"

#include "platform/rtl/ClassBuilder.h"
#include "tests/support/GraphicsTestUtil.h"

namespace Fmx::Test {

FMX_IMPLEMENT_CLASS(TElementScene)

namespace {

// The atlas at K pixels per unit as straight RGBA bytes, encoded as PNG.
std::vector<uint8_t> AtlasPng(int k, TAlphaColor scaleColor) {
  // At k = 2 the item is 112 x 24 pixels, four bytes each; every byte starts at zero, which leaves
  // unpainted pixels transparent.
  const int w = 56 * k, h = 12 * k;
  std::vector<uint8_t> px(size_t(w) * h * 4, 0);
  auto fill = [&](int x, int y, int fw, int fh, TAlphaColor c) {
    // Unit coordinates are scaled by k, so at k = 2 a 4 x 4 unit square fills 8 x 8 pixels.
    for (int j = y * k; j < (y + fh) * k; ++j)
      for (int i = x * k; i < (x + fw) * k; ++i) {
        uint8_t* p = &px[(size_t(j) * w + i) * 4];
        p[0] = RedOf(c), p[1] = GreenOf(c), p[2] = BlueOf(c), p[3] = AlphaOf(c);
      }
  };
  fill(0, 0, 12, 12, Green);
  for (int x : {0, 8})
    for (int y : {0, 8}) fill(x, y, 4, 4, Red);
  fill(4, 4, 4, 4, Blue);
  for (int i = 0; i < 8; ++i) fill(16 + 4 * i, 0, 4, 4, StateColors[i]);
  // The one region whose colour differs between the items, so a test can tell which item was
  // drawn.
  fill(48, 0, 4, 4, scaleColor);
  // Colour type 6 encodes RGBA.
  return GfxTest::EncodePng(w, h, 6, px);
}

} // namespace

std::unique_ptr<TImage> MakeAtlas() {
  auto atlas = std::make_unique<TImage>();
  atlas->SetStyleName("atlas");
  atlas->SetVisible(false);
  atlas->MultiResBitmap()->AddItem(2, AtlasPng(2, Purple));
  atlas->MultiResBitmap()->AddItem(1, AtlasPng(1, Orange));
  return atlas;
}

void AddRegion(TBitmapLinks& link, float x, float y, float w, float h, float insets) {
  link.AddLink(1, {x, y, x + w, y + h}, {insets, insets, insets, insets});
  // The face, 0,0 to 12,12 with insets 4, becomes 0,0 to 24,24 with insets 8.
  link.AddLink(2, {2 * x, 2 * y, 2 * (x + w), 2 * (y + h)}, {2 * insets, 2 * insets, 2 * insets, 2 * insets});
}

TElementScene::TElementScene(float width, float height, float scale) : TTestScene(width, height, scale) {
  // Added in the constructor, so the atlas is the scene's first child before any test adds an
  // element.
  AddObject(MakeAtlas());
}

} // namespace Fmx::Test
