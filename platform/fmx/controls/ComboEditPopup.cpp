#include "platform/fmx/controls/ComboEditPopup.h"

#include "platform/fmx/StyledControl.h"
#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TComboEditPopup)

TComboEditPopup::TComboEditPopup(TComboEdit* combo) : TControl(nullptr), FCombo(combo) {
  SetStored(false);
  auto panel = std::make_unique<TStyledControl>();
  panel->SetStyleLookup("combopopupstyle");
  panel->SetStored(false);
  panel->SetHitTest(false); // every click goes to the popup itself
  FPanel = static_cast<TStyledControl*>(AddObject(std::move(panel)));
  auto list = std::make_unique<TListBox>();
  list->SetAlign(TAlignLayout::Client);
  // The list takes no pointer input of its own (a disabled subtree is passed over by hit
  // testing): the popup hears every click and answers it.
  list->SetEnabled(false);
  list->SetStored(false);
  FList = static_cast<TListBox*>(FPanel->AddObject(std::move(list)));
}

TComboEditPopup::~TComboEditPopup() {
  if (FCombo) FCombo->PopupGone(this);
}

void TComboEditPopup::Open(const TRectF& clientRect, const TRectF& panel, const std::vector<std::string>& items,
                           float itemHeight, int selected) {
  const TPointF origin = ParentControl() ? ParentControl()->AbsoluteToLocal({clientRect.Left, clientRect.Top})
                                         : TPointF{clientRect.Left, clientRect.Top};
  SetBounds(origin.X, origin.Y, clientRect.Width(), clientRect.Height());
  FPanel->SetBounds(panel.Left - clientRect.Left, panel.Top - clientRect.Top, panel.Width(), panel.Height());
  FList->SetItemHeight(itemHeight);
  FList->SetItems(items);
  FList->SetItemIndex(selected);
  // The panel's face decides the room around the list, and fades the panel in on IsDropDown.
  FPanel->ApplyStyleLookup();
  FList->ApplyStyleLookup();
  if (TControl* face = FPanel->ResourceControl()) FPanel->Padding()->Assign(&face->PaddingValue());
  // The panel shows every row it was sized for: the list needs no scroll bars, and the panel
  // grows by the room the list's own frame takes around its rows.
  FList->SetShowScrollBars(false);
  for (const char* bar : {"vscrollbar", "hscrollbar"})
    if (auto* part = ObjectAs<TControl>(FList->FindStyleResource(bar))) part->SetVisible(false);
  FPanel->Realign();
  FList->Realign();
  if (auto* rows = ObjectAs<TControl>(FList->FindStyleResource("content"))) {
    const float frame = FList->Height() - rows->Height();
    if (frame > 0) {
      FPanel->SetHeight(FPanel->Height() + frame);
      FPanel->Realign();
      FList->Realign();
    }
  }
  FPanel->SetIsDropDown(true);
}

int TComboEditPopup::RowAtPoint(TPointF absolute) const {
  if (!FPanel->PointInObject(absolute)) return -1;
  for (int i = 0; i < FList->Count(); ++i)
    if (TListBoxItem* row = FList->ListItems(i); row && row->Visible() && row->PointInObject(absolute)) return i;
  return -1;
}

void TComboEditPopup::PopupKeyDown(uint16_t key, char32_t keyChar, Native::TShiftState shift) {
  (void)keyChar;
  // The combo edit may close the list, which frees this popup: nothing may follow.
  if (FCombo) FCombo->ListKeyDown(key, shift);
}

void TComboEditPopup::MouseMove(Native::TShiftState shift, TPointF local) {
  TControl::MouseMove(shift, local);
  // The row under the pointer shows as the list's selection.
  if (const int row = RowAtPoint(LocalToAbsolute(local)); row >= 0) FList->SetItemIndex(row);
}

void TComboEditPopup::MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TControl::MouseUp(button, shift, local);
  const TPointF absolute = LocalToAbsolute(local);
  const bool onPanel = FPanel->PointInObject(absolute);
  const int row = RowAtPoint(absolute);
  if (onPanel && row < 0) return; // the panel's rim: keep the list open
  TComboEdit* combo = FCombo;
  if (!combo) return;
  // Closing frees this popup: nothing may touch it afterwards.
  combo->CloseUp();
  if (row >= 0) combo->SetItemIndex(row);
}

} // namespace Fmx
