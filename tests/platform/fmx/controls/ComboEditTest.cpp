// TComboEdit under the Sierra sheet: the arrow opening the list, the panel fading in on the
// animation clock, a row chosen by the pointer, closing by an outside click or Escape, the keys
// of the open list (Escape restoring the field), stepping with Up and Down, ItemIndex -1 keeping
// the text, and loading the demo window's ComboEdit1.

#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/ComboEditPopup.h"
#include "platform/fmx/controls/Edit.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/rtl/Strings.h"
#include "stream/ObjectWriter.h"
#include "stream/TextForm.h"
#include "tests/platform/fmx/controls/EditsScene.h"

namespace Fmx::Test {
namespace {

using namespace Native;

// Fixture that places one combo edit at fixed coordinates; Arrow and Row(n) are absolute points
// worked out from that placement, so changing AddCombo's bounds or item height means recomputing
// both.
class ComboEdit : public EditControls {
protected:
  // The field spans x 20 to 173 and y 20 to 43, and the row height of 19 feeds Row's arithmetic;
  // the text "ComboEdit1" is none of the items, so each test can tell whether a choice changed it.
  TComboEdit* AddCombo() {
    TComboEdit* combo = Add<TComboEdit>(20, 20, 153, 23);
    combo->Items()->SetItems({"Item1", "Item2", "Item3"});
    combo->SetItemHeight(19);
    combo->SetText("ComboEdit1");
    return combo;
  }
  // On the arrow segment at the field's right end.
  static constexpr TPointF Arrow{165, 31};
  // The middle of row N of the open list: the panel starts one unit below the field, inside
  // a padding of 2.
  static TPointF Row(int n) { return {60, 20 + 23 + 1 + 2 + 19 * n + 9.5f}; }
};

TEST_F(ComboEdit, TheArrowOpensTheListWhichFadesInAndAClickedRowIsChosen) {
  TComboEdit* combo = AddCombo();
  ClickAt(Arrow);
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(combo->IsFocused());
  EXPECT_EQ(combo->Text(), "ComboEdit1") << "opening chooses nothing";
  TComboEditPopup* popup = combo->Popup();
  EXPECT_EQ(popup->List()->RowCount(), 3);

  // The fade is only partway at 0.05 and complete by 0.15 in all, so the panel is checked on both
  // sides of the clock.
  AdvanceClock(0.05f);
  EXPECT_GT(popup->Panel()->Opacity(), 0.2f);
  EXPECT_LT(popup->Panel()->Opacity(), 0.8f);
  AdvanceClock(0.1f);
  EXPECT_FLOAT_EQ(popup->Panel()->Opacity(), 1.0f);
  Scene.Paint(0xFFFFFFFF);
  bool rowInk = false;
  // Row 1 spans y 65 to 84 (its middle is 20 + 23 + 1 + 2 + 19 + 9.5 = 74.5); columns 24 to 79 are
  // scanned for ink in that band, stopping at the first hit.
  for (int x = 24; x < 80 && !rowInk; ++x) rowInk = ColumnHasInk(x, 67, 84);
  EXPECT_TRUE(rowInk) << "the second row's text is drawn";

  EXPECT_EQ(popup->List()->ItemIndex(), -1) << "nothing chosen, nothing selected";
  // Row(2) is y 93.5; hovering moves the list's selection to 2 without closing the list.
  Scene.Host().MouseMove(0, Row(2));
  EXPECT_EQ(popup->List()->ItemIndex(), 2) << "the row under the pointer is selected";
  EXPECT_EQ(popup->RowAtPoint(Row(1)), 1);
  // A click on row 1 at y 74.5 closes the list and copies that row, "Item2", into the field.
  ClickAt(Row(1));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "Item2");

  ClickAt(Arrow);
  EXPECT_EQ(combo->Popup()->List()->ItemIndex(), 1) << "the list opens on the chosen item";
  // While open, each arrow step writes the selected item into the field at once, before any
  // Return.
  Press(vkDown);
  EXPECT_EQ(combo->Popup()->List()->ItemIndex(), 2) << "the keys move the list's selection";
  EXPECT_EQ(combo->Text(), "Item3");
  Press(vkUp);
  EXPECT_EQ(combo->Popup()->List()->ItemIndex(), 1);
  ClickAt(Arrow);
  EXPECT_FALSE(combo->DroppedDown()) << "the arrow closes an open list";
}

TEST_F(ComboEdit, AnOutsideClickOrEscapeClosesTheListAndChoosesNothing) {
  TComboEdit* combo = AddCombo();
  ClickAt(Arrow);
  // The point (300, 190) lies outside both the field and the open panel, so the click only closes
  // the list.
  ClickAt({300, 190});
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "ComboEdit1");

