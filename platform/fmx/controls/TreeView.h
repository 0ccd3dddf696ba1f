#pragma once
// TTreeView: a scrolling tree of rows ("treeviewstyle"); the holder of the rows, scrolling,
// Viewport and the selection part are TRowsControl's.
//
// Rows. Top-level TTreeViewItem children live in the holder; each row holds its child rows. The
// tree gives every visible row one line, in depth-first order, ItemHeight high (each row's own
// height when ItemHeight is 0): a top-level row at the content's left edge and as wide as the
// content, a child row Indent further in than its parent. Rows under a collapsed row are hidden.
//
// One row at a time is selected; the selection part lies behind the whole line of that row,
// from the content's left edge (not from the row's indent), and hides while the row is hidden.
//
// Keys, while the tree is focused; a parent is a row with child rows, a page as many whole
// lines as the view holds (at least one). The selection is scrolled into view after each.
//   key          selected row            effect
//   Up / Down    any                     the visible row above / below
//                none                    the last / first visible row
//   Page Up/Dn   any, or none            a page of visible rows up / down, held at the ends
//   Home / End   any, or none            the first / last visible row
//   Right        collapsed parent        expands it
//                expanded parent         its first child row
//   Left         expanded parent         collapses it
//                other child row         its parent row
//   Return       parent                  expands or collapses it (otherwise not handled)
// A double click on a parent row expands or collapses it as well as selecting it.

#include "platform/fmx/controls/RowsControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace Fmx {

class TTreeViewItem;

class TTreeView : public TRowsControl {
  FMX_CLASS(TTreeView, TRowsControl)
public:
  // How much further in a child row starts than its parent: the width of the expander column.
  static constexpr float Indent = 20;

  explicit TTreeView(TComponent* owner = nullptr);
  ~TTreeView() override;

  bool ShowCheckboxes() const { return FShowCheckboxes; }
  void SetShowCheckboxes(bool v);

  // --- Rows ---------------------------------------------------------------------------------
  // The top-level rows.
  int Count() const;
  TTreeViewItem* Items(int index) const;
  TTreeViewItem* AddItem(std::unique_ptr<TTreeViewItem> item);
  // Every row that is shown (no collapsed row above it), in depth-first order.
  std::vector<TTreeViewItem*> VisibleRows() const;
  float ContentHeight() const override;

  // --- Selection and scrolling --------------------------------------------------------------
  TTreeViewItem* Selected() const;
  // Selects Item alone (null for none).
  void SetSelected(TTreeViewItem* item);

  // --- What the rows ask of their tree ------------------------------------------------------
  // A left press on Item (Shift with ssDouble for the second press of a double click).
  void ItemPressed(TTreeViewItem* item, Native::TShiftState shift = 0);
  // A row was expanded, collapsed, added or removed: lay the rows out again.
  void ItemsChanged() { LayoutRows(); }

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
  void Loaded() override;

protected:
  bool IsRow(const TComponent& child) const override;
  void PrepareLayout() override;
  void PlaceRows(const TRectF& area) override;
  TControl* SelectedRow() const override;
  // Rows sit inside their parent rows: placed through the holder's coordinates.
  TPointF RowOrigin(const TControl& row) const override;
  TRectF SelectionBounds(const TControl& row) const override;

private:
  // How many visible rows a page moves by.
  int PageRows() const;

  bool FShowCheckboxes = false;
};

} // namespace Fmx
