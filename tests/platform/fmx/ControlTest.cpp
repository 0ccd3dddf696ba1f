// TControl on its own: published defaults, geometry (rotation, absolute coordinates), opacity
// down the tree, hit testing, clipping, update rectangles, and painting through the canvas's
// matrix.

#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {

// Fills its own rectangle in one colour: enough to see where the canvas's matrix puts it.
class TFillProbe : public TControl {
  FMX_CLASS(TFillProbe, TControl)
public:
  explicit TFillProbe(TComponent* owner = nullptr) : TControl(owner) {}
  TAlphaColor Color = 0xFFFF0000;

protected:
  void Paint() override {
    Canvas()->Fill()->SetColor(Color);
    Canvas()->FillRect(LocalRect(), 0, 0, {}, AbsoluteOpacity());
  }
};
FMX_IMPLEMENT_CLASS(TFillProbe)

namespace {

// Every published property with a declared default holds that default after construction, so
// the writer leaves a fresh control's values out.
TEST(Control, PublishedDefaultsEqualTheConstructedValues) {
  TLayout layout;
  for (const TPropInfo* p : layout.ClassType()->Properties()) {
    if (!p->Default) continue;
    EXPECT_EQ(p->Get(layout), *p->Default) << p->Name;
  }
}

// Margins and padding are made when first asked for: until then a control stores none and lays
// out as with zero bounds; made late, they still move the children, and store and read back.
TEST(Control, MarginsAndPaddingMadeOnDemandLayOutAndStreamAsAlways) {
  TTestScene scene;
  auto* parent = scene.Add<TLayout>({0, 0, 100, 80});
  auto* child = scene.Add<TLayout>(*parent, {0, 0, 20, 10});
  child->SetAlign(TAlignLayout::Top);
  EXPECT_EQ(child->BoundsRect(), TRectF(0, 0, 100, 10));
  auto stored = [](const TFmxObject& o) {
    const std::vector<uint8_t> bytes = TStyleCopyCache::WriteStyle(o);
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(stored(*parent).find("Margins"), std::string::npos);
  EXPECT_EQ(stored(*parent).find("Padding"), std::string::npos);

  child->Margins()->SetTop(3);
  EXPECT_EQ(child->BoundsRect(), TRectF(0, 3, 100, 13));
  parent->Padding()->SetLeft(5);
  EXPECT_EQ(child->BoundsRect(), TRectF(5, 3, 100, 13));
  parent->Margins(); // made and left at zero: stores nothing
  const std::string bytes = stored(*parent);
  EXPECT_NE(bytes.find("Margins.Top"), std::string::npos);
  EXPECT_NE(bytes.find("Padding.Left"), std::string::npos);
  EXPECT_EQ(bytes.find("Margins.Left"), std::string::npos);

  RegisterClass(TLayout::StaticClass()); // for reading the copy back
  std::unique_ptr<TFmxObject> copy = TStyleCopyCache::ReadStyle(TStyleCopyCache::WriteStyle(*parent));
  ASSERT_TRUE(copy && copy->ChildrenCount() == 1);
  EXPECT_EQ(static_cast<TControl&>(*copy).PaddingValue().Left(), 5);
  EXPECT_EQ(ObjectAs<TControl>(copy->Children(0))->MarginsValue().Top(), 3);
  EXPECT_EQ(stored(*copy), bytes);
}

TEST(Control, RotationTurnsAboutTheCentreForGeometryAndHits) {
  TTestScene scene;
  auto* parent = scene.Add<TControl>({10, 20, 110, 120});
  auto* bar = scene.Add<TControl>(*parent, {20, 45, 80, 55}); // 60 x 10, centre (50, 50) in parent
  bar->SetRotationAngle(90);
  // Standing up: 10 wide, 60 high, centred on the same point (60, 70) absolute.
  const TRectF r = bar->GetAbsoluteRect();
  EXPECT_NEAR(r.Left, 55, 1e-3);
  EXPECT_NEAR(r.Top, 40, 1e-3);
  EXPECT_NEAR(r.Right, 65, 1e-3);
  EXPECT_NEAR(r.Bottom, 100, 1e-3);
  const TPointF p = bar->AbsoluteToLocal(bar->LocalToAbsolute({3, 7}));
  EXPECT_NEAR(p.X, 3, 1e-4);
  EXPECT_NEAR(p.Y, 7, 1e-4);
  EXPECT_EQ(scene.Host().ObjectAtPoint({60, 45}), bar);    // on the turned bar
  EXPECT_EQ(scene.Host().ObjectAtPoint({40, 70}), parent); // where it lay before turning
}

TEST(Control, HitTestingSkipsHiddenDisabledAndNonHittableControls) {
  TTestScene scene;
  auto* parent = scene.Add<TControl>({0, 0, 100, 100});
  auto* a = scene.Add<TControl>(*parent, {10, 10, 50, 50});
  auto* overhang = scene.Add<TControl>(*parent, {90, 90, 130, 130});
  EXPECT_EQ(scene.Host().ObjectAtPoint({20, 20}), a);
  EXPECT_EQ(scene.Host().ObjectAtPoint({120, 120}), overhang); // children outside the parent hit
  a->SetHitTest(false);
  EXPECT_EQ(scene.Host().ObjectAtPoint({20, 20}), parent);
  a->SetHitTest(true);
  a->SetEnabled(false);
  EXPECT_EQ(scene.Host().ObjectAtPoint({20, 20}), parent);
  a->SetEnabled(true);
  a->SetVisible(false);
  EXPECT_EQ(scene.Host().ObjectAtPoint({20, 20}), parent);
  parent->SetClipChildren(true);
  EXPECT_EQ(scene.Host().ObjectAtPoint({120, 120}), nullptr);
}

TEST(Control, OpacityMultipliesDownTheTree) {
  TTestScene scene;
  auto* outer = scene.Add<TLayout>({0, 0, 100, 100});
  auto* middle = scene.Add<TLayout>(*outer, {0, 0, 50, 50});
  auto* inner = scene.Add<TLayout>(*middle, {0, 0, 20, 20});
  outer->SetOpacity(0.5f);
  middle->SetOpacity(0.5f);
  inner->SetOpacity(0.8f);
  EXPECT_FLOAT_EQ(inner->AbsoluteOpacity(), 0.2f);
}

TEST(Control, UpdateRectCoversUnclippedChildrenOnly) {
  TTestScene scene;
  auto* parent = scene.Add<TLayout>({10, 10, 50, 50});
  scene.Add<TLayout>(*parent, {30, -5, 60, 20});
  EXPECT_EQ(parent->UpdateRect(), TRectF(10, 5, 70, 50));
  parent->SetClipChildren(true);
  EXPECT_EQ(parent->UpdateRect(), TRectF(10, 10, 50, 50));
}

TEST(Control, RepaintMarksTheUpdateRectOfAVisibleControlInAScene) {
  TTestScene scene;
  auto* c = scene.Add<TLayout>({10, 10, 30, 30});
  scene.UpdateRects.clear();
  c->Repaint();
  ASSERT_EQ(scene.UpdateRects.size(), 1u);
  EXPECT_EQ(scene.UpdateRects[0], TRectF(10, 10, 30, 30));
  TLayout loose;
  loose.Repaint(); // no scene: nothing to do, nothing fails
}

TEST(Control, PaintMapsOwnCoordinatesThroughPositionRotationAndClipping) {
  TTestScene scene(100, 100);
  auto* box = scene.Add<TLayout>({10, 10, 60, 60});
  auto* fill = scene.Add<TFillProbe>(*box, {10, 10, 30, 30}); // absolute (20, 20)-(40, 40)
  auto* overhang = scene.Add<TFillProbe>(*box, {40, 40, 70, 70});
  overhang->Color = 0xFF0000FF;
  scene.PaintAll();
  EXPECT_EQ(scene.Bitmap().Pixel(25, 25), 0xFFFF0000u);
  EXPECT_EQ(scene.Bitmap().Pixel(15, 15), 0xFFFFFFFFu);
  EXPECT_EQ(scene.Bitmap().Pixel(75, 75), 0xFF0000FFu); // outside the box, not clipped yet

  box->SetClipChildren(true);
  fill->SetRotationAngle(45); // a diamond about (30, 30)
  fill->SetOpacity(0.5f);
  scene.PaintAll();
  EXPECT_EQ(scene.Bitmap().Pixel(75, 75), 0xFFFFFFFFu);
  EXPECT_EQ(scene.Bitmap().Pixel(55, 55), 0xFF0000FFu);
  EXPECT_EQ(scene.Bitmap().Pixel(21, 21), 0xFFFFFFFFu); // the corner turned away
  const TAlphaColor half = scene.Bitmap().Pixel(30, 30);
  EXPECT_NEAR(int((half >> 8) & 0xFF), 127, 2); // red at half opacity over white
}

TEST(Control, ClipParentKeepsTheParentsFaceOutOfTheChild) {
  TTestScene scene(100, 100);
  auto* parent = scene.Add<TFillProbe>({0, 0, 100, 100});
  auto* hole = scene.Add<TLayout>(*parent, {20, 20, 40, 40});
  hole->SetClipParent(true);
  scene.PaintAll();
  EXPECT_EQ(scene.Bitmap().Pixel(30, 30), 0xFFFFFFFFu);
  EXPECT_EQ(scene.Bitmap().Pixel(10, 10), 0xFFFF0000u);
}

} // namespace
} // namespace Fmx::Test
