// The list box with its rows and headers under the Sierra sheet: a list stored as the demo
// window stores it, the selection's look, accessories, the group-header style rule, the row
// backgrounds of a grouped list, the keyboard and scrolling.

#include "platform/fmx/Layout.h"
#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/fmx/controls/ListBoxGroupHeader.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/fmx/controls/ScrollBar.h"
#include "platform/fmx/controls/SpeedButton.h"
#include "stream/ObjectWriter.h"
#include "stream/TextForm.h"
#include "styles/Text.h"
#include "tests/platform/fmx/controls/ListsScene.h"

#include <vector>

namespace Fmx::Test {
namespace {

// The demo window's list, as its definition stores it (the switch of the sixth row left out:
// it is a control of its own, not the list's).
constexpr std::string_view StoredList = R"(object ListBox4: TListBox
  Position.X = 22.000000000000000000
  Position.Y = 14.000000000000000000
  Size.Width = 270.000000000000000000
  Size.Height = 319.000000000000000000
  Size.PlatformDefault = False
  TabOrder = 1
  ShowSizeGrip = True
  DisableFocusEffect = True
  DefaultItemStyles.ItemStyle = ''
  DefaultItemStyles.GroupHeaderStyle = ''
  DefaultItemStyles.GroupFooterStyle = ''
  Viewport.Width = 266.000000000000000000
  Viewport.Height = 315.000000000000000000
  object ListBoxGroupHeader5: TListBoxGroupHeader
    Size.Width = 266.000000000000000000
    Size.Height = 19.000000000000000000
    Size.PlatformDefault = False
    TabOrder = 0
    Text = 'ListBoxGroupHeader1'
  end
  object ListBoxItem8: TListBoxItem
    Position.Y = 19.000000000000000000
    Size.Width = 266.000000000000000000
    Size.Height = 44.000000000000000000
    Size.PlatformDefault = False
    StyleLookup = 'listboxitemnodetail'
    TabOrder = 1
    Text = 'ListBoxItem1'
    ItemData.Accessory = aMore
  end
  object ListBoxItem9: TListBoxItem
    Position.Y = 63.000000000000000000
    Size.Width = 266.000000000000000000
    Size.Height = 44.000000000000000000
    Size.PlatformDefault = False
    StyleLookup = 'listboxitembottomdetail'
    TabOrder = 2
    Text = 'ListBoxItem3'
    ItemData.Detail = 'Detail'
    object SpeedButton14: TSpeedButton
      Align = Right
      Position.X = 176.000000000000000000
      Position.Y = 8.000000000000000000
      Size.Width = 80.000000000000000000
      Size.Height = 28.000000000000000000
      Size.PlatformDefault = False
      Margins.Left = 8.000000000000000000
      Margins.Top = 8.000000000000000000
      Margins.Right = 10.000000000000000000
      Margins.Bottom = 8.000000000000000000
      StyleLookup = 'listitembutton'
      Text = 'Button'
    end
  end
  object ListBoxGroupHeader6: TListBoxGroupHeader
    Position.Y = 107.000000000000000000
    Size.Width = 266.000000000000000000
    Size.Height = 19.000000000000000000
    Size.PlatformDefault = False
    TabOrder = 3
    Text = 'ListBoxGroupHeader2'
  end
  object ListBoxItem10: TListBoxItem
    Position.Y = 126.000000000000000000
    Size.Width = 266.000000000000000000
    Size.Height = 44.000000000000000000
    Size.PlatformDefault = False
    StyleLookup = 'listboxitemrightdetail'
    TabOrder = 4
    Text = 'ListBoxItem4'
    ItemData.Detail = 'Detail'
  end
  object ListBoxItem11: TListBoxItem
    Position.Y = 170.000000000000000000
    Size.Width = 266.000000000000000000
    Size.Height = 44.000000000000000000
    Size.PlatformDefault = False
    StyleLookup = 'listboxitemleftdetail'
    TabOrder = 5
    Text = 'ListBoxItem5'
    ItemData.Detail = 'Detail'
    ItemData.Accessory = aDetail
  end
  object ListBoxItem44: TListBoxItem
    Position.Y = 214.000000000000000000
    Size.Width = 266.000000000000000000
    Size.Height = 44.000000000000000000
    Size.PlatformDefault = False
    StyleLookup = 'listboxitemnodetail'
    TabOrder = 6
    Text = 'ListBoxItem6'
    Selectable = False
  end
  object ListBoxItem45: TListBoxItem
    Position.Y = 258.000000000000000000
    Size.Width = 266.000000000000000000
    Size.Height = 44.000000000000000000
    Size.PlatformDefault = False
    StyleLookup = 'listboxitemnodetail'
    TabOrder = 7
    Text = 'ListBoxItem7'
  end
end
)";

const char* const Backgrounds[] = {"background_separatorbottom", "background_sharp", "background_roundtop",
                                   "background_roundbottom", "background_roundall"};

// The one background of a row that is visible, or "" when none or several are.
std::string VisibleBackground(const TListBoxItem& row) {
  std::string shown;
  for (const char* name : Backgrounds) {
    auto* part = ObjectAs<TControl>(row.FindStyleResource(name));
    if (!part || !part->Visible()) continue;
    if (!shown.empty()) return "";
    shown = name;
  }
  return shown;
}


TEST_F(ListControls, StoredListStacksItsRowsAsStored) {
  auto* list = Load<TListBox>(StoredList);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->ShowSizeGrip());
  EXPECT_TRUE(list->DisableFocusEffect());
  EXPECT_EQ(list->GroupingKind(), TListGroupingKind::Plain);
  ASSERT_NE(list->ResourceLink(), nullptr);
  struct TRow {
    const char* Text;
    float Y, Height;
    bool Header;
  };
  const std::vector<TRow> rows = {
      {"ListBoxGroupHeader1", 0, 19, true}, {"ListBoxItem1", 19, 44, false},  {"ListBoxItem3", 63, 44, false},
      {"ListBoxGroupHeader2", 107, 19, true}, {"ListBoxItem4", 126, 44, false}, {"ListBoxItem5", 170, 44, false},
      {"ListBoxItem6", 214, 44, false},       {"ListBoxItem7", 258, 44, false},
  };
  ASSERT_EQ(list->Count(), static_cast<int>(rows.size()));
  for (int i = 0; i < list->Count(); ++i) {
    const TRow& want = rows[static_cast<std::size_t>(i)];
    SCOPED_TRACE(want.Text);
    TListBoxItem* row = list->ListItems(i);
    EXPECT_EQ(row->Text(), want.Text) << "texts are stored, not derived from names";
    EXPECT_EQ(row->BoundsRect(), TRectF(0, want.Y, 266, want.Y + want.Height));
    EXPECT_EQ(row->Is<TListBoxGroupHeader>(), want.Header);
    ASSERT_NE(row->ResourceLink(), nullptr) << "every row finds its style";
    if (want.Header) {
      EXPECT_EQ(row->GetDefaultStyleLookupName(), "listboxplainheader");
    } else {
      EXPECT_EQ(VisibleBackground(*row), "background_separatorbottom") << "a plain list's rows";
    }
    auto* text = AsTextPart(row->FindStyleResource("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->PartText(), want.Text);
  }
  EXPECT_EQ(list->ContentHeight(), 302);
  EXPECT_EQ(list->Viewport(), TSizeF(266, 315));
  EXPECT_FALSE(PartVisible(*list, "vscrollbar")) << "302 fits into 315";
  EXPECT_FALSE(PartVisible(*list, "hscrollbar"));
  // The rows lie over the content, inside the panel's 2-unit rim.
  EXPECT_EQ(list->ListItems(0)->LocalToAbsolute({0, 0}), list->LocalToAbsolute({2, 2}));
  // The detail text, and the button that the third row holds as a control of its own.
  EXPECT_EQ(AsTextPart(list->ListItems(2)->FindStyleResource("detail"))->PartText(), "Detail");
  auto* button = ObjectAs<TSpeedButton>(list->ListItems(2)->Children(1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->BoundsRect(), TRectF(176, 8, 256, 36));
  EXPECT_FALSE(list->ListItems(6)->Selectable());
  EXPECT_FALSE(PartVisible(*list->ListItems(1), "glyphstyle")) << "rows carry no images";
}

TEST_F(ListControls, RowsAndSelectionOutliveAStyleChange) {
  auto* list = Load<TListBox>(StoredList);
  list->SetItemIndex(4);
  TListBoxItem* row = list->ListItems(4);
  TFmxObject* oldCopy = list->ResourceLink();
  Scene.Host().StyleChanged();
  EXPECT_EQ(list->ResourceLink(), nullptr);
  EXPECT_EQ(list->Count(), 8) << "the rows are the list's, not the copy's";
  Scene.Prepare();
  ASSERT_NE(list->ResourceLink(), nullptr);
  EXPECT_NE(list->ResourceLink(), oldCopy);
  EXPECT_EQ(list->ListItems(4), row);
  EXPECT_EQ(row->BoundsRect(), TRectF(0, 126, 266, 170));
  EXPECT_EQ(list->ItemIndex(), 4);
  auto* selection = Part<TControl>(*list, "selection");
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->Visible());
  EXPECT_EQ(selection->BoundsRect(), row->BoundsRect());
  EXPECT_TRUE(IsBlue(PixelAt(*row, {40, 5})));
}

TEST_F(ListControls, StoredListWritesItsRowsAndViewportBack) {
  auto* list = Load<TListBox>(StoredList);
  const std::string text = ObjectBinaryToText(TObjectWriter::WriteRoot(*list));
  // The rows are written under the list (not the holder the list keeps them in), in order,
  // and the viewport under its dotted names.
  EXPECT_NE(text.find("Viewport.Width = 266"), std::string::npos) << text;
  EXPECT_NE(text.find("Viewport.Height = 315"), std::string::npos);
  EXPECT_EQ(text.find("TLayout"), std::string::npos) << "the holder is not stored";
  std::size_t at = 0;
  for (const char* name : {"ListBoxGroupHeader5: TListBoxGroupHeader", "ListBoxItem8: TListBoxItem",
                           "SpeedButton14: TSpeedButton", "ListBoxGroupHeader6", "ListBoxItem10", "ListBoxItem11",
                           "ListBoxItem44", "ListBoxItem45"}) {
    at = text.find(name, at);
    EXPECT_NE(at, std::string::npos) << name;
  }
  EXPECT_NE(text.find("ItemData.Accessory = aMore"), std::string::npos);
  EXPECT_NE(text.find("Selectable = False"), std::string::npos);
  // What was written reads back into the same rows.
  auto* again = Load<TListBox>(text);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Items(), list->Items());
  EXPECT_EQ(again->ListItems(5)->ItemData()->Accessory(), TListBoxAccessory::aDetail);
}

TEST_F(ListControls, AccessoryShowsOnlyItsOwnPart) {
  auto* list = Load<TListBox>(StoredList);
  TListBoxItem* row = list->ListItems(1);
  struct TCase {
    TListBoxAccessory Accessory;
    bool More, Detail, Checkmark;
  };
  for (const TCase& c : {TCase{TListBoxAccessory::aMore, true, false, false},
                         TCase{TListBoxAccessory::aDetail, false, true, false},
                         TCase{TListBoxAccessory::aCheckmark, false, false, true},
                         TCase{TListBoxAccessory::aNone, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.Accessory));
    row->ItemData()->SetAccessory(c.Accessory);
    EXPECT_EQ(PartVisible(*row, "accessorymore"), c.More);
    EXPECT_EQ(PartVisible(*row, "accessorydetail"), c.Detail);
    EXPECT_EQ(PartVisible(*row, "accessorycheckmark"), c.Checkmark);
  }
  // The stored accessories took effect when the rows got their styles.
  EXPECT_TRUE(PartVisible(*list->ListItems(5), "accessorydetail"));
  EXPECT_FALSE(PartVisible(*list->ListItems(5), "accessorymore"));
  // A row that gets its style again shows its accessory again.
  row->ItemData()->SetAccessory(TListBoxAccessory::aMore);
  row->SetStyleLookup("listboxitemrightdetail");
  Scene.Prepare();
  EXPECT_TRUE(PartVisible(*row, "accessorymore"));
}

TEST_F(ListControls, SelectedRowIsBlueWithWhiteTextAndNoSeparator) {
  auto* list = Load<TListBox>(StoredList);
  TListBoxItem* row = list->ListItems(1);
  auto* text = Part<TText>(*row, "text");
  ASSERT_NE(text, nullptr);
  const TPointF inside{40, 5}, separator{133, 43};
  auto* more = Part<TControl>(*row, "accessorymore");
  ASSERT_NE(more, nullptr);
  const TRectF chevron = more->BoundsRect();
  EXPECT_TRUE(IsWhite(PixelAt(*row, inside))) << Describe(PixelAt(*row, inside));
  EXPECT_TRUE(IsLightGrey(PixelAt(*row, separator))) << Describe(PixelAt(*row, separator));
  EXPECT_GT(CountPixels(*row, chevron, IsMidGrey), 5) << "the grey chevron";
  EXPECT_EQ(CountPixels(*row, chevron, IsBlue), 0);
  EXPECT_NE(text->CurrentColor(), 0xFFFFFFFFu);

  ClickOn(*row, inside);
  EXPECT_TRUE(row->IsSelected());
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_TRUE(list->IsFocused()) << "a press on a row focuses its list";
  EXPECT_TRUE(IsBlue(PixelAt(*row, inside))) << Describe(PixelAt(*row, inside));
  EXPECT_TRUE(IsBlue(PixelAt(*row, separator))) << "no line while selected: " << Describe(PixelAt(*row, separator));
  EXPECT_EQ(text->CurrentColor(), 0xFFFFFFFFu);
  EXPECT_GT(CountPixels(*row, chevron, IsWhite), 5) << "the chevron turns white";
  EXPECT_EQ(CountPixels(*row, chevron, IsMidGrey), 0);
  // The list's own selection part lies behind the row.
  auto* selection = Part<TControl>(*list, "selection");
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->Visible());
  EXPECT_EQ(selection->BoundsRect(), row->BoundsRect());
  EXPECT_EQ(selection->Opacity(), 1.0f);