  Press(vkDown, ssAlt);
  ASSERT_TRUE(combo->DroppedDown());
  // KeyDown is called directly so the key variable shows whether Escape was consumed: vkNone back
  // means handled.
  uint16_t key = vkEscape;
  char32_t c = 0;
  Scene.Host().KeyDown(key, c, 0);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(key, vkNone) << "Escape closing the list is handled";
  // While open, the popup is a second child of the scene (two children, as checked elsewhere), so
  // one left means it was removed.
  EXPECT_EQ(Scene.ChildrenCount(), 1) << "the popup is gone from the scene";
}

TEST_F(ComboEdit, TheOpenListOwnsTheKeysEscapeRestoresTheFieldAndReturnOrTabKeepTheItem) {
  TComboEdit* combo = AddCombo();
  // A click on the text at x 60, not on the arrow, puts the caret inside the ten characters of
  // "ComboEdit1"; it is saved to check that Escape restores it.
  ClickAt({60, 31});
  ASSERT_TRUE(combo->IsFocused());
  const int caret = combo->CaretPosition();
  ASSERT_GT(caret, 0);
  ASSERT_LT(caret, 10);

  Press(vkDown, ssAlt);
  ASSERT_TRUE(combo->DroppedDown());
  Press(vkUp);
  Press(vkUp);
  EXPECT_EQ(combo->Text(), "Item1") << "the keys step through the items";
  EXPECT_EQ(combo->Popup()->List()->ItemIndex(), 0);
  // Typing and Backspace both go to the open list, so the field keeps "Item1".
  Type("z");
  Press(vkBack);
  EXPECT_EQ(combo->Text(), "Item1") << "the field hears no key while the list is open";
  Press(vkEscape);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), "ComboEdit1") << "Escape puts the text back";
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->CaretPosition(), caret) << "and the caret";
  EXPECT_EQ(combo->SelLength(), 0);

  // From no choice, the first Down selects index 0 and the second index 1, giving "Item2".
  Press(vkDown, ssAlt);
  Press(vkDown);
  Press(vkDown);
  Press(vkReturn);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), "Item2") << "Return keeps the item";
  EXPECT_EQ(combo->ItemIndex(), 1);

  // The list opens on item 1, Down moves to "Item3", and Escape restores the chosen "Item2" rather
  // than the text from before any choice.
  Press(vkDown, ssAlt);
  Press(vkDown);
  Press(vkEscape);
  EXPECT_EQ(combo->Text(), "Item2");
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->SelText(), "Item2") << "the chosen item's text comes back selected";

  // Up from item 1 selects item 0; Tab then closes the list and keeps that item.
  Press(vkDown, ssAlt);
  Press(vkUp);
  Press(vkTab);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), "Item1") << "Tab keeps the item";
  EXPECT_TRUE(combo->IsFocused()) << "and moves no focus";
}

TEST_F(ComboEdit, AnOpenListGoesWithItsComboEditAndWithTheScene) {
  TComboEdit* combo = AddCombo();
  ClickAt(Arrow);
  ASSERT_EQ(Scene.ChildrenCount(), 2);
  // RemoveObject hands back ownership and reset frees the combo; the count falls from 2 to 0, so
  // its popup left the scene too.
  Scene.RemoveObject(combo).reset();
  EXPECT_EQ(Scene.ChildrenCount(), 0) << "freeing the combo edit closes its list";

  TComboEdit* second = AddCombo();
  ClickAt(Arrow);
  ASSERT_TRUE(second->DroppedDown()); // the fixture frees the scene with the list open
}

TEST_F(ComboEdit, UpAndDownStepThroughTheItemsAndMinusOneKeepsTheText) {
  TComboEdit* combo = AddCombo();
  // With the list closed, Down from index -1 chooses the first item.
  Scene.SetFocused(combo);
  Press(vkDown);
  EXPECT_EQ(combo->Text(), "Item1");
  // Three more Downs from index 0 end on index 2, the last of three items, without wrapping.
  for (int i = 0; i < 3; ++i) Press(vkDown);
  EXPECT_EQ(combo->ItemIndex(), 2) << "stops at the last item";
  Press(vkUp);
  EXPECT_EQ(combo->Text(), "Item2");
  // Clearing the choice with -1 leaves the field's text as it was.
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->Text(), "Item2");
  // Index 7 is beyond the three items, so the choice becomes -1.
  combo->SetItemIndex(7);
  EXPECT_EQ(combo->ItemIndex(), -1) << "an index past the items chooses none";

  // The field is still an edit.
  Press(vkEnd);
  Type("!");
  EXPECT_EQ(combo->Text(), "Item2!");
}

