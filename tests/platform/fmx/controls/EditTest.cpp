// TEdit under the Sierra sheet: typing as the form hands characters on, caret keys and
// selection, the pointer placing the caret and dragging a selection, the caret's blink on the
// animation clock, horizontal scrolling, the prompt, the focus ring, and loading the demo
// window's Edit1 and an edit whose text is wider than it.

#include "platform/fmx/controls/Edit.h"
#include "platform/fmx/controls/MenuItem.h"
#include "platform/fmx/controls/MenuPopup.h"
#include "platform/fmx/controls/MenuView.h"
#include "platform/fmx/controls/TextControl.h"
#include "tests/platform/fmx/controls/EditsScene.h"

namespace Fmx::Test {
namespace {

using namespace Native;

class Edit : public EditControls {
protected:
  // The field of the demo window's size; its "content" starts 2 units in.
  TEdit* AddEdit(float width = 153) { return Add<TEdit>(20, 20, width, 22); }
  static constexpr float ContentLeft = 22;
  static constexpr int InkTop = 23, InkBottom = 39;
};

TEST_F(Edit, TypingAndCaretKeysEditTheText) {
  TEdit* edit = AddEdit();
  int changes = 0;
  edit->OnChange = [&](TCustomEdit&) { ++changes; };
  ClickAt({100, 31});
  ASSERT_TRUE(edit->IsFocused()) << "a click takes the focus";

  Type("Hé€");
  EXPECT_EQ(edit->Text(), "Hé€");
  EXPECT_EQ(edit->CaretPosition(), 6);
  EXPECT_EQ(changes, 3);

  Press(vkLeft);
  Press(vkBack);
  EXPECT_EQ(edit->Text(), "H€") << "backspace takes the whole two-byte é";
  Press(vkHome, ssShift);
  EXPECT_EQ(edit->SelText(), "H");
  Type("X");
  EXPECT_EQ(edit->Text(), "X€") << "typing replaces the selection";
  Press(vkDelete);
  EXPECT_EQ(edit->Text(), "X");

  Press('A', ssCtrl);
  EXPECT_EQ(edit->SelLength(), 1);
  Type("zz");
  EXPECT_EQ(edit->Text(), "zz");

  // Return, Escape and Tab stay the form's: unhandled, and the text untouched.
  for (uint16_t key : {uint16_t(vkReturn), uint16_t(vkEscape)}) {
    uint16_t k = key;
    char32_t c = 0;
    Scene.Host().KeyDown(k, c, 0);
    EXPECT_EQ(k, key);
  }
  char32_t control = 0x1B;
  uint16_t none = 0;
  Scene.Host().KeyDown(none, control, 0);
  EXPECT_EQ(edit->Text(), "zz") << "control characters are not typed";
}

TEST_F(Edit, CtrlZUndoesTypingAWordAtATimeAndCtrlShiftZRedoes) {
  TEdit* edit = AddEdit();
  ClickAt({100, 31});
  Type("hello big world");
  // Typing groups by word: each undo takes back one word with the space typed after it.
  const char* const undone[] = {"hello big ", "hello ", ""};
  for (const char* text : undone) {
    Press('Z', ssCtrl);
    EXPECT_EQ(edit->Text(), text);
  }
  Press('Z', ssCtrl);
  EXPECT_EQ(edit->Text(), "") << "nothing left to undo";
  Press('Z', ssCtrl | ssShift);
  Press('Z', ssCtrl | ssShift);
  EXPECT_EQ(edit->Text(), "hello big ");
  EXPECT_EQ(edit->CaretPosition(), 10) << "the caret comes back with the text";

  // Backspaces in a row are one step; a caret move ends it; a new change drops the redo.
  Press(vkBack);
  Press(vkBack);
  Press(vkLeft);
  Press(vkBack);
  EXPECT_EQ(edit->Text(), "hello i");
  Press('Z', ssCtrl);
  EXPECT_EQ(edit->Text(), "hello bi");
  Press('Z', ssCtrl);
  EXPECT_EQ(edit->Text(), "hello big ");
  Type("!");
  EXPECT_FALSE(edit->History().CanRedo());

  // Typing over a selection is a step of its own; text set in code starts a new history.
  Press('A', ssCtrl);
  Type("x");
  Press('Z', ssCtrl);
  EXPECT_EQ(edit->Text(), "hello big !");
  EXPECT_EQ(edit->SelText(), "hello big !") << "the replaced selection comes back selected";
  edit->SetText("fresh");
  Press('Z', ssCtrl);
  EXPECT_EQ(edit->Text(), "fresh");
}

TEST_F(Edit, ARightClickOpensTheContextMenuWhoseEntriesActAsTheirKeys) {
  TEdit* edit = AddEdit();
  ClickAt({100, 31});
  Type("hello");
  Scene.Host().MouseMove({}, {60, 31});
  Scene.Host().MouseDown(TMouseButton::Right, 0, {60, 31});
  Scene.Host().MouseUp(TMouseButton::Right, 0, {60, 31});
  TMenuPopup* menu = edit->ContextMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->View()->Count(), 4);
  const char* const entries[] = {"Cut", "Copy", "Paste", "Select All"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(menu->View()->Item(i)->Text(), entries[i]);
  EXPECT_NEAR(menu->View()->GetAbsoluteRect().Left, 60, 12) << "the menu opens at the pointer";
  EXPECT_EQ(edit->Text(), "hello") << "the right click leaves the text alone";
  // The keys go to the menu while it is open: Up from no row is the last, Select All.
  Press(vkUp);
  Press(vkReturn);
  EXPECT_EQ(edit->ContextMenu(), nullptr);
  EXPECT_EQ(edit->SelText(), "hello");
  // Escape closes it without a choice.
  Scene.Host().MouseDown(TMouseButton::Right, 0, {60, 31});
  Scene.Host().MouseUp(TMouseButton::Right, 0, {60, 31});
  ASSERT_NE(edit->ContextMenu(), nullptr);
  Press(vkEscape);
  EXPECT_EQ(edit->ContextMenu(), nullptr);
  EXPECT_EQ(edit->Text(), "hello");
  // Space chooses too, and the space its press types is not the edit's.
  edit->SetCaretPosition(0);
  Scene.Host().MouseDown(TMouseButton::Right, 0, {60, 31});
  Scene.Host().MouseUp(TMouseButton::Right, 0, {60, 31});
  Press(vkUp);
  Press(vkSpace);
  Type(" ");
  EXPECT_EQ(edit->ContextMenu(), nullptr);
  EXPECT_EQ(edit->Text(), "hello");
  EXPECT_EQ(edit->SelText(), "hello");
}

TEST_F(Edit, TheCaretBlinksOnTheClockAndShowsAgainAfterAKey) {
  TEdit* edit = AddEdit();
  const int x = static_cast<int>(ContentLeft);
  Scene.Paint(0xFFFFFFFF);
  EXPECT_FALSE(ColumnHasInk(x, InkTop, InkBottom)) << "no caret without the focus";

  Scene.SetFocused(edit);
  Scene.Paint(0xFFFFFFFF);
  EXPECT_TRUE(ColumnHasInk(x, InkTop, InkBottom)) << "the caret shows at once";
  AdvanceClock(0.6f);
  Scene.Paint(0xFFFFFFFF);
  EXPECT_FALSE(ColumnHasInk(x, InkTop, InkBottom)) << "second half of the blink";
  AdvanceClock(0.5f);
  Scene.Paint(0xFFFFFFFF);
  EXPECT_TRUE(ColumnHasInk(x, InkTop, InkBottom)) << "the next period";
  AdvanceClock(0.6f);
  Press(vkHome);
  Scene.Paint(0xFFFFFFFF);
  EXPECT_TRUE(ColumnHasInk(x, InkTop, InkBottom)) << "a key restarts the blink, shown";

  Scene.SetFocused(nullptr);
  Scene.Paint(0xFFFFFFFF);
  EXPECT_FALSE(ColumnHasInk(x, InkTop, InkBottom));
}

TEST_F(Edit, TheFocusRingAppearsAroundTheFieldOnFocus) {
  TEdit* edit = AddEdit();
  const TPointF outside{18, 31}; // two units left of the field, on the ring's stroke
  EXPECT_FALSE(IsBluish(PixelAt(outside)));
  Scene.SetFocused(edit);
  EXPECT_TRUE(IsBluish(PixelAt(outside)));
  Scene.SetFocused(nullptr);
  EXPECT_FALSE(IsBluish(PixelAt(outside)));
}

TEST_F(Edit, ThePointerPlacesTheCaretAndDragsASelection) {
  TEdit* edit = AddEdit();
  edit->SetText("Hello world");
  ClickAt({165, 31});
  EXPECT_EQ(edit->CaretPosition(), 11) << "past the text: the end";
  EXPECT_EQ(edit->SelLength(), 0);

  const float afterHello = ContentLeft + edit->TextX(5);
  Scene.Host().MouseDown(TMouseButton::Left, 0, {ContentLeft, 31});
  Scene.Host().MouseMove(ssLeft, {afterHello + 1, 31});
  Scene.Host().MouseUp(TMouseButton::Left, 0, {afterHello + 1, 31});
  EXPECT_EQ(edit->SelText(), "Hello");
  EXPECT_TRUE(IsBluish(PixelAt({ContentLeft + edit->TextX(2), 24}))) << "the selection band";
  EXPECT_FALSE(IsBluish(PixelAt({afterHello + 20, 24})));

  ClickAt({165, 31}, ssShift);
  EXPECT_EQ(edit->SelText(), "Hello world") << "Shift extends from the anchor";
  ClickAt({ContentLeft + edit->TextX(3), 31});
  EXPECT_EQ(edit->CaretPosition(), 3);
  ClickAt({60, 31}, ssDouble);
  EXPECT_EQ(edit->SelLength(), 11) << "a double click selects everything";
}

TEST_F(Edit, LongTextScrollsToKeepTheCaretInView) {
  TEdit* edit = AddEdit(60);
  Scene.SetFocused(edit);
  edit->SetText("the quick brown fox jumps over the lazy dog");
  const auto caretInView = [&] {
    const float x = edit->TextX(edit->Model().Caret()) - edit->ScrollOffset();
    return x >= 0 && x <= edit->ViewWidth();
  };
  EXPECT_GT(edit->ScrollOffset(), 0) << "the caret is at the end of a text wider than the field";
  EXPECT_TRUE(caretInView());
  Press(vkHome);
  EXPECT_EQ(edit->ScrollOffset(), 0);
  for (int i = 0; i < 20; ++i) Press(vkRight);
  EXPECT_TRUE(caretInView());
  Press(vkEnd);
  Press(vkBack);
  EXPECT_TRUE(caretInView());
  const float full = edit->TextX(edit->Text().size());
  EXPECT_NEAR(full - edit->ScrollOffset(), edit->ViewWidth() - 1, 0.01f) << "text ends at the field's end";

  // The text is clipped to the content: nothing spills over the field's frame.
  Scene.Paint(0xFFFFFFFF);
  for (int x : {10, 19, 82, 90}) EXPECT_FALSE(ColumnHasInk(x, InkTop, InkBottom)) << x;
}

TEST_F(Edit, ThePromptShowsWhileTheTextIsEmpty) {
  TEdit* edit = AddEdit();
  edit->SetTextPrompt("Search");
  auto* prompt = ObjectAs<TTextControl>(edit->FindStyleResource("prompt"));
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->Visible());
  EXPECT_EQ(prompt->Text(), "Search");
  Scene.SetFocused(edit);
  Type("a");
  EXPECT_FALSE(prompt->Visible());
  Press(vkBack);
  EXPECT_TRUE(prompt->Visible());
  edit->SetTextPrompt("");
  EXPECT_FALSE(prompt->Visible()) << "no prompt text, nothing to show";
}

TEST_F(Edit, LoadsTheDemoWindowsEdit1Strictly) {
  auto* edit = ObjectAs<TEdit>(LoadObject(R"(object Edit1: TEdit
  Touch.InteractiveGestures = [LongTap, DoubleTap]
  Position.X = 304.000000000000000000
  Position.Y = 112.000000000000000000
  Size.Width = 153.000000000000000000
  Size.Height = 22.000000000000000000
  Size.PlatformDefault = False
  TabOrder = 23
  Text = 'Edit1'
end)"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Text(), "Edit1");
  EXPECT_EQ(edit->TabOrder(), 23);
  EXPECT_TRUE(edit->CanFocus());
  EXPECT_EQ(edit->Touch()->InteractiveGestures(),
            TInteractiveGestures({TInteractiveGesture::LongTap, TInteractiveGesture::DoubleTap}));
  EXPECT_EQ(edit->Width(), 153);
}

TEST_F(Edit, ALongTextReadWithTheFormEndsAtTheFieldsEndOnceStyled) {
  // The text arrives before the width and the style; the scroll is settled by the style.
  auto* edit = ObjectAs<TEdit>(LoadObject(R"(object Edit2: TEdit
  Text = 'the quick brown fox jumps over the lazy dog'
  Position.X = 20.000000000000000000
  Position.Y = 20.000000000000000000
  Size.Width = 60.000000000000000000
  Size.Height = 22.000000000000000000
  Size.PlatformDefault = False
end)"));
  ASSERT_NE(edit, nullptr);
  const float full = edit->TextX(edit->Text().size());
  EXPECT_NEAR(full - edit->ScrollOffset(), edit->ViewWidth() - 1, 0.01f);
}

} // namespace
} // namespace Fmx::Test