  // Selecting another row deselects the first; a row that cannot be selected is passed over.
  ClickOn(*list->ListItems(6), inside);
  EXPECT_EQ(list->ItemIndex(), 1) << "ListBoxItem6 is not selectable";
  ClickOn(*list->ListItems(0), {5, 5});
  EXPECT_EQ(list->ItemIndex(), 1) << "a header is never selected";
  list->ListItems(7)->SetIsSelected(true);
  EXPECT_FALSE(row->IsSelected());
  EXPECT_EQ(list->ItemIndex(), 7);
  EXPECT_TRUE(IsWhite(PixelAt(*row, inside)));
  EXPECT_EQ(text->CurrentColor(), text->TextSettings()->FontColor());
  list->SetItemIndex(-1);
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_FALSE(selection->Visible());
}

TEST_F(ListControls, UpAndDownMoveTheSelectionWhileFocused) {
  auto* list = Load<TListBox>(StoredList);
  Press(Native::vkDown);
  EXPECT_EQ(list->ItemIndex(), -1) << "not focused: keys go elsewhere";
  Scene.SetFocused(list);
  ASSERT_TRUE(list->IsFocused());
  // Headers and the row that cannot be selected are skipped both ways.
  const std::vector<std::pair<uint16_t, int>> steps = {
      {Native::vkDown, 1}, {Native::vkDown, 2}, {Native::vkDown, 4}, {Native::vkDown, 5}, {Native::vkDown, 7},
      {Native::vkDown, 7}, {Native::vkUp, 5},   {Native::vkUp, 4},   {Native::vkUp, 2},   {Native::vkUp, 1},
      {Native::vkUp, 1},   {Native::vkEnd, 7},  {Native::vkHome, 1},
  };
  for (const auto& [key, index] : steps) {
    Press(key);
    EXPECT_EQ(list->ItemIndex(), index) << "after key " << key;
  }
  // The focused look: the selection at full strength, fainter once the focus leaves.
  auto* selection = Part<TControl>(*list, "selection");
  EXPECT_EQ(selection->Opacity(), 1.0f);
  Scene.SetFocused(nullptr);
  EXPECT_FLOAT_EQ(selection->Opacity(), 0.7f);
}

