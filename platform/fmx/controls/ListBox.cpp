#include "platform/fmx/controls/ListBox.h"

#include "platform/fmx/Layout.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/ListBoxGroupHeader.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Filer.h"

#include <algorithm>
#include <utility>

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
  .Property("ShowSizeGrip", &TListBox::ShowSizeGrip, &TListBox::SetShowSizeGrip, false)
  .Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, 0.0f)
  .Property("GroupingKind", &TListBox::GroupingKind, &TListBox::SetGroupingKind, TListGroupingKind::Plain)
  .Property("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex, -1)
  .Object("DefaultItemStyles", &TListBox::DefaultItemStyles))

namespace {

const char* const RowBackgrounds[] = {"background_separatorbottom", "background_sharp", "background_roundtop",
                                      "background_roundbottom", "background_roundall"};

// A row that starts or ends a group in a grouped list: a header or nothing next to it.
bool IsGroupEdge(const TListBoxItem* neighbour) { return !neighbour || neighbour->Is<TListBoxGroupHeader>(); }

} // namespace

void TListBoxItemStyles::Set(std::string& field, const std::string& v) {
  if (field == v) return;
  field = v;
  if (OnChange) OnChange();
}

TListBox::TListBox(TComponent* owner)
    : TRowsControl(owner), FDefaultItemStyles(std::make_unique<TListBoxItemStyles>()) {
  FDefaultItemStyles->OnChange = [this] { RestyleRows(); };
}

TListBox::~TListBox() = default;

void TListBox::SetColumns(int v) {
  if (FColumns == v) return;
  FColumns = std::max(1, v);
  LayoutRows();
}

void TListBox::SetShowScrollBars(bool v) {
  if (FShowScrollBars == v) return;
  FShowScrollBars = v;
  LayoutRows();
}

void TListBox::SetShowSizeGrip(bool v) {
  if (FShowSizeGrip == v) return;
  FShowSizeGrip = v;
  LayoutRows();
}

void TListBox::SetGroupingKind(TListGroupingKind v) {
  if (FGroupingKind == v) return;
  FGroupingKind = v;
  RestyleRows();
}

// --- Rows -------------------------------------------------------------------------------------

std::vector<TListBoxItem*> TListBox::Rows() const {
  std::vector<TListBoxItem*> rows;
  for (int i = 0; i < Content()->ChildrenCount(); ++i)
    if (auto* row = ObjectAs<TListBoxItem>(Content()->Children(i))) rows.push_back(row);
  return rows;
}

int TListBox::Count() const { return static_cast<int>(Rows().size()); }

TListBoxItem* TListBox::ListItems(int index) const {
  const std::vector<TListBoxItem*> rows = Rows();
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)] : nullptr;
}

TListBoxItem* TListBox::AddItem(std::unique_ptr<TListBoxItem> item) {
  auto* row = static_cast<TListBoxItem*>(Content()->AddObject(std::move(item)));
  LayoutRows();
  return row;
}

void TListBox::Clear() {
  Content()->DeleteChildren();
  ResetScrollOffset();
  LayoutRows();
}

std::vector<std::string> TListBox::Items() const {
  std::vector<std::string> texts;
  for (TListBoxItem* row : Rows()) texts.push_back(row->Text());
  return texts;
}

void TListBox::SetItems(const std::vector<std::string>& texts) {
  Content()->DeleteChildren();
  ResetScrollOffset();
  for (const std::string& text : texts) {
    auto row = std::make_unique<TListBoxItem>();
    row->SetText(text);
    Content()->AddObject(std::move(row));
  }
  LayoutRows();
}

float TListBox::ContentHeight() const {
  float total = 0, line = 0;
  int column = 0;
  for (TListBoxItem* row : Rows()) {
    if (!row->Visible()) continue;
    line = std::max(line, RowHeight(*row));
    if (++column == FColumns) {
      total += line;
      line = 0;
      column = 0;
    }
  }
  return total + line;
}

// --- Layout -----------------------------------------------------------------------------------

bool TListBox::IsRow(const TComponent& child) const { return child.Is<TListBoxItem>(); }

void TListBox::PrepareLayout() { SetStylesData("sizegrip.Visible", TValue::Ordinal(FShowSizeGrip)); }

