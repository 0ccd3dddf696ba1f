// The edits on a real form on the offscreen backend: text input arrives as the window delivers
// it (UTF-8, one key-down with key 0 per character), the pointer and Tab move the focus, and the
// combo edit's list opens and is chosen from through the form's own input path.

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/Form.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/Edit.h"
#include "platform/fmx/controls/EditControlsUnit.h"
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
  void Click(Native::TNativeWindow* wnd, TPointF p) {
    const Native::NSPoint at = wnd->ClientToScreen({p.X, p.Y});
    Backend().DispatchMouseMove(at, 0);
    Backend().DispatchMouseDown(at, Native::TMouseButton::Left, 0, 1);
    Backend().DispatchMouseUp(at, Native::TMouseButton::Left, 0);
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

} // namespace
} // namespace Fmx
