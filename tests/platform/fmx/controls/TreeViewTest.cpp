// The tree view with its rows under the Sierra sheet: the tree stored as the demo window
// stores it, one line per visible row, expanding and collapsing by the expander, the
// expander's two triangles, selection, double clicks and the keyboard.

#include "platform/fmx/Layout.h"
#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/CheckBox.h"
#include "platform/fmx/controls/CustomButton.h"
#include "platform/fmx/controls/TreeView.h"
#include "platform/fmx/controls/TreeViewItem.h"
#include "styles/Text.h"
#include "tests/platform/fmx/controls/ListsScene.h"

#include <array>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Fmx::Test {
namespace {

// The demo window's tree as its definition stores it.
constexpr std::string_view StoredTree = R"(object TreeView1: TTreeView
  Position.X = 304.000000000000000000
  Position.Y = 16.000000000000000000
  Size.Width = 185.000000000000000000
  Size.Height = 217.000000000000000000
  Size.PlatformDefault = False
  TabOrder = 29
  ItemHeight = 25.000000000000000000
  Viewport.Width = 173.000000000000000000
  Viewport.Height = 213.000000000000000000
  object TreeViewItem1: TTreeViewItem
    TabOrder = 0
    Text = 'TreeViewItem1'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
  object TreeViewItem2: TTreeViewItem
    TabOrder = 1
    Text = 'TreeViewItem2'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
  object TreeViewItem3: TTreeViewItem
    TabOrder = 2
    Text = 'TreeViewItem3'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
    object TreeViewItem11: TTreeViewItem
      TabOrder = 0
      Text = 'TreeViewItem11'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
    object TreeViewItem12: TTreeViewItem
      TabOrder = 1
      Text = 'TreeViewItem12'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
    object TreeViewItem13: TTreeViewItem
      TabOrder = 2
      Text = 'TreeViewItem13'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
    object TreeViewItem14: TTreeViewItem
      TabOrder = 3
      Text = 'TreeViewItem14'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
  end
  object TreeViewItem4: TTreeViewItem
    TabOrder = 3
    Text = 'TreeViewItem4'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
  object TreeViewItem5: TTreeViewItem
    TabOrder = 4
    Text = 'TreeViewItem5'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
    object TreeViewItem15: TTreeViewItem
      TabOrder = 0
      Text = 'TreeViewItem15'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
    object TreeViewItem16: TTreeViewItem
      TabOrder = 1
      Text = 'TreeViewItem16'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
    object TreeViewItem17: TTreeViewItem
      TabOrder = 2
      Text = 'TreeViewItem17'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
    object TreeViewItem18: TTreeViewItem
      TabOrder = 3
      Text = 'TreeViewItem18'
      IsChecked = False
      IsExpanded = False
      IsSelected = False
    end
  end
  object TreeViewItem6: TTreeViewItem
    TabOrder = 5
    Text = 'TreeViewItem6'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
  object TreeViewItem7: TTreeViewItem
    TabOrder = 6
    Text = 'TreeViewItem7'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
  object TreeViewItem8: TTreeViewItem
    TabOrder = 7
    Text = 'TreeViewItem8'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
  object TreeViewItem9: TTreeViewItem
    TabOrder = 8
    Text = 'TreeViewItem9'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
  object TreeViewItem10: TTreeViewItem
    TabOrder = 9
    Text = 'TreeViewItem10'
    IsChecked = False
    IsExpanded = False
    IsSelected = False
  end
end
)";

// The visible rows' texts and their tops in the tree's content, in order.
std::vector<std::pair<std::string, float>> Lines(const TTreeView& tree) {
  std::vector<std::pair<std::string, float>> lines;
  for (TTreeViewItem* row : tree.VisibleRows())
    lines.emplace_back(row->Text(), tree.Content()->AbsoluteToLocal(row->LocalToAbsolute({0, 0})).Y);
  return lines;
}

std::vector<std::pair<std::string, float>> Expected(const std::vector<std::string>& texts) {
  std::vector<std::pair<std::string, float>> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) lines.emplace_back(texts[i], 25.0f * static_cast<float>(i));
  return lines;
}

std::vector<std::string> Names(std::initializer_list<int> numbers) {
  std::vector<std::string> names;
  for (int n : numbers) names.push_back("TreeViewItem" + std::to_string(n));
  return names;
}

