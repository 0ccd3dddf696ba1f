/*
 * A button that opens a menu of its string items over its root and shows the chosen item as its
 * text. DropDown builds an OverAnchor request with the checked row laid over the box's text. The
 * popup's OnClosed clears FMenu, and OnChoose stores the index and raises OnChange. CloseUp
 * detaches both callbacks before closing, and the destructor calls it.
 */
#include "platform/fmx/controls/PopupBox.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/MenuPopup.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPopupBox,
  .Property("CanFocus", static_cast<bool (TPopupBox::*)() const>(&TControl::CanFocus),
            static_cast<void (TPopupBox::*)(bool)>(&TControl::SetCanFocus), true)
  .Object("Items", &TPopupBox::Items)
  .Property("ItemIndex", &TPopupBox::ItemIndex, &TPopupBox::SetItemIndex, -1))

TPopupBox::TPopupBox(TComponent* owner) : TCustomButton(owner) {
  // Any change to the items rechecks the current index: it is cleared if now out of range, and
  // otherwise the text is refreshed.
  FItems->OnChange = [this] { SetItemIndex(FItemIndex); };
}

TPopupBox::~TPopupBox() { CloseUp(); }

void TPopupBox::Loaded() {
  TCustomButton::Loaded();
  // Once loading ends the items are in place, so the index that was kept as stored is checked now.
  SetItemIndex(FItemIndex);
}

void TPopupBox::SetItemIndex(int v) {
  // While loading the items may come after the index: keep it as stored.
  const int count = FItems->Count();
  // For example, with 3 items an index of 5 becomes -1 outside loading. While loading, 5 is kept
  // and no text is set.
  if (!IsLoading() && (v < 0 || v >= count)) v = -1;
  FItemIndex = v;
  if (v >= 0 && v < count) SetText(FItems->Strings(v));
}

void TPopupBox::DropDown() {
  // A second DropDown while a menu is open, or with no items, does nothing.
  if (FMenu || FItems->Count() == 0) return;
  IRoot* root = Root();
  if (!root) return;
  TMenuRequest request;
  request.Entries = FItems->Items();
  request.Checked = FItemIndex;
  request.Anchor = GetAbsoluteRect();
  if (auto* text = ObjectAs<TControl>(FindStyleResource("text"))) request.AnchorTextLeft = text->GetAbsoluteRect().Left;
  request.Placement = TMenuPlacement::OverAnchor;
  FMenu = TMenuPopup::Open(*root->GetObject(), request);
  if (!FMenu) return;
  // The popup calls this on any close, including when it is freed with its root, so FMenu does not
  // keep pointing at a freed popup.
  FMenu->OnClosed = [this] { FMenu = nullptr; };
  FMenu->OnChoose = [this](int index) {
    SetItemIndex(index);
    if (OnChange) OnChange(this);
  };
}

void TPopupBox::CloseUp() {
  if (!FMenu) return;
  TMenuPopup* menu = FMenu;
  FMenu = nullptr;
  // The callbacks are cleared first so that closing from here, including from the destructor,
  // calls nothing back on the box.
  menu->OnChoose = nullptr;
  menu->OnClosed = nullptr;
  menu->Close();
}

void TPopupBox::Click() {
  TCustomButton::Click();
  DropDown();
}

void TPopupBox::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  const bool alt = (shift & Native::ssAlt) != 0;
  if (key == Native::vkSpace || (alt && (key == Native::vkDown || key == Native::vkUp))) {
    // The key and character are cleared so that no later handler acts on them.
    key = Native::vkNone;
    keyChar = 0;
    DropDown();
    return;
  }
  // Return belongs to the form (its default button), not to the box.
  if (key == Native::vkReturn) return;
  TCustomButton::KeyDown(key, keyChar, shift);
}

} // namespace Fmx
