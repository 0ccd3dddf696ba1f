#include "platform/fmx/controls/PopupBox.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TPopupBox,
  .Property("CanFocus", static_cast<bool (TPopupBox::*)() const>(&TControl::CanFocus),
            static_cast<void (TPopupBox::*)(bool)>(&TControl::SetCanFocus), true)
  .Object("Items", &TPopupBox::Items)
  .Property("ItemIndex", &TPopupBox::ItemIndex, &TPopupBox::SetItemIndex, -1))

TPopupBox::TPopupBox(TComponent* owner) : TCustomButton(owner) {
  FItems->OnChange = [this] { SetItemIndex(FItemIndex); };
}

void TPopupBox::Loaded() {
  TCustomButton::Loaded();
  SetItemIndex(FItemIndex);
}

void TPopupBox::SetItemIndex(int v) {
  // While loading the items may come after the index: keep it as stored.
  const int count = FItems->Count();
  if (!IsLoading() && (v < 0 || v >= count)) v = -1;
  FItemIndex = v;
  if (v >= 0 && v < count) SetText(FItems->Strings(v));
}

} // namespace Fmx