TEST_F(ListControls, StoredTreeGivesEachTopLevelRowALine) {
  auto* tree = Load<TTreeView>(StoredTree);
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->ResourceLink(), nullptr);
  EXPECT_EQ(tree->ItemHeight(), 25);
  ASSERT_EQ(tree->Count(), 10);
  EXPECT_EQ(tree->Items(2)->Count(), 4);
  EXPECT_EQ(tree->Items(4)->Items(3)->Text(), "TreeViewItem18");
  EXPECT_EQ(tree->Items(4)->Items(3)->Level(), 1);
  EXPECT_EQ(Lines(*tree), Expected(Names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
  EXPECT_EQ(tree->Viewport(), TSizeF(173, 213)) << "250 of rows do not fit: the scroll bar takes 8";
  EXPECT_TRUE(PartVisible(*tree, "vscrollbar"));
  EXPECT_EQ(tree->Items(0)->BoundsRect(), TRectF(0, 0, 173, 25));
  // Collapsed rows hide their children; only rows with children show an expander.
  for (int i = 0; i < tree->Count(); ++i) {
    TTreeViewItem* row = tree->Items(i);
    SCOPED_TRACE(row->Text());
    EXPECT_EQ(PartVisible(*row, "button"), row->Count() > 0);
    EXPECT_FALSE(PartVisible(*row, "check")) << "the tree shows no check boxes";
    for (int j = 0; j < row->Count(); ++j) EXPECT_FALSE(row->Items(j)->Visible());
    EXPECT_FALSE(row->IsExpanded() || row->IsSelected() || row->IsChecked());
    EXPECT_EQ(AsTextPart(row->FindStyleResource("text"))->PartText(), row->Text());
  }
}

TEST_F(ListControls, ExpanderTogglesItsRow) {
  auto* tree = Load<TTreeView>(StoredTree);
  TTreeViewItem* third = tree->Items(2);
  auto* expander = Part<TCustomButton>(*third, "button");
  ASSERT_NE(expander, nullptr);
  ClickOn(*expander, {7, expander->Height() / 2});
  EXPECT_TRUE(third->IsExpanded());
  EXPECT_EQ(Lines(*tree), Expected(Names({1, 2, 3, 11, 12, 13, 14, 4, 5, 6, 7, 8, 9, 10})));
  TTreeViewItem* child = third->Items(0);
  EXPECT_TRUE(child->Visible());
  EXPECT_EQ(child->LocalToAbsolute({0, 0}).X, third->LocalToAbsolute({TTreeView::Indent, 0}).X);
  EXPECT_EQ(child->Width(), third->Width() - TTreeView::Indent);
  EXPECT_FALSE(PartVisible(*child, "button")) << "a row without children";
  // A child row lies below its parent's rectangle and still takes the pointer.
  ClickOn(*child, {60, 12});
  EXPECT_EQ(tree->Selected(), child);
  auto* selection = Part<TControl>(*tree, "selection");
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->BoundsRect(), TRectF(0, 75, 173, 100)) << "the whole line, indent and all";
  EXPECT_TRUE(IsBlue(PixelAt(*child, {-TTreeView::Indent + 2, 12})))
      << "blue from the tree's left edge";
  // A row below an expanded row can be expanded too; its lines follow.
  tree->Items(4)->SetIsExpanded(true);
  EXPECT_EQ(Lines(*tree), Expected(Names({1, 2, 3, 11, 12, 13, 14, 4, 5, 15, 16, 17, 18, 6, 7, 8, 9, 10})));
  // Collapsing by the expander again; the fifth row keeps its own state.
  ClickOn(*expander, {7, expander->Height() / 2});
  EXPECT_FALSE(third->IsExpanded());
  EXPECT_FALSE(child->Visible());
  EXPECT_FALSE(selection->Visible()) << "the selected row is folded away";
  EXPECT_EQ(Lines(*tree), Expected(Names({1, 2, 3, 4, 5, 15, 16, 17, 18, 6, 7, 8, 9, 10})));
  // A click on the row elsewhere selects it without expanding it.
  ClickOn(*third, {100, 12});
  EXPECT_FALSE(third->IsExpanded());
  EXPECT_TRUE(third->IsSelected());
}

