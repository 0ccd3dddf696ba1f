#pragma once
// TComboEditPopup: the combo edit's open list, laid over the whole root it opens in, so that a
// click anywhere reaches it: a click outside the panel closes the list, a click on a row chooses
// that row and closes it. The panel is a styled control on "combopopupstyle", which fades itself
// in when the panel's IsDropDown turns True; it holds a TListBox ("listboxstyle") with the combo
// edit's items; the row under the pointer shows as the list's selection. While open it owns
// the keyboard (IKeyboardPopup) and hands every key to the combo edit's list keys. Closing
// frees the popup at once.

#include "platform/fmx/Control.h"
#include "platform/fmx/KeyboardPopup.h"

#include <vector>
#include <string>

namespace Fmx {

class TComboEdit;
class TListBox;
class TStyledControl;

class TComboEditPopup : public TControl, public IKeyboardPopup {
  FMX_CLASS(TComboEditPopup, TControl)
public:
  // Combo outlives the popup or tells it when it goes (DetachComboEdit).
  explicit TComboEditPopup(TComboEdit* combo = nullptr);
  ~TComboEditPopup() override;

  // Places the panel at Panel (absolute) with the items, over ClientRect (absolute); Selected
  // is the row shown selected (-1 for none).
  void Open(const TRectF& clientRect, const TRectF& panel, const std::vector<std::string>& items, float itemHeight,
            int selected);
  TStyledControl* Panel() const { return FPanel; }
  TListBox* List() const { return FList; }
  // The row under an absolute point, or -1.
  int RowAtPoint(TPointF absolute) const;
  void DetachComboEdit() { FCombo = nullptr; }

  void PopupKeyDown(uint16_t key, char32_t keyChar, Native::TShiftState shift) override;
  void MouseMove(Native::TShiftState shift, TPointF local) override;
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;

private:
  TComboEdit* FCombo;                // not owned
  TStyledControl* FPanel = nullptr;  // a child
  TListBox* FList = nullptr;         // a child of the panel
};

} // namespace Fmx