TEST_F(ListControls, GroupHeaderStyleFollowsTheList) {
  struct TCase {
    TListGroupingKind Grouping;
    const char* HeaderStyle;
    const char* Expected;
  };
  for (const TCase& c : {TCase{TListGroupingKind::Plain, "", "listboxplainheader"},
                         TCase{TListGroupingKind::Grouped, "", "listboxgroupheader"},
                         TCase{TListGroupingKind::Grouped, "listboxheaderlabel", "listboxheaderlabel"},
                         TCase{TListGroupingKind::Plain, "listboxheaderlabel", "listboxheaderlabel"}}) {
    SCOPED_TRACE(c.Expected);
    auto* list = Load<TListBox>(StoredList);
    auto* header = ObjectAs<TListBoxGroupHeader>(list->ListItems(0));
    ASSERT_NE(header, nullptr);
    list->SetGroupingKind(c.Grouping);
    list->DefaultItemStyles()->SetGroupHeaderStyle(c.HeaderStyle);
    Scene.Prepare();
    EXPECT_EQ(header->GetDefaultStyleLookupName(), c.Expected);
    ASSERT_NE(header->ResourceLink(), nullptr) << "the header took its new style";
    EXPECT_EQ(AsTextPart(header->FindStyleResource("text"))->PartText(), "ListBoxGroupHeader1");
    // A row keeps its own StyleLookup whatever the list's default item style.
    EXPECT_EQ(list->ListItems(1)->StyleLookup(), "listboxitemnodetail");
    Scene.RemoveObject(list).reset();
  }
  // A header outside any list takes the plain style.
  TListBoxGroupHeader lone;
  EXPECT_EQ(lone.GetDefaultStyleLookupName(), "listboxplainheader");
}

