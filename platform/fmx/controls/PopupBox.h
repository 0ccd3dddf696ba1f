#pragma once
// TPopupBox: a button that offers a list of items and shows the chosen one as its text
// ("popupboxstyle"). ItemIndex -1 chooses none and leaves Text alone; choosing an item sets
// Text to it.
//
// Its menu (TMenuPopup) lists the items with a tick at the chosen one, placed as the platform
// places it: the chosen row over the box, its text where the box's text is.
//
//   event                            menu closed            menu open
//   click (press and release on it)  opens the menu         -
//   Space, Alt+Down, Alt+Up          opens the menu         (the menu owns the keys, the
//   Return                           left for the form       box's focus or not: TMenuPopup)
//   a row chosen                     -                      ItemIndex := row, OnChange

#include "platform/fmx/controls/CustomButton.h"
#include "platform/rtl/Strings.h"

#include <memory>
#include <string>
#include <vector>

namespace Fmx {

class TMenuPopup;

class TPopupBox : public TCustomButton {
  FMX_CLASS(TPopupBox, TCustomButton)
public:
  explicit TPopupBox(TComponent* owner = nullptr);
  ~TPopupBox() override;

  // The items, stored as "Items.Strings".
  TStrings* Items() const { return FItems.get(); }
  void SetItems(std::vector<std::string> items) { FItems->SetItems(std::move(items)); }
  int ItemIndex() const { return FItemIndex; }
  // An index outside the items chooses none.
  void SetItemIndex(int v);
  void Loaded() override;

  // Opens the menu over the box's root; nothing without a root or items, or when open.
  void DropDown();
  void CloseUp();
  bool DroppedDown() const { return FMenu != nullptr; }
  // The open menu, or null. Owned by the root's children.
  TMenuPopup* Menu() const { return FMenu; }

  // After the user chose a row from the menu.
  TNotifyEvent OnChange;

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void Click() override;

private:
  std::unique_ptr<TStrings> FItems = std::make_unique<TStrings>();
  int FItemIndex = -1;
  TMenuPopup* FMenu = nullptr; // a child of the root, owned through its children
};

} // namespace Fmx