TEST_F(ComboEdit, LoadsTheDemoWindowsComboEdit1Strictly) {
  auto* combo = ObjectAs<TComboEdit>(LoadObject(R"(object ComboEdit1: TComboEdit
  Touch.InteractiveGestures = [LongTap, DoubleTap]
  Position.X = 104.000000000000000000
  Position.Y = 44.000000000000000000
  Size.Width = 153.000000000000000000
  Size.Height = 23.000000000000000000
  Size.PlatformDefault = False
  TabOrder = 24
  ItemHeight = 19.000000000000000000
  Items.Strings = (
    'Item1'
    'Item2'
    'Item3')
  ItemIndex = -1
  Text = 'ComboEdit1'
end)"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Text(), "ComboEdit1");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->ItemHeight(), 19);
  EXPECT_EQ(combo->Items()->Items(), (std::vector<std::string>{"Item1", "Item2", "Item3"}));
  EXPECT_EQ(combo->TabOrder(), 24);
  EXPECT_TRUE(combo->Touch()->InteractiveGestures().Contains(TInteractiveGesture::DoubleTap));
}

// Fresh controls store none of their own properties (the declared defaults are the
// constructor's values, and the caret's blink and the style copy are not stored); the demo's
// combo edit comes back through writing and reading with everything it stores.
TEST_F(ComboEdit, StoresExactlyWhatDiffersFromItsDefaults) {
  // Default-constructed controls are written to binary and turned into text form so their stored
  // properties can be searched by name.
  const std::string edit = ObjectBinaryToText(TObjectWriter::WriteRoot(TEdit()));
  const std::string combo = ObjectBinaryToText(TObjectWriter::WriteRoot(TComboEdit()));
  // rfind with position 0 tests that the text starts with the root's line.
  ASSERT_EQ(edit.rfind("object TEdit", 0), 0u) << edit;
  ASSERT_EQ(combo.rfind("object TComboEdit", 0), 0u) << combo;
  // Property lines and nested objects are indented by two spaces under the root's line.
  for (const std::string& written : {edit, combo})
    for (const char* name : {"Text", "TextPrompt", "CanFocus", "Touch", "TabOrder", "Items", "ItemHeight",
                             "ItemIndex", "DropDownCount", "object"})
      EXPECT_EQ(written.find(std::string("  ") + name), std::string::npos) << name << " in\n" << written;

  // This text has no position or size and only two items, so the count of 2 after the round trip
  // follows from it.
  auto* loaded = ObjectAs<TComboEdit>(LoadObject(R"(object ComboEdit1: TComboEdit
  Touch.InteractiveGestures = [LongTap, DoubleTap]
  TabOrder = 24
  ItemHeight = 19.000000000000000000
  Items.Strings = (
    'Item1'
    'Item2')
  ItemIndex = -1
  Text = 'ComboEdit1'
end)"));
  ASSERT_NE(loaded, nullptr);
  // The round trip writes the loaded object, checks its stored lines in the text form and reads
  // that same text back.
  const std::vector<uint8_t> written = TObjectWriter::WriteRoot(*loaded);
  const std::string text = ObjectBinaryToText(written);
  for (const char* stored : {"Touch.InteractiveGestures = [LongTap, DoubleTap]", "TabOrder = 24", "'Item2'",
                             "Text = 'ComboEdit1'"})
    EXPECT_NE(text.find(stored), std::string::npos) << stored << " in\n" << text;
  auto* again = ObjectAs<TComboEdit>(LoadObject(text));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Text(), "ComboEdit1");
  EXPECT_EQ(again->ItemHeight(), 19);
  EXPECT_EQ(again->Items()->Count(), 2);
}

// ItemIndex is read before Items.Strings, so index 2 must survive until the items exist and then
// choose "c".
TEST_F(ComboEdit, AStoredIndexBeforeTheItemsChoosesItsItem) {
  auto* combo = ObjectAs<TComboEdit>(LoadObject(R"(object TComboEdit
  ItemIndex = 2
  Items.Strings = (
    'a'
    'b'
    'c')
end)"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Text(), "c");
}

} // namespace
} // namespace Fmx::Test