TEST_F(ListControls, GroupedListShowsEachRowsPlaceInItsGroup) {
  auto* list = Load<TListBox>(StoredList);
  list->SetGroupingKind(TListGroupingKind::Grouped);
  Scene.Prepare();
  // Groups: [1, 2] after the first header, [4, 5, 6, 7] after the second.
  const std::vector<std::pair<int, const char*>> rows = {
      {1, "background_roundtop"}, {2, "background_roundbottom"}, {4, "background_roundtop"},
      {5, "background_sharp"},    {6, "background_sharp"},       {7, "background_roundbottom"},
  };
  for (const auto& [index, background] : rows)
    EXPECT_EQ(VisibleBackground(*list->ListItems(index)), background) << "row " << index;
  // A row alone in its group.
  list->Content()->RemoveObject(list->ListItems(2)).reset();
  list->SetGroupingKind(TListGroupingKind::Plain);
  list->SetGroupingKind(TListGroupingKind::Grouped);
  Scene.Prepare();
  EXPECT_EQ(VisibleBackground(*list->ListItems(1)), "background_roundall");
}

TEST_F(ListControls, TallListScrollsAndKeepsTheSelectionInView) {
  auto* list = Scene.AddObject(std::make_unique<TListBox>());
  auto* box = static_cast<TListBox*>(list);
  box->SetBounds(10, 10, 150, 104);
  std::vector<std::string> texts;
  for (int i = 0; i < 10; ++i) texts.push_back("Row" + std::to_string(i));
  box->SetItems(texts);
  Scene.Prepare();
  ASSERT_EQ(box->Count(), 10);
  EXPECT_EQ(box->ListItems(3)->Text(), "Row3");
  EXPECT_EQ(box->ContentHeight(), 190) << "ten rows of the default 19";
  auto* bar = Part<TScrollBar>(*box, "vscrollbar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(box->Viewport(), TSizeF(146 - 8, 100)) << "the scroll bar takes its 8 units";
  EXPECT_EQ(box->ListItems(0)->Width(), 138);
  EXPECT_EQ(bar->Max(), 190);
  EXPECT_EQ(bar->ViewportSize(), 100);

  Scene.SetFocused(box);
  Press(Native::vkEnd);
  EXPECT_EQ(box->ItemIndex(), 9);
  EXPECT_EQ(box->ScrollOffset(), 90);
  EXPECT_EQ(box->ListItems(9)->Position()->Y(), 100 - 19);
  EXPECT_EQ(bar->Value(), 90);
  // The bar moves the rows.
  bar->SetValue(10);
  EXPECT_EQ(box->ScrollOffset(), 10);
  EXPECT_EQ(box->ListItems(0)->Position()->Y(), -10);
  // A fixed ItemHeight gives every row that height; without scroll bars the content is whole.
  box->SetItemHeight(10);
  box->SetShowScrollBars(false);
  EXPECT_FALSE(bar->Visible());
  EXPECT_EQ(box->ListItems(0)->Height(), 10);
  EXPECT_EQ(box->ScrollOffset(), 0);
}

TEST_F(ListControls, WheelOverARowScrollsTheListThreeLinesANotch) {
  auto* box = static_cast<TListBox*>(Scene.AddObject(std::make_unique<TListBox>()));
  box->SetBounds(10, 10, 150, 104);
  std::vector<std::string> texts;
  for (int i = 0; i < 10; ++i) texts.push_back("Row" + std::to_string(i));
  box->SetItems(texts);
  Scene.Prepare();
  // The wheel goes to the control under the pointer: here a row, which passes it to its list.
  Scene.Host().MouseMove({}, box->ListItems(1)->LocalToAbsolute({20, 5}));
  ASSERT_NE(Scene.Host().Hovered(), box);
  struct TTurn {
    int WheelDelta;
    float Offset;
    bool Handled;
  };
  // 120 a notch, negative towards the user (down the list); a smooth touchpad sends fractions.
  const TTurn turns[] = {
      {-120, 57, true},   // three rows of 19
      {-24, 68.4f, true}, // a fifth of a notch
      {-120, 90, true},   // stops at the end: 190 of rows in 100
      {-120, 90, false},  // nothing left to scroll: not handled, the parent may take it
      {240, 0, true},     // two notches up, stops at the top
      {60, 0, false},
  };
  for (const TTurn& turn : turns) {
    SCOPED_TRACE(turn.WheelDelta);
    EXPECT_EQ(Scene.Host().MouseWheel({}, turn.WheelDelta), turn.Handled);
    EXPECT_FLOAT_EQ(box->ScrollOffset(), turn.Offset);
  }
  EXPECT_FLOAT_EQ(box->ListItems(0)->Position()->Y(), 0);
  // A fixed ItemHeight is the line.
  box->SetItemHeight(30);
  Scene.Prepare();
  EXPECT_TRUE(Scene.Host().MouseWheel({}, -120));
  EXPECT_FLOAT_EQ(box->ScrollOffset(), 90);
  // Away from the list the wheel reaches nothing that scrolls.
  Scene.Host().MouseMove({}, {400, 300});
  EXPECT_FALSE(Scene.Host().MouseWheel({}, 120));
  EXPECT_FLOAT_EQ(box->ScrollOffset(), 90);
}

} // namespace
} // namespace Fmx::Test
