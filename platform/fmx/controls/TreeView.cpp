/*
 * Implements the tree view on top of TRowsControl by walking the holder's TTreeViewItem children
 * recursively; every other kind of child is skipped. Three walks do this: one collects the rows
 * that are shown, one collects all rows, and one sets visibility. PlaceRows stacks the shown rows
 * from the scroll offset and converts each child row's line into its parent row's coordinates.
 * Selection is a flag kept on each row. SetSelected rewrites every flag so that at most one row is
 * set, and the key handler moves that flag by its index among the shown rows.
 */
#include "platform/fmx/controls/TreeView.h"

#include "platform/fmx/Layout.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/TreeViewItem.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Filer.h"

#include <algorithm>

namespace Fmx {

// The casts pick TControl's CanFocus accessors as members of TTreeView, so the property can be
// registered on this class.
FMX_IMPLEMENT_CLASS(TTreeView,
  .Property("CanFocus", static_cast<bool (TTreeView::*)() const>(&TControl::CanFocus),
            static_cast<void (TTreeView::*)(bool)>(&TControl::SetCanFocus), true)
  .Property("ItemHeight", &TTreeView::ItemHeight, &TTreeView::SetItemHeight, 0.0f)
  .Property("ShowCheckboxes", &TTreeView::ShowCheckboxes, &TTreeView::SetShowCheckboxes, false))

namespace {

// Depth-first pre-order: each row comes before its children, and the children of a collapsed row
// are skipped entirely.
void CollectVisible(const TFmxObject& parent, std::vector<TTreeViewItem*>& out) {
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(parent.Children(i))) {
      out.push_back(item);
      if (item->IsExpanded()) CollectVisible(*item, out);
    }
}

// Hides the rows below every collapsed row and shows the others.
void ShowRows(const TFmxObject& parent, bool shown) {
  // Shown is passed down as "shown and expanded", so a row stays hidden under any collapsed
  // ancestor, even when its own parent is expanded.
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(parent.Children(i))) {
      item->SetVisible(shown);
      ShowRows(*item, shown && item->IsExpanded());
    }
}

// Every row whatever its expansion, in pre-order; selection and part updates must reach rows
// hidden under collapsed parents too.
void CollectAll(const TFmxObject& parent, std::vector<TTreeViewItem*>& out) {
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(parent.Children(i))) {
      out.push_back(item);
      CollectAll(*item, out);
    }
}

} // namespace

TTreeView::TTreeView(TComponent* owner) : TRowsControl(owner) {}

TTreeView::~TTreeView() = default;

void TTreeView::SetShowCheckboxes(bool v) {
  if (FShowCheckboxes == v) return;
  // The flag is set before the walk because each row's UpdateParts reads ShowCheckboxes back from
  // its tree.
  FShowCheckboxes = v;
  std::vector<TTreeViewItem*> all;
  CollectAll(*Content(), all);
  for (TTreeViewItem* item : all) item->UpdateParts();
}

// --- Rows -------------------------------------------------------------------------------------

int TTreeView::Count() const {
  int n = 0;
  // The bool adds 1 for a row and 0 for any other child.
  for (int i = 0; i < Content()->ChildrenCount(); ++i) n += Content()->Children(i)->Is<TTreeViewItem>();
  return n;
}

TTreeViewItem* TTreeView::Items(int index) const {
  for (int i = 0; i < Content()->ChildrenCount(); ++i)
    if (auto* item = ObjectAs<TTreeViewItem>(Content()->Children(i)); item && index-- == 0) return item;
  return nullptr;
}

TTreeViewItem* TTreeView::AddItem(std::unique_ptr<TTreeViewItem> item) {
  auto* added = static_cast<TTreeViewItem*>(Content()->AddObject(std::move(item)));
  // The tree lays out directly here; a row's own AddItem goes through TreeChanged instead.
  LayoutRows();
  return added;
}

std::vector<TTreeViewItem*> TTreeView::VisibleRows() const {
  std::vector<TTreeViewItem*> rows;
  CollectVisible(*Content(), rows);
  return rows;
}

float TTreeView::ContentHeight() const {
  float total = 0;
  // Only shown rows count, e.g. three shown rows 19 high give 57.
  for (TTreeViewItem* row : VisibleRows()) total += RowHeight(*row);
  return total;
}

// --- Layout -----------------------------------------------------------------------------------

bool TTreeView::IsRow(const TComponent& child) const { return child.Is<TTreeViewItem>(); }

void TTreeView::PrepareLayout() { ShowRows(*Content(), true); }

// Each row at its line; a child row in its parent's coordinates, one indent further in.
void TTreeView::PlaceRows(const TRectF& area) {
  // Starting at minus the scroll offset gives rows scrolled past the top a negative y.
  float y = -ScrollOffset();
  for (TTreeViewItem* row : VisibleRows()) {
    const float height = RowHeight(*row);
    if (TTreeViewItem* parent = row->ParentItem()) {
      // Pre-order places a parent before its children, so its position and width are already
      // current in this pass. For example, a parent at holder y 40 with its child's line at 59
      // puts the child at 19 inside the parent.
      const float parentY = Content()->AbsoluteToLocal(parent->LocalToAbsolute({0, 0})).Y;
      // Each level is Indent narrower, so its right edge stays at the content's edge.
      row->SetBounds(Indent, y - parentY, parent->Width() - Indent, height);
    } else {
      row->SetBounds(0, y, area.Width(), height);
    }
    y += height;
  }
}

