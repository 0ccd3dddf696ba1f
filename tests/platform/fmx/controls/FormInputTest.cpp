// The edits on a real form on the offscreen backend: text input arrives as the window delivers
// it (UTF-8, one key-down with key 0 per character), the pointer and Tab move the focus, the
// combo edit's list opens and is chosen from through the form's own input path, and the edit's
// context menu offers only what the edit can do with its text and the clipboard.

#include "focus/FocusAwareStyleObjects.h"
#include "focus/KivraStylesUnits.h"
#include "platform/fmx/Form.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/controls/Button.h"
#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/Edit.h"
#include "platform/fmx/controls/EditControlsUnit.h"
#include "platform/fmx/controls/MenuPopup.h"
#include "platform/fmx/controls/MenuView.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "platform/rtl/Strings.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"
#include "styles/StylesObjectsUnit.h"
#include "tests/platform/fmx/FrameworkFixture.h"

namespace Fmx {
namespace {

class EditsOnAForm : public FrameworkTest {
protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterStyleElementClasses();
    Kivra::Styles::RegisterClasses();
    RegisterStdCtrlsClasses();
    RegisterEditControlsClasses();
    std::unique_ptr<TComponent> sheet = LoadStyleContainer(TResources::Load("SIERRASTYLE"));
    ASSERT_TRUE(sheet && sheet->Is<TFmxObject>());
    TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(sheet.release())));
  }
  void Click(Native::TNativeWindow* wnd, TPointF p,
             Native::TMouseButton button = Native::TMouseButton::Left) {
    const Native::NSPoint at = wnd->ClientToScreen({p.X, p.Y});
    Backend().DispatchMouseMove(at, 0);
    Backend().DispatchMouseDown(at, button, 0, 1);
    Backend().DispatchMouseUp(at, button, 0);
  }
  void Press(uint16_t key, Native::TShiftState shift = 0) {
    Backend().DispatchKeyDown({key, shift, false});
  }
};

TEST_F(EditsOnAForm, TypingClickingAndTheComboListGoThroughTheForm) {
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  auto* edit = static_cast<TEdit*>(form->AddObject(std::make_unique<TEdit>()));
  edit->SetBounds(20, 20, 153, 22);
  edit->SetTabOrder(0);
  auto* combo = static_cast<TComboEdit*>(form->AddObject(std::make_unique<TComboEdit>()));
  combo->SetBounds(20, 60, 153, 23);
  combo->SetTabOrder(1);
  combo->Items()->SetItems({"Item1", "Item2", "Item3"});
  combo->SetText("ComboEdit1");
  form->Show();
  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  wnd->Display();

  Click(wnd, {100, 31});
  ASSERT_EQ(form->GetFocused(), edit);
  Backend().DispatchTextInput("a\xC3\xB1\xE2\x82\xAC"); // "añ€"
  EXPECT_EQ(edit->Text(), "a\xC3\xB1\xE2\x82\xAC");
  Backend().DispatchKeyDown({Native::vkBack, 0, false});
  Backend().DispatchKeyDown({Native::vkLeft, Native::ssShift, false});
  EXPECT_EQ(edit->SelText(), "\xC3\xB1");
  Backend().DispatchKeyDown({Native::vkReturn, 0, false});
  Backend().DispatchKeyDown({Native::vkEscape, 0, false});
  EXPECT_EQ(edit->Text(), "a\xC3\xB1") << "Return and Escape leave the text alone";

  // Cut, then paste twice; a pasted line break becomes a space.
  Backend().DispatchKeyDown({'X', Native::ssCtrl, false});
  EXPECT_EQ(Backend().ClipboardText(), "\xC3\xB1");
  Backend().DispatchKeyDown({'V', Native::ssCtrl, false});
  Backend().DispatchKeyDown({'V', Native::ssCtrl, false});
  EXPECT_EQ(edit->Text(), "a\xC3\xB1\xC3\xB1");
  Backend().SetClipboardText("x\ny");
  Backend().DispatchKeyDown({'V', Native::ssCtrl, false});
  EXPECT_EQ(edit->Text(), "a\xC3\xB1\xC3\xB1x y");
  Backend().DispatchKeyDown({'A', Native::ssCtrl, false});
  Backend().DispatchKeyDown({'C', Native::ssCtrl, false});
  EXPECT_EQ(Backend().ClipboardText(), edit->Text());

  Backend().DispatchKeyDown({Native::vkTab, 0, false});
  ASSERT_EQ(form->GetFocused(), combo) << "the edit leaves Tab to the form";
  Backend().DispatchKeyDown({Native::vkDown, Native::ssAlt, false});
  ASSERT_TRUE(combo->DroppedDown());
  wnd->Display();
  // The third row: the panel starts a unit below the field, inside a padding of 2.
  Click(wnd, {60, 60 + 23 + 1 + 2 + 19 * 2 + 9.5f});
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->Text(), "Item3");
  EXPECT_EQ(form->GetFocused(), combo);

  form.reset();
}

