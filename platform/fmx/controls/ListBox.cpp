/*
 * Rows are TListBoxItem children of a private TLayout holder, and every change that can move them,
 * whether rows, size, columns, item height, scroll offset or style, ends in LayoutItems. That pass
 * shows or hides the scroll bar, sets the holder over the style's content part, clamps the offset,
 * places each row and sets its background, then moves the selection part. The selection is kept
 * only in the rows' own selected flags; while loading it waits in FPendingItemIndex until Loaded.
 * Streaming puts row children into the holder and hands them back out through GetChildren.
 */
#include "platform/fmx/controls/ListBox.h"

#include "platform/fmx/Layout.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/ListBoxGroupHeader.h"
#include "platform/fmx/controls/ListBoxItem.h"
#include "platform/fmx/controls/ScrollBar.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Filer.h"

#include <algorithm>
#include <utility>

namespace Fmx {

// Each style name is published with an empty default.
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

// LayoutItems and UpdateItemBackground pick entries by position: 0 plain, 1 sharp, 2 round top, 3
// round bottom, 4 round all.
const char* const RowBackgrounds[] = {"background_separatorbottom", "background_sharp", "background_roundtop",
                                      "background_roundbottom", "background_roundall"};

// A row that starts or ends a group in a grouped list: a header or nothing next to it.
bool IsGroupEdge(const TListBoxItem* neighbour) { return !neighbour || neighbour->Is<TListBoxGroupHeader>(); }

} // namespace

void TListBoxItemStyles::Set(std::string& field, const std::string& v) {
  // Setting the same name again raises no OnChange and so does not restyle the rows.
  if (field == v) return;
  field = v;
  if (OnChange) OnChange();
}

TListBox::TListBox(TComponent* owner)
    : TStyledControl(owner), FDefaultItemStyles(std::make_unique<TListBoxItemStyles>()) {
  SetCanFocus(true);
  // The styles object is owned by the list, so the captured this outlives every call of this
  // handler.
  FDefaultItemStyles->OnChange = [this] { RestyleRows(); };
  auto content = std::make_unique<TLayout>();
  // The holder is left out of streaming; its rows are written through GetChildren instead.
  // Clipping hides rows scrolled beyond the content area.
  content->SetStored(false);
  content->SetClipChildren(true);
  FContent = static_cast<TLayout*>(AddObject(std::move(content)));
}

TListBox::~TListBox() = default;

void TListBox::SetColumns(int v) {
  if (FColumns == v) return;
  // Values of 0 or below become 1, so LayoutItems never divides the width by less than 1.
  FColumns = std::max(1, v);
  LayoutItems();
}

void TListBox::SetShowScrollBars(bool v) {
  if (FShowScrollBars == v) return;
  FShowScrollBars = v;
  LayoutItems();
}

void TListBox::SetShowSizeGrip(bool v) {
  if (FShowSizeGrip == v) return;
  FShowSizeGrip = v;
  LayoutItems();
}

void TListBox::SetItemHeight(float v) {
  if (FItemHeight == v) return;
  FItemHeight = v;
  LayoutItems();
}

void TListBox::SetGroupingKind(TListGroupingKind v) {
  if (FGroupingKind == v) return;
  FGroupingKind = v;
  // Grouping changes which background each row shows, so the rows look their style up again rather
  // than only moving.
  RestyleRows();
}

// --- Rows -------------------------------------------------------------------------------------

std::vector<TListBoxItem*> TListBox::Rows() const {
  std::vector<TListBoxItem*> rows;
  // Rebuilt from the holder on each call; holder children that are not TListBoxItem are skipped.
  for (int i = 0; i < FContent->ChildrenCount(); ++i)
    if (auto* row = ObjectAs<TListBoxItem>(FContent->Children(i))) rows.push_back(row);
  return rows;
}

int TListBox::Count() const { return static_cast<int>(Rows().size()); }

TListBoxItem* TListBox::ListItems(int index) const {
  const std::vector<TListBoxItem*> rows = Rows();
  // Any index out of range, -1 included, gives nullptr.
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)] : nullptr;
}