void TListBox::PlaceRows(const TRectF& area) {
  const float cellWidth = area.Width() / static_cast<float>(FColumns);
  float y = -ScrollOffset(), line = 0;
  int column = 0;
  for (TListBoxItem* row : Rows()) {
    if (!row->Visible()) continue;
    const float height = RowHeight(*row);
    row->SetBounds(cellWidth * static_cast<float>(column), y, cellWidth, height);
    line = std::max(line, height);
    if (++column == FColumns) {
      y += line;
      line = 0;
      column = 0;
    }
    UpdateItemBackground(*row);
  }
}

void TListBox::UpdateItemBackground(TListBoxItem& item) const {
  const char* chosen = RowBackgrounds[0];
  if (FGroupingKind == TListGroupingKind::Grouped) {
    const std::vector<TListBoxItem*> rows = Rows();
    const auto at = std::find(rows.begin(), rows.end(), &item);
    if (at != rows.end()) {
      const TListBoxItem* before = at == rows.begin() ? nullptr : *(at - 1);
      const TListBoxItem* after = at + 1 == rows.end() ? nullptr : *(at + 1);
      const bool first = IsGroupEdge(before), last = IsGroupEdge(after);
      chosen = first && last ? RowBackgrounds[4] : first ? RowBackgrounds[2] : last ? RowBackgrounds[3] : RowBackgrounds[1];
    }
  }
  for (const char* name : RowBackgrounds)
    item.SetStylesData(std::string(name) + ".Visible", TValue::Ordinal(name == chosen));
}

void TListBox::RestyleRows() {
  for (TListBoxItem* row : Rows()) row->NeedStyleLookup();
  LayoutRows();
}

// --- Selection and scrolling ------------------------------------------------------------------

int TListBox::ItemIndex() const {
  const std::vector<TListBoxItem*> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->IsSelected()) return static_cast<int>(i);
  return IsLoading() ? FPendingItemIndex : -1;
}

TListBoxItem* TListBox::Selected() const { return ListItems(ItemIndex()); }

TControl* TListBox::SelectedRow() const { return Selected(); }

void TListBox::SetItemIndex(int index) {
  if (IsLoading()) {
    FPendingItemIndex = index;
    return;
  }
  const std::vector<TListBoxItem*> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i]->SetSelectedFlag(static_cast<int>(i) == index && rows[i]->CanSelect());
  UpdateSelectionPart();
  Repaint();
}

void TListBox::SelectItem(TListBoxItem* item, bool selected) {
  if (selected)
    SetItemIndex(item->ListIndex());
  else if (item->IsSelected())
    SetItemIndex(-1);
}

void TListBox::ItemPressed(TListBoxItem* item) {
  TakeFocus();
  if (item->CanSelect()) SetItemIndex(item->ListIndex());
}

void TListBox::ScrollToItem(const TListBoxItem& item) { ScrollToRow(item); }

int TListBox::NextSelectable(int from, int step) const {
  const std::vector<TListBoxItem*> rows = Rows();
  for (int i = from + step; i >= 0 && i < static_cast<int>(rows.size()); i += step)
    if (rows[static_cast<std::size_t>(i)]->CanSelect() && rows[static_cast<std::size_t>(i)]->Visible()) return i;
  return -1;
}

void TListBox::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  int target = -1;
  const int count = Count();
  switch (key) {
  case Native::vkUp: target = NextSelectable(ItemIndex() < 0 ? count : ItemIndex(), -1); break;
  case Native::vkDown: target = NextSelectable(ItemIndex(), +1); break;
  case Native::vkHome: target = NextSelectable(-1, +1); break;
  case Native::vkEnd: target = NextSelectable(count, -1); break;
  default: TRowsControl::KeyDown(key, keyChar, shift); return;
  }
  if (target >= 0) {
    SetItemIndex(target);
    ScrollToItem(*ListItems(target));
  }
  key = Native::vkNone;
  keyChar = 0;
}

// --- Streaming --------------------------------------------------------------------------------

void TListBox::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  TRowsControl::GetChildren(proc, root);
  for (TListBoxItem* row : Rows())
    if (row->Stored()) proc(row);
}

void TListBox::Loaded() {
  TRowsControl::Loaded();
  if (FPendingItemIndex >= 0) SetItemIndex(std::exchange(FPendingItemIndex, -1));
  LayoutRows();
}

} // namespace Fmx
