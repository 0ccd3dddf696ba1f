#pragma once
// TComboEdit: an edit with a list of items behind an arrow ("comboeditstyle"). A press on the
// style's "Arrow" part opens the drop-down list (TComboEditPopup) below the field, or closes
// it; choosing a row sets ItemIndex, which sets Text. ItemIndex -1 chooses nothing and keeps
// whatever text the field holds. Keys, besides the edit's; while the list is open it owns the
// keyboard (IKeyboardPopup), and none reaches the field or the form:
//
//   key          list closed                     list open
//   Up / Down    previous / next item            the same, shown as the list's selection
//   Alt+Down     opens the list                  as Down
//   Return, Tab  left for the form               closes the list, keeping the item
//   Escape       left for the form               closes the list, back to the text, item and
//                                                selection the field had when it opened
//   other keys   the edit's                      swallowed
//
// A click on a row keeps that row; a click outside the list, or on the arrow, keeps the item
// the keys reached.

#include "platform/fmx/controls/CustomEdit.h"

#include <memory>
#include <string>

namespace Fmx {

class TComboEditPopup;
class TStrings;

class TComboEdit : public TCustomEdit {
  FMX_CLASS(TComboEdit, TCustomEdit)
public:
  explicit TComboEdit(TComponent* owner = nullptr);
  ~TComboEdit() override;

  TStrings* Items() const { return FItems.get(); }
  int Count() const;
  int ItemIndex() const { return FItemIndex; }
  // An index outside the items chooses none (-1), leaving Text alone; while loading the index
  // is kept as stored, for the items may come after it.
  void SetItemIndex(int v);
  // Height of a row of the list; 0 takes the list's own.
  float ItemHeight() const { return FItemHeight; }
  void SetItemHeight(float v) { FItemHeight = v; }
  // Rows the list shows before it would need to scroll.
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int v) { FDropDownCount = v; }

  bool DroppedDown() const { return FPopup != nullptr; }
  // Opens the list over the root the combo edit is in; nothing without a root or items.
  void DropDown();
  // Closes the list, keeping the item and text it left.
  void CloseUp();
  // Closes the list and puts back the text, item and selection the field had when it opened.
  void CancelDropDown();
  // The open list, or null. Owned by the root's children.
  TComboEditPopup* Popup() const { return FPopup; }

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void Loaded() override;

private:
  friend class TComboEditPopup;
  // The popup is going (closed, or freed with its root).
  void PopupGone(TComboEditPopup* popup);
  // A key while the list is open (the popup's, handed on): the right column of the table.
  void ListKeyDown(uint16_t key, Native::TShiftState shift);
  // One item up or down from ItemIndex, stopping at the ends; an open list follows.
  void StepItem(int delta);
  bool PointOnArrow(TPointF local) const;

  std::unique_ptr<TStrings> FItems;
  int FItemIndex = -1;
  float FItemHeight = 0;
  int FDropDownCount = 8;
  TComboEditPopup* FPopup = nullptr; // a child of the root, owned through its children
  // What the field held when the list opened, for Escape.
  struct TOpenedWith {
    std::string Text;
    int ItemIndex = -1;
    std::size_t Anchor = 0, Caret = 0;
  } FOpenedWith;
};

} // namespace Fmx
