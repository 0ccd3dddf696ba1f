#include "platform/fmx/controls/TreeView.h"

#include "platform/fmx/Layout.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/ScrollBar.h"
#include "platform/fmx/controls/TreeViewItem.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Filer.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TTreeView,
  .Property("CanFocus", static_cast<bool (TTreeView::*)() const>(&TControl::CanFocus),
            static_cast<void (TTreeView::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("ItemHeight", &TTreeView::ItemHeight, &TTreeView::SetItemHeight, 0.0f)
  .Property("ShowCheckboxes", &TTreeView::ShowCheckboxes, &TTreeView::SetShowCheckboxes, false))

namespace {

void CollectVisible(const TFmxObject& parent, std::vector<TTreeViewItem*>& out) {
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(parent.Children(i))) {
      out.push_back(item);
      if (item->IsExpanded()) CollectVisible(*item, out);
    }
}

// Hides the rows below every collapsed row and shows the others.
void ShowRows(const TFmxObject& parent, bool shown) {
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(parent.Children(i))) {
      item->SetVisible(shown);
      ShowRows(*item, shown && item->IsExpanded());
    }
}

void CollectAll(const TFmxObject& parent, std::vector<TTreeViewItem*>& out) {
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(parent.Children(i))) {
      out.push_back(item);
      CollectAll(*item, out);
    }
}

} // namespace

TTreeView::TTreeView(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
  auto content = std::make_unique<TLayout>();
  content->SetStored(false);
  content->SetClipChildren(true);
  FContent = static_cast<TLayout*>(AddObject(std::move(content)));
}

TTreeView::~TTreeView() = default;

void TTreeView::SetItemHeight(float v) {
  if (FItemHeight == v) return;
  FItemHeight = v;
  LayoutItems();
}

void TTreeView::SetShowCheckboxes(bool v) {
  if (FShowCheckboxes == v) return;
  FShowCheckboxes = v;
  std::vector<TTreeViewItem*> all;
  CollectAll(*FContent, all);
  for (TTreeViewItem* item : all) item->UpdateParts();
}

// --- Rows -------------------------------------------------------------------------------------

int TTreeView::Count() const {
  int n = 0;
  for (int i = 0; i < FContent->ChildrenCount(); ++i) n += FContent->Children(i)->Is<TTreeViewItem>();
  return n;
}

TTreeViewItem* TTreeView::Items(int index) const {
  for (int i = 0; i < FContent->ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(FContent->Children(i)); item && index-- == 0) return item;
  return nullptr;
}

TTreeViewItem* TTreeView::AddItem(std::unique_ptr<TTreeViewItem> item) {
  auto* added = static_cast<TTreeViewItem*>(FContent->AddObject(std::move(item)));
  LayoutItems();
  return added;
}

std::vector<TTreeViewItem*> TTreeView::VisibleRows() const {
  std::vector<TTreeViewItem*> rows;
  CollectVisible(*FContent, rows);
  return rows;
}

float TTreeView::RowHeight(const TTreeViewItem& item) const { return FItemHeight > 0 ? FItemHeight : item.Height(); }

float TTreeView::ContentHeight() const {
  float total = 0;
  for (TTreeViewItem* row : VisibleRows()) total += RowHeight(*row);
  return total;
}

// --- Layout -----------------------------------------------------------------------------------

void TTreeView::LayoutItems() {
  if (FLayingOut || IsLoading() || !ResourceLink()) return;
  FLayingOut = true;
  auto* contentPart = ObjectAs<TControl>(FindStyleResource("content"));
  auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar"));
  if (auto* hbar = ObjectAs<TControl>(FindStyleResource("hscrollbar"))) hbar->SetVisible(false);

  const auto contentArea = [&] {
    Realign();
    if (!contentPart) return LocalRect();
    const TPointF topLeft = AbsoluteToLocal(contentPart->LocalToAbsolute({0, 0}));
    return TRectF(topLeft, contentPart->Width(), contentPart->Height());
  };
  ShowRows(*FContent, true);
  const float total = ContentHeight();
  if (vbar) vbar->SetVisible(false);
  TRectF area = contentArea();
  if (vbar && total > area.Height()) {
    vbar->SetVisible(true);
    area = contentArea();
  }
  FContent->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  FViewport = {area.Width(), area.Height()};
  FScrollOffset = std::clamp(FScrollOffset, 0.0f, std::max(0.0f, total - area.Height()));

  // Each row at its line; a child row in its parent's coordinates, one indent further in.
  float y = -FScrollOffset;
  for (TTreeViewItem* row : VisibleRows()) {
    const float height = RowHeight(*row);
    if (TTreeViewItem* parent = row->ParentItem()) {
      const float parentY = FContent->AbsoluteToLocal(parent->LocalToAbsolute({0, 0})).Y;
      row->SetBounds(Indent, y - parentY, parent->Width() - Indent, height);
    } else {
      row->SetBounds(0, y, area.Width(), height);
    }
    y += height;
  }
  if (vbar && vbar->Visible()) {
    vbar->SetMax(total);
    vbar->SetViewportSize(area.Height());
    vbar->SetValue(FScrollOffset);
  }
  UpdateSelectionPart();
  FLayingOut = false;
  Repaint();
}

