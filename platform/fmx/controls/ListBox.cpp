#include "platform/fmx/controls/ListBox.h"

#include "platform/fmx/controls/Label.h"
#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TListBoxItemStyles,
  .Property("ItemStyle", &TListBoxItemStyles::ItemStyle, &TListBoxItemStyles::SetItemStyle, std::string())
  .Property("GroupHeaderStyle", &TListBoxItemStyles::GroupHeaderStyle,
            &TListBoxItemStyles::SetGroupHeaderStyle, std::string())
  .Property("GroupFooterStyle", &TListBoxItemStyles::GroupFooterStyle,
            &TListBoxItemStyles::SetGroupFooterStyle, std::string()))

FMX_IMPLEMENT_CLASS(TListBox,
  .Property("CanFocus", static_cast<bool (TListBox::*)() const>(&TControl::CanFocus),
            static_cast<void (TListBox::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("Columns", &TListBox::Columns, &TListBox::SetColumns, 1)
  .Property("AlternatingRowBackground", &TListBox::AlternatingRowBackground,
            &TListBox::SetAlternatingRowBackground, false)
  .Property("ShowScrollBars", &TListBox::ShowScrollBars, &TListBox::SetShowScrollBars, true)
  .Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, 19.0f)
  .Object("DefaultItemStyles", &TListBox::DefaultItemStyles))

// A row of the list: a label that the style copy holds.
static bool IsRow(const TFmxObject* object) {
  return object->Is<TLabel>() && !object->Stored();
}

TListBox::TListBox(TComponent* owner)
    : TStyledControl(owner), FDefaultItemStyles(std::make_unique<TListBoxItemStyles>()) {
  SetCanFocus(true);
}

TListBox::~TListBox() = default;

void TListBox::SetItemHeight(float v) {
  if (FItemHeight == v) return;
  FItemHeight = v;
  BuildRows();
}

void TListBox::SetItems(std::vector<std::string> items) {
  FItems = std::move(items);
  BuildRows();
}

TFmxObject* TListBox::RowParent() const {
  if (TFmxObject* content = FindStyleResource("content")) return content;
  return ResourceLink();
}

int TListBox::RowCount() const {
  TFmxObject* parent = RowParent();
  int n = 0;
  for (int i = 0; parent && i < parent->ChildrenCount(); ++i)
    n += IsRow(parent->Children(i));
  return n;
}

void TListBox::BuildRows() {
  TFmxObject* parent = RowParent();
  if (!parent) return;
  for (int i = parent->ChildrenCount() - 1; i >= 0; --i)
    if (IsRow(parent->Children(i))) parent->RemoveObject(parent->Children(i)).reset();
  const std::string& style = FDefaultItemStyles->ItemStyle();
  for (const std::string& item : FItems) {
    auto row = std::make_unique<TLabel>();
    row->SetStored(false);
    row->SetLocked(true);
    row->SetAlign(TAlignLayout::Top);
    row->SetHeight(FItemHeight);
    row->SetStyleLookup(style.empty() ? "listboxitemlabel" : style);
    row->SetText(item);
    parent->AddObject(std::move(row));
  }
  if (auto* control = ObjectAs<TControl>(parent)) control->Realign();
  Repaint();
}

void TListBox::ApplyStyle() {
  TStyledControl::ApplyStyle();
  BuildRows();
}

} // namespace Fmx