TListBoxItem* TListBox::AddItem(std::unique_ptr<TListBoxItem> item) {
  auto* row = static_cast<TListBoxItem*>(FContent->AddObject(std::move(item)));
  LayoutItems();
  return row;
}

void TListBox::Clear() {
  FContent->DeleteChildren();
  // The rows are gone, so scrolling starts over from the top.
  FScrollOffset = 0;
  LayoutItems();
}

std::vector<std::string> TListBox::Items() const {
  std::vector<std::string> texts;
  for (TListBoxItem* row : Rows()) texts.push_back(row->Text());
  return texts;
}

void TListBox::SetItems(const std::vector<std::string>& texts) {
  // Every row, group headers included, is freed before the plain rows are made.
  FContent->DeleteChildren();
  FScrollOffset = 0;
  for (const std::string& text : texts) {
    auto row = std::make_unique<TListBoxItem>();
    row->SetText(text);
    FContent->AddObject(std::move(row));
  }
  LayoutItems();
}

// An ItemHeight above 0 overrides each row's own height.
float TListBox::RowHeight(const TListBoxItem& item) const { return FItemHeight > 0 ? FItemHeight : item.Height(); }

// Visible rows are grouped FColumns to a line, each line as tall as its tallest row. With 2
// columns and heights 20, 30, 10 the lines are 30 and 10, giving 40; a partly filled last line
// still counts.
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

void TListBox::LayoutItems() {
  // Returns while a pass is already running, while loading, or while no style is linked; Loaded
  // and ApplyStyle run the pass once those end.
  if (FLayingOut || IsLoading() || !ResourceLink()) return;
  FLayingOut = true;
  auto* contentPart = ObjectAs<TControl>(FindStyleResource("content"));
  auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar"));
  // The rows always take the content's width, so the horizontal bar stays hidden.
  if (auto* hbar = ObjectAs<TControl>(FindStyleResource("hscrollbar"))) hbar->SetVisible(false);
  SetStylesData("sizegrip.Visible", TValue::Ordinal(FShowSizeGrip));

  // The content's rectangle in the list's coordinates, the scroll bars placed first.
  const auto contentArea = [&] {
    // Realign first so the style parts reflect whether the vertical bar is shown.
    Realign();
    if (!contentPart) return LocalRect();
    // Goes through absolute coordinates because the content part may sit deep inside the style.
    const TPointF topLeft = AbsoluteToLocal(contentPart->LocalToAbsolute({0, 0}));
    return TRectF(topLeft, contentPart->Width(), contentPart->Height());
  };
  const float total = ContentHeight();
  // Measure without the bar first; show it only when the rows overflow, then measure again since
  // the bar takes room.
  if (vbar) vbar->SetVisible(false);
  TRectF area = contentArea();
  if (vbar && FShowScrollBars && total > area.Height()) {
    vbar->SetVisible(true);
    area = contentArea();
  }
  FContent->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  FViewport = {area.Width(), area.Height()};
  // With 300 of rows in a 100 tall area the offset is kept within 0 to 200; when the rows fit, it
  // is forced to 0.
  FScrollOffset = std::clamp(FScrollOffset, 0.0f, std::max(0.0f, total - area.Height()));

  const float cellWidth = area.Width() / static_cast<float>(FColumns);
  // Rows start above the holder's top by the offset, which scrolls them.
  float y = -FScrollOffset, line = 0;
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
    // Backgrounds are refreshed on every pass, since a row's neighbours can change between passes.
    UpdateItemBackground(*row);
  }
  // The bar's range is the full rows' height, its page the visible height, its value the clamped
  // offset.
  if (vbar && vbar->Visible()) {
    vbar->SetMax(total);
    vbar->SetViewportSize(area.Height());
    vbar->SetValue(FScrollOffset);
  }
  // Runs after the rows are placed, so the selection part follows the selected row's new position.
  UpdateSelectionPart();
  FLayingOut = false;
  Repaint();
}