TPointF TTreeView::RowOrigin(const TControl& row) const {
  // Going through absolute coordinates turns a row nested in other rows into holder coordinates.
  return Content()->AbsoluteToLocal(row.LocalToAbsolute({0, 0}));
}

// The whole line: a child row's indent is the expander column, which the highlight spans too.
TRectF TTreeView::SelectionBounds(const TControl& row) const {
  return TRectF(TPointF(0, RowOrigin(row).Y), Content()->Width(), row.Height());
}

// --- Selection and scrolling ------------------------------------------------------------------

TTreeViewItem* TTreeView::Selected() const {
  std::vector<TTreeViewItem*> all;
  CollectAll(*Content(), all);
  // The first selected row in pre-order, even one hidden under a collapsed parent.
  for (TTreeViewItem* item : all)
    if (item->IsSelected()) return item;
  return nullptr;
}

TControl* TTreeView::SelectedRow() const {
  TTreeViewItem* row = Selected();
  // A hidden selected row reports no row, which hides the selection part.
  return row && row->AbsoluteVisible() ? row : nullptr;
}

void TTreeView::SetSelected(TTreeViewItem* item) {
  std::vector<TTreeViewItem*> all;
  CollectAll(*Content(), all);
  // Setting the item's flag and clearing all others keeps at most one row selected; null clears
  // them all.
  for (TTreeViewItem* each : all) each->SetSelectedFlag(each == item);
  UpdateSelectionPart();
  Repaint();
}

void TTreeView::ItemPressed(TTreeViewItem* item, Native::TShiftState shift) {
  TakeFocus();
  SetSelected(item);
  // The row is selected first; only the second press of a double click toggles, and only on a
  // parent.
  if ((shift & Native::ssDouble) && item->Count() > 0) item->SetIsExpanded(!item->IsExpanded());
}

int TTreeView::PageRows() const {
  const float line = ItemHeight() > 0 ? ItemHeight() : TTreeViewItem::DefaultHeight;
  return std::max(1, static_cast<int>(Viewport().Height / line));
}

void TTreeView::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  const std::vector<TTreeViewItem*> rows = VisibleRows();
  TTreeViewItem* selected = Selected();
  const auto at = std::find(rows.begin(), rows.end(), selected);
  // The index is -1 when nothing is selected or when the selected row is hidden under a collapsed
  // parent.
  const long index = at == rows.end() ? -1 : at - rows.begin();
  const long count = static_cast<long>(rows.size());
  // The visible row at Target, held to the first and last.
  const auto selectAt = [&](long target) {
    // Targets are clamped to the ends; with no shown rows the key does nothing but is still
    // consumed.
    if (count > 0) SetSelected(rows[static_cast<std::size_t>(std::clamp(target, 0L, count - 1))]);
  };
  const bool parent = selected && selected->Count() > 0;
  switch (key) {
  case Native::vkUp: selectAt(index < 0 ? count - 1 : index - 1); break;
  case Native::vkDown: selectAt(index + 1); break;
  // With no selection, Page Up counts back from the end: 12 rows and a page of 5 select index 7.
  case Native::vkPrior: selectAt(index < 0 ? count - PageRows() : index - PageRows()); break;
  case Native::vkNext: selectAt(index + PageRows()); break;
  case Native::vkHome: selectAt(0); break;
  case Native::vkEnd: selectAt(count - 1); break;
  case Native::vkRight:
    if (parent && !selected->IsExpanded())
      selected->SetIsExpanded(true);
    else if (parent)
      SetSelected(selected->Items(0));
    break;
  case Native::vkLeft:
    if (parent && selected->IsExpanded())
      selected->SetIsExpanded(false);
    else if (selected && selected->ParentItem())
      SetSelected(selected->ParentItem());
    break;
  case Native::vkReturn:
    if (!parent) {
      // Return on a non-parent goes to the base class and is not marked handled here.
      TRowsControl::KeyDown(key, keyChar, shift);
      return;
    }
    selected->SetIsExpanded(!selected->IsExpanded());
    break;
  default: TRowsControl::KeyDown(key, keyChar, shift); return;
  }
  if (TTreeViewItem* now = Selected()) ScrollToRow(*now);
  // Clearing both key and character marks the key handled.
  key = Native::vkNone;
  keyChar = 0;
}

// --- Streaming --------------------------------------------------------------------------------

void TTreeView::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  // Rows live in the holder rather than the tree, so stored holder children are reported to the
  // filer as the tree's own.
  TRowsControl::GetChildren(proc, root);
  for (int i = 0; i < Content()->ChildrenCount(); ++i)
    if (Content()->Children(i)->Stored()) proc(Content()->Children(i));
}

void TTreeView::Loaded() {
  TRowsControl::Loaded();
  // Rows skip ItemsChanged while loading, so the single layout happens here.
  LayoutRows();
}

} // namespace Fmx
