/*
 * Places visible control children in fixed or shared cells, and places them again whenever item
 * size, orientation, children, size or padding change, and once after loading. LayoutChildren
 * returns at once while loading, so Loaded makes the first pass.
 */
#include "styles/GridLayout.h"

#include "platform/rtl/ClassBuilder.h"

#include <vector>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TGridLayout,
  .Property("ItemWidth", &TGridLayout::ItemWidth, &TGridLayout::SetItemWidth, 64.0f)
  .Property("ItemHeight", &TGridLayout::ItemHeight, &TGridLayout::SetItemHeight, 64.0f)
  .Property("Orientation", &TGridLayout::Orientation, &TGridLayout::SetOrientation, TOrientation::Horizontal))

TGridLayout::TGridLayout(TComponent* owner) : TLayout(owner) {}

void TGridLayout::SetItemWidth(float v) {
  FItemWidth = v;
  LayoutChildren();
}

void TGridLayout::SetItemHeight(float v) {
  FItemHeight = v;
  LayoutChildren();
}

void TGridLayout::SetOrientation(TOrientation v) {
  FOrientation = v;
  LayoutChildren();
}

void TGridLayout::Loaded() {
  TLayout::Loaded();
  LayoutChildren();
}

void TGridLayout::ChildrenChanged() {
  TLayout::ChildrenChanged();
  LayoutChildren();
}

void TGridLayout::LayoutChildren() {
  // A call made while a pass is running returns at once, so passes never nest.
  if (FPlacing || IsLoading()) return;
  FPlacing = true;
  std::vector<TControl*> items;
  for (int i = 0; i < ChildrenCount(); ++i)
    if (auto* c = ObjectAs<TControl>(Children(i)); c && c->Visible()) items.push_back(c);
  const TRectF area = PaddingValue().PaddingRect(LocalRect());
  const bool horizontal = FOrientation == TOrientation::Horizontal;
  const float n = float(items.size());
  float w = FItemWidth, h = FItemHeight;
  // The -1 rule: the running dimension shared equally, the other spanned in full.
  if (horizontal && FItemWidth == -1 && n > 0) {
    w = area.Width() / n;
    h = area.Height();
  } else if (!horizontal && FItemHeight == -1 && n > 0) {
    h = area.Height() / n;
    w = area.Width();
  }
  float x = area.Left, y = area.Top;
  for (TControl* c : items) {
    // A new row starts when the cell would pass the right edge. The first cell of a row never
    // wraps, so an oversized cell is still placed, and the 0.001 slack keeps cells that fill a row
    // exactly (3 x 100 in 300) on one row.
    if (horizontal && x > area.Left && x + w > area.Right + 0.001f) x = area.Left, y += h;
    if (!horizontal && y > area.Top && y + h > area.Bottom + 0.001f) y = area.Top, x += w;
    // Margins shrink only the child inside its cell; the next cell still starts a full w or h
    // further on.
    const TRectF cell = c->MarginsValue().PaddingRect({x, y, x + w, y + h});
    c->SetBounds(cell.Left, cell.Top, cell.Width(), cell.Height());
    if (horizontal)
      x += w;
    else
      y += h;
  }
  FPlacing = false;
}

} // namespace Fmx
