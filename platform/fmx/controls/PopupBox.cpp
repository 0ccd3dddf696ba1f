#include "platform/fmx/controls/PopupBox.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPopupBox,
  .Property("CanFocus", static_cast<bool (TPopupBox::*)() const>(&TControl::CanFocus),
            static_cast<void (TPopupBox::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("ItemIndex", &TPopupBox::ItemIndex, &TPopupBox::SetItemIndex, -1))

TPopupBox::TPopupBox(TComponent* owner) : TCustomButton(owner) {}

void TPopupBox::SetItems(std::vector<std::string> items) {
  FItems = std::move(items);
  SetItemIndex(FItemIndex);
}

void TPopupBox::SetItemIndex(int v) {
  // While loading the items may come after the index: keep it as stored.
  if (!IsLoading() && (v < 0 || v >= static_cast<int>(FItems.size()))) v = -1;
  FItemIndex = v;
  if (v >= 0 && v < static_cast<int>(FItems.size())) SetText(FItems[static_cast<std::size_t>(v)]);
}

} // namespace Fmx