TEST_F(ListControls, ExpanderShowsOneTriangleAtATime) {
  auto* tree = Load<TTreeView>(StoredTree);
  TTreeViewItem* row = tree->Items(4);
  auto* expander = Part<TCustomButton>(*row, "button");
  ASSERT_NE(expander, nullptr);
  ASSERT_NE(expander->ResourceControl(), nullptr);
  // The expander's face holds the two triangles: pointing right first, the corner second.
  std::vector<TControl*> triangles;
  TFmxObject* face = expander->ResourceLink();
  for (int i = 0; i < face->ChildrenCount(); ++i)
    if (auto* c = ObjectAs<TControl>(face->Children(i))) triangles.push_back(c);
  ASSERT_EQ(triangles.size(), 2u);
  const auto opacities = [&] { return std::make_pair(triangles[0]->Opacity(), triangles[1]->Opacity()); };
  EXPECT_EQ(opacities(), std::make_pair(1.0f, 0.0f)) << "collapsed: the right-pointing triangle";
  row->SetIsExpanded(true);
  EXPECT_TRUE(expander->IsExpanded());
  EXPECT_EQ(opacities(), std::make_pair(0.0f, 1.0f)) << "expanded: the corner triangle, at once";
  row->SetIsExpanded(false);
  EXPECT_EQ(opacities(), std::make_pair(1.0f, 0.0f));
  // A row expanded before it takes its style starts with the corner triangle.
  auto fresh = std::make_unique<TTreeViewItem>();
  fresh->SetText("fresh");
  fresh->AddItem(std::make_unique<TTreeViewItem>());
  fresh->SetIsExpanded(true);
  TTreeViewItem* added = tree->AddItem(std::move(fresh));
  Scene.Prepare();
  auto* addedExpander = Part<TCustomButton>(*added, "button");
  ASSERT_NE(addedExpander, nullptr);
  TFmxObject* addedFace = addedExpander->ResourceLink();
  ASSERT_NE(addedFace, nullptr);
  EXPECT_EQ(ObjectAs<TControl>(addedFace->Children(1))->Opacity(), 1.0f);
}

TEST_F(ListControls, ExpanderTrianglesAreDrawnAsTheStyleGivesThem) {
  auto* tree = Load<TTreeView>(StoredTree);
  TTreeViewItem* collapsed = tree->Items(2);
  TTreeViewItem* expanded = tree->Items(4);
  expanded->SetIsExpanded(true);
  tree->SetSelected(expanded);
  Scene.Paint(0xFFFFFFFF);
  if (const char* out = std::getenv("KIVRA_TREE_PICTURE")) Scene.Bitmap().SaveToPngFile(out);
  // The 7 x 7 triangle, centred in its expander: the darkest channel of each of its pixels.
  const auto triangle = [&](TTreeViewItem& row) {
    auto* expander = Part<TControl>(row, "button");
    const TPointF centre = expander->LocalToAbsolute({expander->Width() / 2, expander->Height() / 2 + 0.5f});
    std::array<std::array<int, 7>, 7> ink{};
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) {
        const TAlphaColor c = Scene.Bitmap().Pixel(int(centre.X - 3.5f) + x, int(centre.Y - 3.5f) + y);
        ink[y][x] = std::min({int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)});
      }
    return ink;
  };
  // Collapsed: pointing right, black on the white row; its left column dark from top to
  // bottom, its right column dark only in the middle.
  const auto right = triangle(*collapsed);
  for (int y = 1; y < 6; ++y) EXPECT_LT(right[y][0], 0x40) << y;
  EXPECT_LT(std::min({right[3][4], right[3][5], right[3][6]}), 0x80) << "the tip, in the middle row";
  EXPECT_GT(right[0][6], 0xC0);
  EXPECT_GT(right[6][6], 0xC0);
  // Expanded, on the selected blue row: the corner triangle, black, filling the lower right
  // half: its right column and bottom row dark, its top left corner the row's blue.
  const auto corner = triangle(*expanded);
  for (int i = 1; i < 7; ++i) {
    EXPECT_LT(corner[i][6], 0x40) << "right column " << i;
    EXPECT_LT(corner[6][i], 0x40) << "bottom row " << i;
  }
  EXPECT_LT(corner[4][4], 0x40) << "filled, not a line";
  const TAlphaColor topLeft = Scene.Bitmap().Pixel(int(Part<TControl>(*expanded, "button")->GetAbsoluteRect().Left) + 1,
                                                   int(expanded->GetAbsoluteRect().Top) + 2);
  EXPECT_GT(int(topLeft & 0xFF) - int((topLeft >> 16) & 0xFF), 0x40) << "the selected row is blue behind it";
}