// The window's activation: inactive, the edit's caret and every ring go (the edit's own and the
// framework's around a button) and the caret stops blinking; active again, all come back.
TEST_F(EditsOnAForm, AnInactiveWindowShowsNoCaretAndNoRingUntilItIsActiveAgain) {
  Kivra::Styles::RegisterFocusRing();
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  auto* edit = static_cast<TEdit*>(form->AddObject(std::make_unique<TEdit>()));
  edit->SetBounds(20, 20, 153, 22);
  edit->SetTabOrder(0);
  auto* button = static_cast<TButton*>(form->AddObject(std::make_unique<TButton>()));
  button->SetBounds(20, 60, 80, 22);
  button->SetTabOrder(1);
  form->Show();
  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  wnd->Display();
  ASSERT_TRUE(form->Active());

  Click(wnd, {100, 31});
  ASSERT_EQ(form->GetFocused(), edit);
  auto* ring = dynamic_cast<Kivra::Styles::TActiveStyleObjectKivra*>(edit->FindStyleResource("background"));
  ASSERT_NE(ring, nullptr);
  TAnimation* blink = nullptr;
  for (int i = 0; i < edit->ChildrenCount(); ++i)
    if (auto* a = ObjectAs<TAnimation>(edit->Children(i))) blink = a;
  ASSERT_NE(blink, nullptr);
  EXPECT_TRUE(edit->CaretShown());
  EXPECT_TRUE(ring->FocusAnimation().Shown());
  EXPECT_TRUE(blink->Running());

  Backend().DeactivateAll();
  EXPECT_FALSE(edit->CaretShown());
  EXPECT_FALSE(blink->Running()) << "no blinking (and no repaints) while inactive";
  EXPECT_FALSE(ring->FocusAnimation().Shown());
  EXPECT_EQ(form->GetFocused(), edit) << "the focus stays";

  Backend().Activate(wnd);
  EXPECT_TRUE(edit->CaretShown());
  EXPECT_TRUE(blink->Running());
  EXPECT_TRUE(ring->FocusAnimation().Shown());

  Press(Native::vkTab);
  ASSERT_EQ(form->GetFocused(), button);
  EXPECT_TRUE(button->FocusRingShown()) << "the button's style draws no ring: the framework's";
  Backend().DeactivateAll();
  EXPECT_FALSE(button->FocusRingShown());
  Backend().Activate(wnd);
  EXPECT_TRUE(button->FocusRingShown());

  form.reset();
  Kivra::Styles::UnregisterFocusRing();
}

// Which of Cut, Copy, Paste and Select All the open menu offers, as "CCPS" with a dash for
// each unavailable one.
std::string Offered(const TMenuPopup& menu) {
  std::string offered;
  for (int i = 0; i < menu.View()->Count(); ++i)
    offered += menu.View()->IsAvailable(i) ? "CCPS"[i] : '-';
  return offered;
}

// The window's damage since its last drawing, in pixels.
cairo_rectangle_int_t DamageExtents(Native::TNativeWindow& wnd) {
  cairo_rectangle_int_t extents{};
  cairo_region_get_extents(wnd.Damage(), &extents);
  return extents;
}

TEST_F(EditsOnAForm, TheContextMenuOffersOnlyWhatTheEditCanDoNow) {
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  form->SetClientWidth(800);
  form->SetClientHeight(600);
  auto* edit = static_cast<TEdit*>(form->AddObject(std::make_unique<TEdit>()));
  edit->SetBounds(20, 20, 153, 22);
  edit->SetText("abc");
  form->Show();
  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  wnd->Display();
  Click(wnd, {100, 31});
  ASSERT_EQ(form->GetFocused(), edit);

  // No selection and an empty clipboard: only Select All; Down goes straight to it.
  wnd->Display();
  Click(wnd, {100, 31}, Native::TMouseButton::Right);
  ASSERT_NE(edit->ContextMenu(), nullptr);
  EXPECT_EQ(Offered(*edit->ContextMenu()), "---S");
  // The menu lies over the whole window to hear every click, but opening and closing it
  // repaint only around its panel (about 120 x 100 units at the pointer).
  EXPECT_LT(DamageExtents(*wnd).width, 300);
  EXPECT_LT(DamageExtents(*wnd).height, 200);
  wnd->Display();
  Press(Native::vkDown);
  EXPECT_EQ(edit->ContextMenu()->View()->Highlighted(), 3);
  Press(Native::vkEscape);
  EXPECT_LT(DamageExtents(*wnd).width, 300);
  EXPECT_LT(DamageExtents(*wnd).height, 200);

  // With the text selected, Cut and Copy; Copy chosen by the keys fills the clipboard.
  Press('A', Native::ssCtrl);
  Click(wnd, {100, 31}, Native::TMouseButton::Right);
  ASSERT_NE(edit->ContextMenu(), nullptr);
  EXPECT_EQ(Offered(*edit->ContextMenu()), "CC-S");
  Press(Native::vkDown);
  Press(Native::vkDown);
  Press(Native::vkReturn);
  EXPECT_EQ(edit->ContextMenu(), nullptr);
  EXPECT_EQ(Backend().ClipboardText(), "abc");

  // Text on the clipboard: Paste too.
  Click(wnd, {100, 31}, Native::TMouseButton::Right);
  ASSERT_NE(edit->ContextMenu(), nullptr);
  EXPECT_EQ(Offered(*edit->ContextMenu()), "CCPS");
  Press(Native::vkEscape);

  // An empty edit has nothing to select, cut or copy.
  edit->SetText("");
  Click(wnd, {100, 31}, Native::TMouseButton::Right);
  ASSERT_NE(edit->ContextMenu(), nullptr);
  EXPECT_EQ(Offered(*edit->ContextMenu()), "--P-");
  Press(Native::vkReturn);
  EXPECT_EQ(edit->Text(), "") << "Return with no row highlighted chose something";

  form.reset();
}

} // namespace
} // namespace Fmx
