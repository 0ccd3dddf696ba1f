/*
 * Implements list-box rows. Each row owns a data object holding detail text and an accessory, and
 * that object's change callback pushes the values into the current style copy. The row finds its
 * list by walking up its ancestors and hands selection, background choice and presses to that
 * list. ApplyStyle refreshes the data parts every time because a new style copy starts without
 * them.
 */
#include "platform/fmx/controls/ListBoxItem.h"

#include "platform/fmx/StylePartHooks.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TListBoxItemData,
  .Property("Detail", &TListBoxItemData::Detail, &TListBoxItemData::SetDetail, std::string())
  .Property("Accessory", &TListBoxItemData::Accessory, &TListBoxItemData::SetAccessory,
            TListBoxAccessory::aNone))

FMX_IMPLEMENT_CLASS(TListBoxItem,
  .Object("ItemData", &TListBoxItem::ItemData)
  .Property("Selectable", &TListBoxItem::Selectable, &TListBoxItem::SetSelectable, true)
  .Property("IsSelected", static_cast<bool (TListBoxItem::*)() const>(&TControl::IsSelected),
            &TListBoxItem::SetIsSelected, false))

void TListBoxItemData::SetDetail(const std::string& v) {
  // Equal values return early, so OnChange fires only on a real change and setting the same detail
  // causes no repaint.
  if (FDetail == v) return;
  FDetail = v;
  if (OnChange) OnChange();
}

void TListBoxItemData::SetAccessory(TListBoxAccessory v) {
  if (FAccessory == v) return;
  FAccessory = v;
  if (OnChange) OnChange();
}

TListBoxItem::TListBoxItem(TComponent* owner)
    : TTextControl(owner), FItemData(std::make_unique<TListBoxItemData>()) {
  // The callback captures this, and the data object it lives in is owned by the row through
  // FItemData, so both go away together.
  FItemData->OnChange = [this] { UpdateItemData(); };
  SetHeight(19);
}

TListBoxItem::~TListBoxItem() = default;

TListBox* TListBoxItem::ListBox() const {
  // Walks every ancestor rather than only the parent and returns the nearest TListBox. A detached
  // row gets null.
  for (TFmxObject* p = Parent(); p; p = p->Parent())
    if (auto* list = ObjectAs<TListBox>(p)) return list;
  return nullptr;
}

int TListBoxItem::ListIndex() const {
  TListBox* list = ListBox();
  if (!list) return -1;
  // Linear pointer comparison over the list's rows. It also gives -1 when the row sits under a
  // list but is not one of its ListItems.
  for (int i = 0; i < list->Count(); ++i)
    if (list->ListItems(i) == this) return i;
  return -1;
}

void TListBoxItem::SetIsSelected(bool v) {
  // Only selecting is refused for an unselectable row. Deselecting always goes through, so a
  // header's flag can still be cleared.
  if (v && !CanSelect()) return;
  // While loading, or without a list, only the flag is set and the list is not asked. A stored
  // IsSelected read before the row joins its list ends up here.
  if (TListBox* list = ListBox(); list && !IsLoading())
    list->SelectItem(this, v);
  else
    SetSelectedFlag(v);
}

std::string TListBoxItem::GetDefaultStyleLookupName() const {
  if (TListBox* list = ListBox(); list && !list->DefaultItemStyles()->ItemStyle().empty())
    return list->DefaultItemStyles()->ItemStyle();
  return TTextControl::GetDefaultStyleLookupName();
}

void TListBoxItem::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TTextControl::MouseDown(button, shift, local);
  if (button != Native::TMouseButton::Left) return;
  if (TListBox* list = ListBox()) list->ItemPressed(this);
}

void TListBoxItem::ApplyStyle() {
  TTextControl::ApplyStyle();
  UpdateItemData();
  if (TListBox* list = ListBox()) list->UpdateItemBackground(*this);
  // A new copy starts unselected: a selected row tells it.
  if (IsSelected()) StartTriggerAnimation(this, "IsSelected");
}

void TListBoxItem::UpdateItemData() {
  // Without a style copy there are no parts to fill, so this returns. ApplyStyle calls it again
  // once a copy exists.
  if (!ResourceLink()) return;
  if (ITextPart* detail = AsTextPart(FindStyleResource("detail"))) detail->SetPartText(FItemData->Detail());
  const TListBoxAccessory accessory = FItemData->Accessory();
  const auto show = [this](const char* path, bool visible) { SetStylesData(path, TValue::Ordinal(visible)); };
  // At most one accessory part is visible: aDetail shows accessorydetail and hides the other two,
  // and aNone hides all three.
  show("accessorymore.Visible", accessory == TListBoxAccessory::aMore);
  show("accessorydetail.Visible", accessory == TListBoxAccessory::aDetail);
  show("accessorycheckmark.Visible", accessory == TListBoxAccessory::aCheckmark);
  Repaint();
}

} // namespace Fmx
