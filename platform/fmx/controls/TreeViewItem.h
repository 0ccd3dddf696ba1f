#pragma once
// TTreeViewItem: one row of a tree view ("treeviewitemstyle"), holding its child rows.
//
// The row shows Text in its style's "text" part. Its expander, the style's "button", shows only
// while the row has child rows; a click on it toggles IsExpanded, and the expander follows
// IsExpanded through its own "IsExpanded" trigger (the right-pointing triangle while collapsed,
// the corner triangle while expanded). The "check" part shows only when the tree shows check
// boxes and follows IsChecked. Child rows are hidden while the row is collapsed; where every row lies is the tree's
// choice (TTreeView). Selection is the tree's state, kept on the row so that the style follows
// it through "IsSelected"; a press on the row asks the tree to select it (a double click on
// a row with child rows also expands or collapses it).

#include "platform/fmx/controls/TextControl.h"

namespace Fmx {

class TTreeView;

class TTreeViewItem : public TTextControl {
  FMX_CLASS(TTreeViewItem, TTextControl)
public:
  // The height a row starts with, and the line a page of the tree counts when the tree sets
  // no ItemHeight.
  static constexpr float DefaultHeight = 19;

  explicit TTreeViewItem(TComponent* owner = nullptr);

  // Expands or collapses the row; the tree lays its rows out again.
  void SetIsExpanded(bool v);
  // Selects or deselects the row through its tree (alone: just the flag).
  void SetIsSelected(bool v);
  // Checks the row; its check box, shown when the tree shows check boxes, follows, and a click
  // on that check box checks the row.
  void SetIsChecked(bool v);

  // The child rows, in order.
  int Count() const;
  TTreeViewItem* Items(int index) const;
  TTreeViewItem* AddItem(std::unique_ptr<TTreeViewItem> item);
  // The row this one is a child of, or null for a top-level row. Not owned.
  TTreeViewItem* ParentItem() const { return ObjectAs<TTreeViewItem>(Parent()); }
  // The tree the row lies in, or null. Not owned.
  TTreeView* TreeView() const;
  // 0 for a top-level row.
  int Level() const;

  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;

private:
  friend class TTreeView;
  void SetSelectedFlag(bool v) { TControl::SetIsSelected(v); }
  // Shows the expander and check box as the row's state asks.
  void UpdateParts();
  void TreeChanged() const;
};

} // namespace Fmx
