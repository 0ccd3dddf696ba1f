// TPopupBox's menu (TMenuPopup on "menuviewstyle" and "menuitemstyle") under the Sierra sheet:
// opening by click, Space and Alt+Down; the chosen row ticked and laid over the box; choosing
// by pointer, Up/Down and Return; Escape and a click outside closing it, that click reaching
// nothing else; the menu drawn above the other controls; and unavailable entries, greyed and
// never chosen.

#include "platform/fmx/controls/CheckBox.h"
#include "platform/fmx/controls/MenuItem.h"
#include "platform/fmx/controls/MenuPopup.h"
#include "platform/fmx/controls/MenuView.h"
#include "platform/fmx/controls/PopupBox.h"
#include "tests/platform/fmx/controls/EditsScene.h"

namespace Fmx::Test {
namespace {

using namespace Native;

class PopupBoxMenu : public EditControls {
protected:
  TPopupBox* AddBox() {
    TPopupBox* box = Add<TPopupBox>(20, 60, 185, 25);
    box->SetItems({"One", "Two", "Three"});
    box->SetItemIndex(1);
    box->OnChange = [this](TObject*) { ++Changes; };
    return box;
  }
  TMenuView& View(TPopupBox* box) { return *box->Menu()->View(); }
  // Row N of the open menu at its middle height, near its right end (clear of its text),
  // absolute.
  TPointF Row(TPopupBox* box, int n) {
    TMenuItem* item = View(box).Item(n);
    return item->LocalToAbsolute({item->Width() - 12, TMenuItem::RowHeight / 2});
  }
  static constexpr TPointF OnBox{100, 72};
  int Changes = 0;
};

TEST_F(PopupBoxMenu, AClickOpensTheItemsWithTheChosenOneTickedAndOverTheBox) {
  TPopupBox* box = AddBox();
  ClickAt(OnBox);
  ASSERT_TRUE(box->DroppedDown());
  TMenuView& view = View(box);
  ASSERT_EQ(view.Count(), 3);
  EXPECT_EQ(view.Item(0)->Text(), "One");
  EXPECT_FALSE(view.Item(0)->IsChecked());
  EXPECT_TRUE(view.Item(1)->IsChecked()) << "the chosen item carries the tick";
  EXPECT_EQ(view.Highlighted(), 1);
  // The chosen row lies over the box, centred on it, the menu at least as wide as the box.
  const TRectF row = view.Item(1)->GetAbsoluteRect();
  EXPECT_NEAR((row.Top + row.Bottom) / 2, 72.5f, 1.0f);
  EXPECT_LE(view.GetAbsoluteRect().Left, 20);
  EXPECT_GE(view.GetAbsoluteRect().Right, 205);
  EXPECT_EQ(box->Text(), "Two") << "opening chooses nothing";

  // Drawn above the box: the highlighted row's blue band covers the box's face.
  AdvanceClock(0.2f);
  EXPECT_TRUE(IsBluish(PixelAt(Row(box, 1)))) << std::hex << PixelAt(Row(box, 1));
  EXPECT_FALSE(IsBluish(PixelAt(Row(box, 0))));
  // Its text and tick turn white on the band; the other rows' stay black.
  const auto darkPixels = [&](int n) {
    const TRectF row = view.Item(n)->GetAbsoluteRect();
    int dark = 0;
    for (int y = int(row.Top) + 2; y < int(row.Bottom) - 2; ++y)
      for (int x = int(row.Left); x < int(row.Right); ++x)
        dark += IsDark(Scene.Bitmap().Pixel(x, y));
    return dark;
  };
  EXPECT_EQ(darkPixels(1), 0) << "black text on the blue band";
  EXPECT_GT(darkPixels(0), 10);
}

TEST_F(PopupBoxMenu, TheRowUnderThePointerIsHighlightedAndAReleaseOnItChoosesIt) {
  TPopupBox* box = AddBox();
  ClickAt(OnBox);
  Scene.Host().MouseMove(0, Row(box, 2));
  EXPECT_EQ(View(box).Highlighted(), 2);
  EXPECT_TRUE(View(box).Item(2)->IsSelected());
  EXPECT_FALSE(View(box).Item(1)->IsSelected());
  ClickAt(Row(box, 2));
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(box->ItemIndex(), 2);
  EXPECT_EQ(box->Text(), "Three");
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Scene.ChildrenCount(), 1) << "the popup is gone from the scene";
}

TEST_F(PopupBoxMenu, SpaceOrAltDownOpensUpDownAndReturnChooseEscapeCloses) {
  TPopupBox* box = AddBox();
  Scene.SetFocused(box);
  Press(vkSpace);
  ASSERT_TRUE(box->DroppedDown());
  Press(vkUp);
  Press(vkUp);
  EXPECT_EQ(View(box).Highlighted(), 0) << "stops at the first row";
  Press(vkReturn);
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(box->Text(), "One");

  Press(vkDown, ssAlt);
  ASSERT_TRUE(box->DroppedDown());
  Press(vkDown);
  uint16_t key = vkEscape;
  char32_t c = 0;
  Scene.Host().KeyDown(key, c, 0);
  EXPECT_EQ(key, vkNone) << "Escape closing the menu is handled";
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_EQ(box->ItemIndex(), 0) << "Escape chooses nothing";
  EXPECT_EQ(Changes, 1);

  key = vkReturn;
  Scene.Host().KeyDown(key, c, 0);
  EXPECT_EQ(key, vkReturn) << "a closed box leaves Return to the form";
  EXPECT_FALSE(box->DroppedDown());
}

TEST_F(PopupBoxMenu, AClickOutsideOnlyClosesTheMenu) {
  TPopupBox* box = AddBox();
  TCheckBox* check = Add<TCheckBox>(230, 150, 80, 19);
  ClickAt(OnBox);
  ASSERT_TRUE(box->DroppedDown());
  ClickAt({240, 159});
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_FALSE(check->IsChecked()) << "the click that closes the menu reaches nothing else";
  EXPECT_EQ(box->ItemIndex(), 1);
  ClickAt({240, 159});
  EXPECT_TRUE(check->IsChecked());
}

TEST_F(PopupBoxMenu, AnOpenMenuGoesWithItsBoxAndWithTheScene) {
  TPopupBox* box = AddBox();
  ClickAt(OnBox);
  ASSERT_EQ(Scene.ChildrenCount(), 2);
  Scene.RemoveObject(box).reset();
  EXPECT_EQ(Scene.ChildrenCount(), 0) << "freeing the box closes its menu";
  TPopupBox* second = AddBox();
  ClickAt(OnBox);
  ASSERT_TRUE(second->DroppedDown()); // the fixture frees the scene with the menu open
}

TEST_F(PopupBoxMenu, AContextMenuOpensAtAPointAndTellsTheChosenEntry) {
  TMenuRequest request;
  request.Entries = {"Cut", "Copy", "Paste", "Select All"};
  request.Anchor = TRectF(50, 40, 50, 40);
  request.Placement = TMenuPlacement::AtAnchor;
  TMenuPopup* menu = TMenuPopup::Open(Scene, request);
  ASSERT_NE(menu, nullptr);
  int chosen = -1;
  bool closed = false;
  menu->OnChoose = [&](int index) { chosen = index; };
  menu->OnClosed = [&] { closed = true; };
  EXPECT_EQ(menu->View()->GetAbsoluteRect().TopLeft(), TPointF(50, 40));
  EXPECT_EQ(menu->View()->Highlighted(), -1);
  Press(vkDown);
  Press(vkDown);
  Press(vkReturn);
  EXPECT_TRUE(closed);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(Scene.ChildrenCount(), 0);
}

TEST_F(PopupBoxMenu, UnavailableEntriesDrawGreyedAndAreNeverHighlightedOrChosen) {
  TMenuRequest request;
  request.Entries = {"Cut", "Copy", "Paste", "Select All"};
  request.Enabled = {false, true, false, true};
  request.Anchor = TRectF(50, 40, 50, 40);
  request.Placement = TMenuPlacement::AtAnchor;
  TMenuPopup* menu = TMenuPopup::Open(Scene, request);
  ASSERT_NE(menu, nullptr);
  int chosen = -1;
  menu->OnChoose = [&](int index) { chosen = index; };
  TMenuView& view = *menu->View();
  const auto middle = [&](int n) {
    TMenuItem* item = view.Item(n);
    return item->LocalToAbsolute({item->Width() - 12, TMenuItem::RowHeight / 2});
  };
  // The darkest ink of a row's text: an unavailable row's is a light grey, an available
  // row's near black.
  const auto darkest = [&](int n) {
    const TRectF row = view.Item(n)->GetAbsoluteRect();
    Scene.Paint(0xFFFFFFFF);
    int ink = 255;
    for (int y = int(row.Top) + 3; y < int(row.Bottom) - 3; ++y)
      for (int x = int(row.Left); x < int(row.Left) + 60; ++x)
        ink = std::min(ink, Channel(Scene.Bitmap().Pixel(x, y), 8));
    return ink;
  };
  AdvanceClock(0.2f);
  EXPECT_GT(darkest(0), 0x90) << "Cut is greyed";
  EXPECT_GT(darkest(2), 0x90) << "Paste is greyed";
  EXPECT_LT(darkest(1), 0x50) << "Copy is drawn as usual";
  EXPECT_LT(darkest(3), 0x50);

  // The keys pass over them: Down from none is Copy, then Select All, and stays there.
  Press(vkDown);
  EXPECT_EQ(view.Highlighted(), 1);
  Press(vkDown);
  Press(vkDown);
  EXPECT_EQ(view.Highlighted(), 3);
  Press(vkUp);
  EXPECT_EQ(view.Highlighted(), 1);
  Press(vkUp);
  EXPECT_EQ(view.Highlighted(), 1) << "Cut above is unavailable";

  // The pointer over Paste highlights nothing, and a release there leaves the menu open.
  Scene.Host().MouseMove({}, middle(2));
  EXPECT_EQ(view.Highlighted(), -1);
  AdvanceClock(0.2f);
  EXPECT_FALSE(IsBluish(PixelAt(middle(2))));
  Scene.Host().MouseDown(TMouseButton::Left, 0, middle(2));
  Scene.Host().MouseUp(TMouseButton::Left, 0, middle(2));
  ASSERT_EQ(Scene.ChildrenCount(), 1) << "a click on an unavailable entry closed the menu";
  EXPECT_EQ(chosen, -1);
  // Return with nothing highlighted just closes.
  Press(vkReturn);
  EXPECT_EQ(chosen, -1);
  EXPECT_EQ(Scene.ChildrenCount(), 0);
}

} // namespace
} // namespace Fmx::Test
