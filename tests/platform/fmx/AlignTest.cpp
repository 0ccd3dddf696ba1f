// Alignment: every Align value, the order in which docked children take their space, and the
// demo window's toolbar coming out at its stored positions, with the least room it needs.

#include "platform/fmx/ControlAligner.h"
#include "platform/fmx/Layout.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

namespace Fmx::Test {
namespace {

using A = TAlignLayout;

struct TAlignCase {
  TAlignLayout Align;
  TSizeF ChildSize;
  TRectF Expected;
};

// Parent 100 x 80 with padding 5/6/7/8; the child has margins 1/2/3/4, so the space inside
// the padding is (5, 6)-(93, 72) and a child filling it lies at (6, 8)-(90, 68).
class AlignValues : public testing::TestWithParam<TAlignCase> {};

TEST_P(AlignValues, PlacesTheChildAsTheTableSays) {
  const TAlignCase& c = GetParam();
  TTestScene scene;
  auto* parent = scene.Add<TLayout>({0, 0, 100, 80});
  parent->Padding()->SetRect({5, 6, 7, 8});
  auto* child = scene.Add<TLayout>(*parent, {10, 10, 10 + c.ChildSize.Width, 10 + c.ChildSize.Height});
  child->Margins()->SetRect({1, 2, 3, 4});
  child->SetAlign(c.Align);
  EXPECT_EQ(child->BoundsRect(), c.Expected) << TEnumType<TAlignLayout>::Info().EnumName(int(c.Align));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlignValues,
    testing::Values(TAlignCase{A::None, {20, 10}, {10, 10, 30, 20}},
                    TAlignCase{A::Top, {20, 10}, {6, 8, 90, 18}},
                    TAlignCase{A::MostTop, {20, 10}, {6, 8, 90, 18}},
                    TAlignCase{A::Bottom, {20, 10}, {6, 58, 90, 68}},
                    TAlignCase{A::MostBottom, {20, 10}, {6, 58, 90, 68}},
                    TAlignCase{A::Left, {20, 10}, {6, 8, 26, 68}},
                    TAlignCase{A::MostLeft, {20, 10}, {6, 8, 26, 68}},
                    TAlignCase{A::Right, {20, 10}, {70, 8, 90, 68}},
                    TAlignCase{A::MostRight, {20, 10}, {70, 8, 90, 68}},
                    TAlignCase{A::Client, {20, 10}, {6, 8, 90, 68}},
                    // Contents: the parent's whole bounds, padding ignored, margins kept.
                    TAlignCase{A::Contents, {20, 10}, {1, 2, 97, 76}},
                    TAlignCase{A::Center, {20, 10}, {38, 33, 58, 43}},
                    TAlignCase{A::VertCenter, {20, 10}, {6, 33, 90, 43}},
                    TAlignCase{A::HorzCenter, {20, 10}, {38, 8, 58, 68}},
                    // 10 x 20 scaled by 3 to fit 84 x 60.
                    TAlignCase{A::Fit, {10, 20}, {33, 8, 63, 68}},
                    TAlignCase{A::FitLeft, {10, 20}, {6, 8, 36, 68}},
                    TAlignCase{A::FitRight, {10, 20}, {60, 8, 90, 68}},
                    // 20 x 10 scaled by 4.2: full width, centred vertically.
                    TAlignCase{A::Fit, {20, 10}, {6, 17, 90, 59}}));

TEST(Align, MostSidesDockBeforePlainSidesAndTopBottomBeforeLeftRight) {
  TTestScene scene;
  auto* parent = scene.Add<TLayout>({0, 0, 100, 80});
  auto add = [&](A align, TRectF r) {
    auto* c = scene.Add<TLayout>(*parent, r);
    c->SetAlign(align);
    return c;
  };
  // Child order deliberately mixed: placement goes by kind first, then by the place each
  // stands along its side (top2 starts below top1), then by child order.
  auto* left = add(A::Left, {0, 0, 10, 10});
  auto* top1 = add(A::Top, {0, 0, 10, 10});
  auto* hidden = add(A::Top, {0, 0, 10, 30});
  hidden->SetVisible(false);
  auto* mostLeft = add(A::MostLeft, {0, 0, 10, 10});
  auto* client = add(A::Client, {0, 0, 10, 10});
  auto* contents = add(A::Contents, {0, 0, 10, 10});
  auto* bottom = add(A::Bottom, {0, 0, 10, 10});
  auto* mostTop = add(A::MostTop, {0, 0, 10, 5});
  auto* top2 = add(A::Top, {0, 60, 10, 70});

  EXPECT_EQ(mostTop->BoundsRect(), TRectF(0, 0, 100, 5));
  EXPECT_EQ(mostLeft->BoundsRect(), TRectF(0, 5, 10, 80));
  EXPECT_EQ(top1->BoundsRect(), TRectF(10, 5, 100, 15));
  EXPECT_EQ(top2->BoundsRect(), TRectF(10, 15, 100, 25));
  EXPECT_EQ(bottom->BoundsRect(), TRectF(10, 70, 100, 80));
  EXPECT_EQ(left->BoundsRect(), TRectF(10, 25, 20, 70));
  EXPECT_EQ(client->BoundsRect(), TRectF(20, 25, 100, 70));
  EXPECT_EQ(contents->BoundsRect(), TRectF(0, 0, 100, 80));

  // A resize of the parent lays the children out again; so does showing the hidden one.
  parent->SetWidth(120);
  EXPECT_EQ(client->BoundsRect(), TRectF(20, 25, 120, 70));
  hidden->SetVisible(true);
  EXPECT_EQ(client->BoundsRect(), TRectF(20, 55, 120, 70));
}

// The demo window's toolbar: Top-aligned at 946 wide with padding 7/2/7/2; its buttons,
// aligned Left and Right with margins and stored in this child order at these places, must
// come out where the window stores them: docked controls stack by where they stand.
TEST(Align, ToolbarButtonsComeOutAtTheStoredPositions) {
  TTestScene scene(946, 300);
  auto* toolbar = scene.Add<TLayout>({0, 0, 100, 40});
  toolbar->SetAlign(A::Top);
  toolbar->Padding()->SetRect({7, 2, 7, 2});
  struct TButtonRow {
    A Align;
    float Width;
    TRectF Margins;
    float ExpectedX;
  };
  const TButtonRow rows[] = {
      {A::Left, 57, {0, 3, 0, 3}, 314},   // SpeedButton12
      {A::Left, 57, {0, 3, 0, 3}, 371},   // SpeedButton13
      {A::Left, 65, {0, 3, 10, 3}, 7},    // SpeedButton4
      {A::Left, 57, {25, 3, 0, 3}, 257},  // SpeedButton10
      {A::Right, 41, {25, 3, 0, 3}, 898}, // SpeedButton71
      {A::Right, 42, {0, 3, 0, 3}, 789},  // SpeedButton66
      {A::Right, 42, {0, 3, 0, 3}, 831},  // SpeedButton67
      {A::Left, 65, {0, 3, 10, 3}, 157},  // SpeedButton8
      {A::Left, 65, {0, 3, 10, 3}, 82},   // SpeedButton9
  };
  // As a stored window loads: every button at its stored place first, aligned after.
  toolbar->SetLoading(true);
  std::vector<TLayout*> buttons;
  for (const TButtonRow& row : rows) {
    auto* b = scene.Add<TLayout>(*toolbar, {row.ExpectedX, 5, row.ExpectedX + row.Width, 35});
    b->Margins()->SetRect(row.Margins);
    b->SetAlign(row.Align);
    buttons.push_back(b);
  }
  toolbar->Loaded();
  scene.Host().Realign();
  EXPECT_EQ(toolbar->BoundsRect(), TRectF(0, 0, 946, 40));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(buttons[i]->Position()->X(), rows[i].ExpectedX);
    EXPECT_EQ(buttons[i]->Position()->Y(), 5);
    EXPECT_EQ(buttons[i]->Height(), 30);
    EXPECT_EQ(buttons[i]->Width(), rows[i].Width);
  }
  // The least room in which the two ends do not overlap: 421 units of buttons and margins on
  // the left, 150 on the right, and the padding; the docked buttons stretch to any height.
  EXPECT_EQ(TControlAligner::MinimumSize(*toolbar, toolbar->Padding()), TPointF(585, 4));
  // Its parent needs the toolbar's minimum width and its whole height.
  EXPECT_EQ(TControlAligner::MinimumSize(*toolbar->Parent(), nullptr), TPointF(585, 40));
}

} // namespace
} // namespace Fmx::Test