void TListBox::UpdateItemBackground(TListBoxItem& item) const {
  const char* chosen = RowBackgrounds[0];
  if (FGroupingKind == TListGroupingKind::Grouped) {
    const std::vector<TListBoxItem*> rows = Rows();
    const auto at = std::find(rows.begin(), rows.end(), &item);
    if (at != rows.end()) {
      const TListBoxItem* before = at == rows.begin() ? nullptr : *(at - 1);
      const TListBoxItem* after = at + 1 == rows.end() ? nullptr : *(at + 1);
      // Between two headers, rows A and B give A round top and B round bottom; a single row there
      // gets round all.
      const bool first = IsGroupEdge(before), last = IsGroupEdge(after);
      chosen = first && last ? RowBackgrounds[4] : first ? RowBackgrounds[2] : last ? RowBackgrounds[3] : RowBackgrounds[1];
    }
  }
  // Pointer comparison works because chosen is always taken from this same array.
  for (const char* name : RowBackgrounds)
    item.SetStylesData(std::string(name) + ".Visible", TValue::Ordinal(name == chosen));
}

void TListBox::UpdateSelectionPart() {
  auto* selection = ObjectAs<TControl>(FindStyleResource("selection"));
  // A list without rows of its own leaves the part to whoever fills it (the calendar's days).
  if (!selection || Count() == 0) return;
  TListBoxItem* row = Selected();
  selection->SetVisible(row != nullptr);
  if (!row) return;
  selection->SetBounds(row->Position()->X(), row->Position()->Y(), row->Width(), row->Height());
  selection->SetOpacity(IsFocused() ? 1.0f : 0.7f);
}

void TListBox::RestyleRows() {
  // Each row drops its style so it looks it up again, then the pass lays the rows out anew.
  for (TListBoxItem* row : Rows()) row->NeedStyleLookup();
  LayoutItems();
}

void TListBox::ApplyStyle() {
  TStyledControl::ApplyStyle();
  // Hidden until a layout pass places it behind a selected row.
  if (auto* selection = ObjectAs<TControl>(FindStyleResource("selection"))) selection->SetVisible(false);
  if (auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar")))
    vbar->OnChange = [this, vbar](TObject*) { SetScrollOffset(vbar->Value()); };
  LayoutItems();
}

void TListBox::FreeStyle() {
  // Cleared before the style goes, so the bar is left with no handler that captured this list.
  if (auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar"))) vbar->OnChange = nullptr;
  TStyledControl::FreeStyle();
}

void TListBox::Resize() {
  TStyledControl::Resize();
  // A new size changes the content area, the bar's need and the cell width.
  LayoutItems();
}

void TListBox::DoEnter() {
  TStyledControl::DoEnter();
  // Focus changes the selection part's opacity.
  UpdateSelectionPart();
}

void TListBox::DoExit() {
  TStyledControl::DoExit();
  UpdateSelectionPart();
}

// --- Selection and scrolling ------------------------------------------------------------------

int TListBox::ItemIndex() const {
  const std::vector<TListBoxItem*> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->IsSelected()) return static_cast<int>(i);
  // While loading, the rows may not be read yet, so the index waiting to be applied is reported.
  return IsLoading() ? FPendingItemIndex : -1;
}

TListBoxItem* TListBox::Selected() const { return ListItems(ItemIndex()); }

void TListBox::SetItemIndex(int index) {
  if (IsLoading()) {
    // Held until Loaded, when the rows exist.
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
  // Deselecting clears the selection only when this row holds it, leaving another row's selection
  // alone.
  if (selected)
    SetItemIndex(item->ListIndex());
  else if (item->IsSelected())
    SetItemIndex(-1);
}

void TListBox::ItemPressed(TListBoxItem* item) {
  // The list takes the focus before selecting, and only when it can focus and has a root.
  if (CanFocus())
    if (IRoot* root = Root()) root->SetFocused(this);
  if (item->CanSelect()) SetItemIndex(item->ListIndex());
}

void TListBox::MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) {
  TStyledControl::MouseWheel(shift, wheelDelta, handled);
  // Nothing happens if a base handler already took the wheel or the delta is 0.
  if (handled || wheelDelta == 0) return;
  const float before = FScrollOffset;
  // LayoutItems clamps the new offset, so at either end the offset stays as it was and handled
  // ends false.
  SetScrollOffset(FScrollOffset + WheelScrollDistance(wheelDelta, FItemHeight > 0 ? FItemHeight : WheelLineHeight));
  handled = FScrollOffset != before;
}

void TListBox::SetScrollOffset(float v) {
  if (FScrollOffset == v) return;
  FScrollOffset = v;
  LayoutItems();
}

void TListBox::ScrollToItem(const TListBoxItem& item) {
  // Row Y is already shifted up by the offset, so adding it back gives the row's place in the
  // unscrolled rows. With offset 50, Y 10, height 20 and viewport 100, the row spans 60 to 80,
  // inside 50 to 150, and nothing scrolls.
  const float top = item.Position()->Y() + FScrollOffset;
  const float bottom = top + item.Height();
  if (top < FScrollOffset)
    SetScrollOffset(top);
  else if (bottom > FScrollOffset + FViewport.Height)
    SetScrollOffset(bottom - FViewport.Height);
}

int TListBox::NextSelectable(int from, int step) const {
  const std::vector<TListBoxItem*> rows = Rows();
  // The search starts one step past From: From -1 going +1 starts at 0, From Count going -1 starts
  // at the last row. It skips hidden and unselectable rows and returns -1 when none is left.
  for (int i = from + step; i >= 0 && i < static_cast<int>(rows.size()); i += step)
    if (rows[static_cast<std::size_t>(i)]->CanSelect() && rows[static_cast<std::size_t>(i)]->Visible()) return i;
  return -1;
}

void TListBox::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  int target = -1;
  const int count = Count();
  switch (key) {
  // With no selection, Up starts from past the end and so lands on the last selectable row.
  case Native::vkUp: target = NextSelectable(ItemIndex() < 0 ? count : ItemIndex(), -1); break;
  case Native::vkDown: target = NextSelectable(ItemIndex(), +1); break;
  case Native::vkHome: target = NextSelectable(-1, +1); break;
  case Native::vkEnd: target = NextSelectable(count, -1); break;
  default: TStyledControl::KeyDown(key, keyChar, shift); return;
  }
  if (target >= 0) {
    SetItemIndex(target);
    // NextSelectable only returns real row indexes, so ListItems gives a row here.
    ScrollToItem(*ListItems(target));
  }
  // The handled navigation keys are consumed even when no row could be chosen.
  key = Native::vkNone;
  keyChar = 0;
}

