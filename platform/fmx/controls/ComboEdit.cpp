#include "platform/fmx/controls/ComboEdit.h"

#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/ComboEditPopup.h"
#include "platform/fmx/controls/ListBox.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Strings.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TComboEdit,
  .Property("ItemHeight", &TComboEdit::ItemHeight, &TComboEdit::SetItemHeight, 0.0f)
  .Object("Items", &TComboEdit::Items)
  .Property("ItemIndex", &TComboEdit::ItemIndex, &TComboEdit::SetItemIndex, -1)
  .Property("DropDownCount", &TComboEdit::DropDownCount, &TComboEdit::SetDropDownCount, 8))

namespace {
// The row height of the list when the combo edit sets none: the list box's own.
constexpr float DefaultRowHeight = 19.0f;
} // namespace

TComboEdit::TComboEdit(TComponent* owner) : TCustomEdit(owner), FItems(std::make_unique<TStrings>()) {
  FItems->OnChange = [this] {
    if (!IsLoading() && FItemIndex >= Count()) SetItemIndex(-1);
  };
}

TComboEdit::~TComboEdit() {
  if (FPopup) {
    FPopup->DetachComboEdit();
    CloseUp();
  }
}

int TComboEdit::Count() const { return FItems->Count(); }

void TComboEdit::SetItemIndex(int v) {
  if (IsLoading()) {
    FItemIndex = v;
    return;
  }
  if (v < 0 || v >= Count()) v = -1;
  FItemIndex = v;
  if (v >= 0) {
    SetText(FItems->Strings(v));
    SelectAll();
  }
}

void TComboEdit::Loaded() {
  TCustomEdit::Loaded();
  // The stored index may have come before the items: apply it now that both are in.
  if (FItemIndex >= Count()) FItemIndex = -1;
  else if (FItemIndex >= 0) SetText(FItems->Strings(FItemIndex));
}

bool TComboEdit::PointOnArrow(TPointF local) const {
  if (auto* arrow = ObjectAs<TControl>(FindStyleResource("Arrow")))
    return arrow->PointInObject(LocalToAbsolute(local));
  return false;
}

void TComboEdit::DropDown() {
  if (FPopup || Count() == 0) return;
  IRoot* root = Root();
  if (!root) return;
  TFmxObject* top = root->GetObject();
  // The popup covers the root's area (from its origin to beyond its farthest control), so
  // that a click anywhere in the window reaches it.
  TRectF client(0, 0, 0, 0);
  for (int i = 0; i < top->ChildrenCount(); ++i)
    if (auto* c = ObjectAs<TControl>(top->Children(i))) client = TRectF::Union(client, c->GetAbsoluteRect());
  const float rowHeight = FItemHeight > 0 ? FItemHeight : DefaultRowHeight;
  const int rows = std::min(Count(), std::max(1, FDropDownCount));
  const TRectF field = GetAbsoluteRect();
  const float padding = 2;
  const TRectF panel(field.Left, field.Bottom + 1, field.Right, field.Bottom + 1 + rows * rowHeight + 2 * padding);
  client = TRectF::Union(client, panel);
  constexpr float Beyond = 4096;
  client = TRectF(0, 0, client.Right + Beyond, client.Bottom + Beyond);
  FOpenedWith = {Text(), FItemIndex, Model().Anchor(), Model().Caret()};
  auto popup = std::make_unique<TComboEditPopup>(this);
  FPopup = popup.get();
  top->AddObject(std::move(popup));
  std::vector<std::string> items = FItems->Items();
  FPopup->Open(client, panel, items, rowHeight, FItemIndex);
  SetIsDropDown(true);
}

void TComboEdit::CloseUp() {
  TComboEditPopup* popup = FPopup;
  if (!popup) return;
  FPopup = nullptr;
  popup->DetachComboEdit();
  if (TFmxObject* parent = popup->Parent()) parent->RemoveObject(popup); // frees it
  SetIsDropDown(false);
}

void TComboEdit::CancelDropDown() {
  if (!FPopup) return;
  CloseUp();
  SetItemIndex(FOpenedWith.ItemIndex); // -1 leaves the text alone: the next line puts it back
  SetText(FOpenedWith.Text);
  // The edit sets a selection only whole or as a caret: a part of the text that was selected
  // comes back as the caret at its end.
  if (FOpenedWith.Anchor != FOpenedWith.Caret &&
      std::min(FOpenedWith.Anchor, FOpenedWith.Caret) == 0 &&
      std::max(FOpenedWith.Anchor, FOpenedWith.Caret) == Text().size())
    SelectAll();
  else
    SetCaretPosition(static_cast<int>(FOpenedWith.Caret));
}

void TComboEdit::PopupGone(TComboEditPopup* popup) {
  if (FPopup != popup) return;
  FPopup = nullptr;
  SetIsDropDown(false);
}

void TComboEdit::StepItem(int delta) {
  if (Count() == 0) return;
  SetItemIndex(std::clamp(FItemIndex + delta, 0, Count() - 1));
  if (FPopup) FPopup->List()->SetItemIndex(FItemIndex);
}

void TComboEdit::ListKeyDown(uint16_t key, Native::TShiftState shift) {
  (void)shift;
  switch (key) {
  case Native::vkDown:
    StepItem(1);
    break;
  case Native::vkUp:
    StepItem(-1);
    break;
  case Native::vkReturn:
  case Native::vkTab:
    CloseUp();
    break;
  case Native::vkEscape:
    CancelDropDown();
    break;
  default:
    break;
  }
}

void TComboEdit::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  const bool alt = (shift & Native::ssAlt) != 0;
  if (key == Native::vkDown && alt)
    DropDown();
  else if (key == Native::vkDown)
    StepItem(1);
  else if (key == Native::vkUp)
    StepItem(-1);
  else {
    TCustomEdit::KeyDown(key, keyChar, shift);
    return;
  }
  key = Native::vkNone;
  keyChar = 0;
}

void TComboEdit::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  if (button == Native::TMouseButton::Left && PointOnArrow(local)) {
    TStyledControl::MouseDown(button, shift, local);
    if (DroppedDown())
      CloseUp();
    else
      DropDown();
    return;
  }
  TCustomEdit::MouseDown(button, shift, local);
}

} // namespace Fmx
