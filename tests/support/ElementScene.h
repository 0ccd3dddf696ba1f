#pragma once
// The element tests' scene: the test scene at a chosen scale, with a fixture atlas of its own.
//
// The atlas is one image holder ("atlas") with a 1.0 and a 2.0 item; every region lies at
// exactly twice its 1.0 coordinates in the 2.0 item:
//
//   Face    0,0-12,12      red 4-unit corners, green edges, blue centre; cap insets 4
//   States  16+4i,0 4 x 4  one solid colour each, in the order of StateColors
//   Scale   48,0-52,4      orange in the 1.0 item, purple in the 2.0 item

#include "platform/graphics/Canvas.h"
#include "styles/BitmapLink.h"
#include "styles/Image.h"
#include "tests/support/TestScene.h"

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

// A white test scene of Width x Height units at Scale that holds the atlas as its first child,
// so elements in it find "atlas" among the top-level objects of their tree.
class TElementScene : public TTestScene {
  FMX_CLASS(TElementScene, TTestScene)
public:
  TElementScene(float width, float height, float scale = 1);
};

} // namespace Fmx::Test