// --- Streaming --------------------------------------------------------------------------------

void TListBox::InsertStreamedChild(std::unique_ptr<TComponent> child, int position) {
  if (child->Is<TListBoxItem>()) {
    // Rows go into the holder in stream order and the position is ignored; the cast treats every
    // streamed row as a TFmxObject.
    FContent->AddObject(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(child.release())));
    return;
  }
  TStyledControl::InsertStreamedChild(std::move(child), position);
}

void TListBox::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  TStyledControl::GetChildren(proc, root);
  // Rows are reported after the base children, and only those marked Stored.
  for (TListBoxItem* row : Rows())
    if (row->Stored()) proc(row);
}

void TListBox::DefineProperties(TFiler& filer) {
  TStyledControl::DefineProperties(filer);
  // Viewport is written only when one of its sides is not 0; reading sets it directly without a
  // layout.
  const bool hasData = FViewport.Width != 0 || FViewport.Height != 0;
  filer.DefineProperty(
      "Viewport.Width", [this](TValueReader& r) { FViewport.Width = static_cast<float>(r.ReadFloat()); },
      [this](TValueWriter& w) { w.WriteFloat(FViewport.Width); }, hasData);
  filer.DefineProperty(
      "Viewport.Height", [this](TValueReader& r) { FViewport.Height = static_cast<float>(r.ReadFloat()); },
      [this](TValueWriter& w) { w.WriteFloat(FViewport.Height); }, hasData);
}

void TListBox::Loaded() {
  TStyledControl::Loaded();
  // The pending index is reset to -1 as it is applied, so ItemIndex no longer reports it; -1 means
  // nothing waited.
  if (FPendingItemIndex >= 0) SetItemIndex(std::exchange(FPendingItemIndex, -1));
  // The first full layout pass, since LayoutItems returned while loading.
  LayoutItems();
}

} // namespace Fmx