TEST_F(ListControls, CheckBoxesShowWhenTheTreeAsksAndFollowTheRow) {
  auto* tree = Load<TTreeView>(StoredTree);
  TTreeViewItem* row = tree->Items(1);
  tree->SetShowCheckboxes(true);
  auto* check = Part<TCheckBox>(*row, "check");
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->Visible());
  // A collapsed row's children take their style, with the check box, when they are shown.
  tree->Items(2)->SetIsExpanded(true);
  Scene.Prepare();
  EXPECT_TRUE(PartVisible(*tree->Items(2)->Items(0), "check")) << "children shown later too";
  ClickOn(*check, {check->Width() / 2, check->Height() / 2});
  EXPECT_TRUE(row->IsChecked()) << "a click on the check box checks the row";
  EXPECT_FALSE(row->IsSelected()) << "and does not select it";
  row->SetIsChecked(false);
  EXPECT_FALSE(check->IsChecked());
  tree->SetShowCheckboxes(false);
  EXPECT_FALSE(check->Visible());
}

TEST_F(ListControls, TreeSelectionFollowsClicksAndKeys) {
  auto* tree = Load<TTreeView>(StoredTree);
  TTreeViewItem* second = tree->Items(1);
  ClickOn(*second, {100, 12});
  EXPECT_EQ(tree->Selected(), second);
  EXPECT_TRUE(tree->IsFocused());
  auto* text = Part<TText>(*second, "text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->CurrentColor(), 0xFFFFFFFFu) << "white text while selected";
  EXPECT_TRUE(IsBlue(PixelAt(*second, {100, 3}))) << Describe(PixelAt(*second, {100, 3}));
  // Down to the third row, Right expands it, Down enters its children, Left on a child that
  // has none changes nothing.
  Press(Native::vkDown);
  EXPECT_EQ(tree->Selected(), tree->Items(2));
  EXPECT_FALSE(second->IsSelected());
  EXPECT_NE(text->CurrentColor(), 0xFFFFFFFFu);
  Press(Native::vkRight);
  EXPECT_TRUE(tree->Items(2)->IsExpanded());
  Press(Native::vkDown);
  EXPECT_EQ(tree->Selected(), tree->Items(2)->Items(0));
  Press(Native::vkUp);
  Press(Native::vkLeft);
  EXPECT_FALSE(tree->Items(2)->IsExpanded());
  // Down to the last row scrolls it into view.
  for (int i = 0; i < 12; ++i) Press(Native::vkDown);
  EXPECT_EQ(tree->Selected(), tree->Items(9));
  EXPECT_EQ(tree->ScrollOffset(), 250 - 213);
  // A row that gets its style again keeps its selected look.
  tree->Items(9)->NeedStyleLookup();
  Scene.Prepare();
  EXPECT_EQ(Part<TText>(*tree->Items(9), "text")->CurrentColor(), 0xFFFFFFFFu);
  // Selecting in code: the flag through the row, one row at a time.
  tree->Items(0)->SetIsSelected(true);
  EXPECT_EQ(tree->Selected(), tree->Items(0));
  EXPECT_FALSE(tree->Items(9)->IsSelected());
}

// The keys one at a time from TreeViewItem2 on the stored tree: 10 rows of 25 in a view of 213,
// so a page is 8 rows.
TEST_F(ListControls, TreeKeysMoveTheSelectionAndExpandAndCollapse) {
  auto* tree = Load<TTreeView>(StoredTree);
  ClickOn(*tree->Items(1), {100, 12});
  ASSERT_TRUE(tree->IsFocused());
  TTreeViewItem* third = tree->Items(2);
  TTreeViewItem* fifth = tree->Items(4);
  struct TCase {
    uint16_t Key;
    const char* Selected;
    bool ThirdExpanded, FifthExpanded;
  } const cases[] = {
      {Native::vkEnd, "TreeViewItem10", false, false},
      {Native::vkHome, "TreeViewItem1", false, false},
      {Native::vkNext, "TreeViewItem9", false, false},  // 8 rows on
      {Native::vkNext, "TreeViewItem10", false, false}, // held at the last
      {Native::vkPrior, "TreeViewItem2", false, false},
      {Native::vkPrior, "TreeViewItem1", false, false}, // held at the first
      {Native::vkDown, "TreeViewItem2", false, false},
      {Native::vkDown, "TreeViewItem3", false, false},
      {Native::vkRight, "TreeViewItem3", true, false},  // expands the parent
      {Native::vkRight, "TreeViewItem11", true, false}, // then enters it
      {Native::vkRight, "TreeViewItem11", true, false}, // a row without children: nothing
      {Native::vkDown, "TreeViewItem12", true, false},
      {Native::vkLeft, "TreeViewItem3", true, false},   // a child goes to its parent
      {Native::vkLeft, "TreeViewItem3", false, false},  // which collapses
      {Native::vkLeft, "TreeViewItem3", false, false},  // a collapsed top-level row: nothing
      {Native::vkReturn, "TreeViewItem3", true, false}, // Return toggles a parent
      {Native::vkReturn, "TreeViewItem3", false, false},
      {Native::vkDown, "TreeViewItem4", false, false},
      {Native::vkDown, "TreeViewItem5", false, false},
      {Native::vkReturn, "TreeViewItem5", false, true},
      // 14 visible rows: the last is the 14th, a page up from it the 6th, TreeViewItem15.
      {Native::vkEnd, "TreeViewItem10", false, true},
      {Native::vkPrior, "TreeViewItem15", false, true},
      {Native::vkLeft, "TreeViewItem5", false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.Key << " to " << c.Selected);
    Press(c.Key);
    ASSERT_NE(tree->Selected(), nullptr);
    EXPECT_EQ(tree->Selected()->Text(), c.Selected);
    EXPECT_EQ(third->IsExpanded(), c.ThirdExpanded);
    EXPECT_EQ(fifth->IsExpanded(), c.FifthExpanded);
    // The selected row is in view, the highlight behind its whole line.
    const float top = tree->Content()->AbsoluteToLocal(tree->Selected()->LocalToAbsolute({0, 0})).Y;
    EXPECT_GE(top, 0);
    EXPECT_LE(top + 25, tree->Viewport().Height);
    EXPECT_EQ(Part<TControl>(*tree, "selection")->BoundsRect(), TRectF(0, top, 173, top + 25));
  }
}

TEST_F(ListControls, DoubleClickOnAParentRowTogglesIt) {
  auto* tree = Load<TTreeView>(StoredTree);
  TTreeViewItem* third = tree->Items(2);
  const TPointF onText = third->LocalToAbsolute({100, 12});
  ClickAt(onText);
  EXPECT_FALSE(third->IsExpanded()) << "a single click only selects";
  ClickAt(onText, Native::ssDouble);
  EXPECT_TRUE(third->IsExpanded());
  EXPECT_EQ(tree->Selected(), third);
  EXPECT_EQ(Lines(*tree), Expected(Names({1, 2, 3, 11, 12, 13, 14, 4, 5, 6, 7, 8, 9, 10})));
  ClickAt(onText);
  ClickAt(onText, Native::ssDouble);
  EXPECT_FALSE(third->IsExpanded());
  // A row without children only takes the selection.
  TTreeViewItem* second = tree->Items(1);
  ClickOn(*second, {100, 12});
  ClickAt(second->LocalToAbsolute({100, 12}), Native::ssDouble);
  EXPECT_EQ(tree->Selected(), second);
  EXPECT_FALSE(second->IsExpanded());
}

TEST_F(ListControls, WheelScrollsTheTreeByRows) {
  auto* tree = Load<TTreeView>(StoredTree);
  Scene.Host().MouseMove({}, tree->Items(2)->LocalToAbsolute({60, 10}));
  // A fifth of a notch is 0.6 of a row of 25; a notch would be 75 but the rows end at 37.
  EXPECT_TRUE(Scene.Host().MouseWheel({}, -24));
  EXPECT_FLOAT_EQ(tree->ScrollOffset(), 15);
  EXPECT_TRUE(Scene.Host().MouseWheel({}, -120));
  EXPECT_FLOAT_EQ(tree->ScrollOffset(), 250 - 213);
  EXPECT_FLOAT_EQ(tree->Items(0)->Position()->Y(), -37);
  // Expanded rows make more to scroll.
  tree->Items(4)->SetIsExpanded(true);
  EXPECT_TRUE(Scene.Host().MouseWheel({}, -120));
  EXPECT_FLOAT_EQ(tree->ScrollOffset(), 37 + 75);
  EXPECT_TRUE(Scene.Host().MouseWheel({}, 360));
  EXPECT_FLOAT_EQ(tree->ScrollOffset(), 0);
}

} // namespace
} // namespace Fmx::Test