void TTreeView::UpdateSelectionPart() {
  auto* selection = ObjectAs<TControl>(FindStyleResource("selection"));
  if (!selection) return;
  TTreeViewItem* row = Selected();
  const bool shown = row && row->AbsoluteVisible();
  selection->SetVisible(shown);
  if (!shown) return;
  const TPointF at = FContent->AbsoluteToLocal(row->LocalToAbsolute({0, 0}));
  selection->SetBounds(at.X, at.Y, row->Width(), row->Height());
  selection->SetOpacity(IsFocused() ? 1.0f : 0.7f);
}

void TTreeView::ApplyStyle() {
  TStyledControl::ApplyStyle();
  if (auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar")))
    vbar->OnChange = [this, vbar](TObject*) { SetScrollOffset(vbar->Value()); };
  LayoutItems();
}

void TTreeView::FreeStyle() {
  if (auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar"))) vbar->OnChange = nullptr;
  TStyledControl::FreeStyle();
}

void TTreeView::Resize() {
  TStyledControl::Resize();
  LayoutItems();
}

void TTreeView::DoEnter() {
  TStyledControl::DoEnter();
  UpdateSelectionPart();
}

void TTreeView::DoExit() {
  TStyledControl::DoExit();
  UpdateSelectionPart();
}

// --- Selection and scrolling ------------------------------------------------------------------

TTreeViewItem* TTreeView::Selected() const {
  std::vector<TTreeViewItem*> all;
  CollectAll(*FContent, all);
  for (TTreeViewItem* item : all)
    if (item->IsSelected()) return item;
  return nullptr;
}

void TTreeView::SetSelected(TTreeViewItem* item) {
  std::vector<TTreeViewItem*> all;
  CollectAll(*FContent, all);
  for (TTreeViewItem* each : all) each->SetSelectedFlag(each == item);
  UpdateSelectionPart();
  Repaint();
}

void TTreeView::ItemPressed(TTreeViewItem* item) {
  if (CanFocus())
    if (IRoot* root = Root()) root->SetFocused(this);
  SetSelected(item);
}

void TTreeView::MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) {
  TStyledControl::MouseWheel(shift, wheelDelta, handled);
  if (handled || wheelDelta == 0) return;
  const float before = FScrollOffset;
  SetScrollOffset(FScrollOffset + WheelScrollDistance(wheelDelta, FItemHeight > 0 ? FItemHeight : WheelLineHeight));
  handled = FScrollOffset != before;
}

void TTreeView::SetScrollOffset(float v) {
  if (FScrollOffset == v) return;
  FScrollOffset = v;
  LayoutItems();
}

void TTreeView::ScrollToItem(const TTreeViewItem& item) {
  const float top = FContent->AbsoluteToLocal(item.LocalToAbsolute({0, 0})).Y + FScrollOffset;
  const float bottom = top + item.Height();
  if (top < FScrollOffset)
    SetScrollOffset(top);
  else if (bottom > FScrollOffset + FViewport.Height)
    SetScrollOffset(bottom - FViewport.Height);
}

void TTreeView::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  const std::vector<TTreeViewItem*> rows = VisibleRows();
  TTreeViewItem* selected = Selected();
  const auto at = std::find(rows.begin(), rows.end(), selected);
  const long index = at == rows.end() ? -1 : at - rows.begin();
  const long count = static_cast<long>(rows.size());
  switch (key) {
  case Native::vkUp:
    if (count > 0) SetSelected(rows[static_cast<std::size_t>(index < 0 ? count - 1 : std::max(0L, index - 1))]);
    break;
  case Native::vkDown:
    if (count > 0) SetSelected(rows[static_cast<std::size_t>(std::min(count - 1, index + 1))]);
    break;
  case Native::vkRight:
    if (selected) selected->SetIsExpanded(true);
    break;
  case Native::vkLeft:
    if (selected) selected->SetIsExpanded(false);
    break;
  default: TStyledControl::KeyDown(key, keyChar, shift); return;
  }
  if (TTreeViewItem* now = Selected()) ScrollToItem(*now);
  key = Native::vkNone;
  keyChar = 0;
}

// --- Streaming --------------------------------------------------------------------------------

void TTreeView::InsertStreamedChild(std::unique_ptr<TComponent> child, int position) {
  if (child->Is<TTreeViewItem>()) {
    FContent->AddObject(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(child.release())));
    return;
  }
  TStyledControl::InsertStreamedChild(std::move(child), position);
}

void TTreeView::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  TStyledControl::GetChildren(proc, root);
  for (int i = 0; i < FContent->ChildrenCount(); ++i)
    if (FContent->Children(i)->Stored()) proc(FContent->Children(i));
}

void TTreeView::DefineProperties(TFiler& filer) {
  TStyledControl::DefineProperties(filer);
  const bool hasData = FViewport.Width != 0 || FViewport.Height != 0;
  filer.DefineProperty(
      "Viewport.Width", [this](TValueReader& r) { FViewport.Width = static_cast<float>(r.ReadFloat()); },
      [this](TValueWriter& w) { w.WriteFloat(FViewport.Width); }, hasData);
  filer.DefineProperty(
      "Viewport.Height", [this](TValueReader& r) { FViewport.Height = static_cast<float>(r.ReadFloat()); },
      [this](TValueWriter& w) { w.WriteFloat(FViewport.Height); }, hasData);
}

void TTreeView::Loaded() {
  TStyledControl::Loaded();
  LayoutItems();
}

} // namespace Fmx
