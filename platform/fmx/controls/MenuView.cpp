/*
 * Lays out a pop-up menu's rows. SetEntries rebuilds one TMenuItem child per entry and sizes the
 * panel from the widest row plus the style's insets. PlaceItems then stacks the rows at RowHeight
 * from the content's top-left, and Resize reruns it so the rows follow the width. The highlight is
 * kept in FHighlighted and mirrored onto the rows' IsSelected. Only available rows can hold it,
 * and NextAvailable skips greyed rows for keyboard moves.
 */
#include "platform/fmx/controls/MenuView.h"

#include "platform/fmx/controls/MenuItem.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TMenuView)

TMenuView::TMenuView(TComponent* owner) : TStyledControl(owner) {
  SetStored(false);
  SetHitTest(false); // the popup hears every click and answers it
}

void TMenuView::SetEntries(const std::vector<std::string>& entries, int checked, float minWidth,
                           const std::vector<bool>& enabled) {
  // Old rows leave the children before FItems is cleared, and the highlight is reset because its
  // index referred to those rows.
  for (TMenuItem* item : FItems)
    RemoveObject(item);
  FItems.clear();
  FHighlighted = -1;
  // The panel's own style is applied first so that ContentInsets below reads its padding and
  // margins.
  ApplyStyleLookup();
  float widest = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto item = std::make_unique<TMenuItem>();
    item->SetText(entries[i]);
    auto* added = static_cast<TMenuItem*>(AddObject(std::move(item)));
    // Each row is styled, given a provisional width of 100 and realigned before NeededWidth is
    // read, since TextLeft depends on where the styled text part sits.
    added->ApplyStyleLookup();
    added->SetWidth(100);
    added->Realign();
    added->SetIsChecked(static_cast<int>(i) == checked);
    // An index past the end of Enabled counts as available, so the default empty vector makes
    // every row available.
    added->SetAvailable(i >= enabled.size() || enabled[i]);
    widest = std::max(widest, added->NeededWidth());
    FItems.push_back(added);
  }
  const TRectF insets = ContentInsets();
  // For example, a widest row of 87.3 with insets of 4 on each side gives 88 + 8 = 96. An
  // OverAnchor minWidth of 120 widens that to 120.
  const float width = std::max(std::ceil(widest) + insets.Left + insets.Right, minWidth);
  // The height is RowHeight per row plus the top and bottom insets: three rows with insets 4 and 4
  // give 4 + 60 + 4 = 68.
  SetBounds(Position()->X(), Position()->Y(), width,
            insets.Top + insets.Bottom + TMenuItem::RowHeight * static_cast<float>(FItems.size()));
  Realign();
  PlaceItems();
}

TRectF TMenuView::ContentInsets() const {
  // Without a style the rows fill the view.
  TRectF insets(0, 0, 0, 0);
  auto* content = ObjectAs<TControl>(FindStyleResource("content"));
  TControl* root = ResourceControl();
  // Both the "content" part and the resource root are needed. If either is missing, the insets
  // stay zero and the rows fill the view.
  if (!content || !root) return insets;
  insets.Left = root->PaddingValue().Left() + content->MarginsValue().Left();
  insets.Top = root->PaddingValue().Top() + content->MarginsValue().Top();
  insets.Right = root->PaddingValue().Right() + content->MarginsValue().Right();
  insets.Bottom = root->PaddingValue().Bottom() + content->MarginsValue().Bottom();
  return insets;
}

TPointF TMenuView::ContentOrigin() const {
  const TRectF insets = ContentInsets();
  return {insets.Left, insets.Top};
}

float TMenuView::ItemTextLeft() const {
  return FItems.empty() ? 0 : FItems.front()->TextLeft();
}

void TMenuView::PlaceItems() {
  const TRectF insets = ContentInsets();
  // Clamped at zero so a panel narrower than its insets never gives the rows a negative width.
  const float width = std::max(0.0f, Width() - insets.Left - insets.Right);
  float y = insets.Top;
  for (TMenuItem* item : FItems) {
    item->SetBounds(insets.Left, y, width, TMenuItem::RowHeight);
    item->Realign();
    y += TMenuItem::RowHeight;
  }
}

void TMenuView::Resize() {
  TStyledControl::Resize();
  PlaceItems();
}

TMenuItem* TMenuView::Item(int index) const {
  // Out-of-range indices, -1 included, give null, which the highlight code uses as "no row".
  return index >= 0 && index < Count() ? FItems[static_cast<std::size_t>(index)] : nullptr;
}

int TMenuView::ItemAtPoint(TPointF absolute) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)]->PointInObject(absolute)) return i;
  return -1;
}

bool TMenuView::IsAvailable(int index) const {
  const TMenuItem* item = Item(index);
  return item && item->Available();
}

int TMenuView::NextAvailable(int from, int direction) const {
  // From -1, the walk starts just past the end it moves away from, so the first step lands on row
  // 0 going down or on the last row going up.
  if (from < 0) from = direction > 0 ? -1 : Count();
  // Example with rows 0 to 3 where row 3 is unavailable: from 2 going down finds nothing, so 2 is
  // kept. From -1 with no available row the result is -1.
  for (int i = from + direction; i >= 0 && i < Count(); i += direction)
    if (IsAvailable(i)) return i;
  // Nothing further that way: stay where it was.
  return IsAvailable(from) ? from : -1;
}

void TMenuView::SetHighlighted(int index) {
  // Asking for an unavailable or out-of-range row clears the highlight instead.
  if (!IsAvailable(index)) index = -1;
  if (index == FHighlighted) return;
  // The old row is deselected before the new one is selected, so at most one row carries
  // IsSelected.
  if (TMenuItem* old = Item(FHighlighted)) old->SetIsSelected(false);
  FHighlighted = index;
  if (TMenuItem* item = Item(index)) item->SetIsSelected(true);
}

} // namespace Fmx
