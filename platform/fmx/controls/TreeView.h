#pragma once
// TTreeView: a scrolling tree of rows ("treeviewstyle").
//
// Rows. Top-level TTreeViewItem children live in a holder of the tree's own that lies over the
// style's "content" part and clips them; each row holds its child rows. The tree gives every
// visible row one line, in depth-first order, ItemHeight high (each row's own height when
// ItemHeight is 0): a top-level row at the content's left edge and as wide as the content, a
// child row Indent further in than its parent. Rows under a collapsed row are hidden.
//
// Scrolling, Viewport and the selection part ("selection", behind the selected row; full
// opacity while focused, 0.7 otherwise) are as in TListBox. One row at a time is selected.
// While the tree is focused, Up and Down move the selection along the visible rows, Right
// expands the selected row and Left collapses it.

#include "platform/fmx/StyledControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace Fmx {

class TLayout;
class TTreeViewItem;

class TTreeView : public TStyledControl {
  FMX_CLASS(TTreeView, TStyledControl)
public:
  // How much further in a child row starts than its parent: the width of the expander column.
  static constexpr float Indent = 20;

  explicit TTreeView(TComponent* owner = nullptr);
  ~TTreeView() override;

  float ItemHeight() const { return FItemHeight; }
  void SetItemHeight(float v);
  bool ShowCheckboxes() const { return FShowCheckboxes; }
  void SetShowCheckboxes(bool v);
  TSizeF Viewport() const { return FViewport; }

  // --- Rows ---------------------------------------------------------------------------------
  // The top-level rows.
  int Count() const;
  TTreeViewItem* Items(int index) const;
  TTreeViewItem* AddItem(std::unique_ptr<TTreeViewItem> item);
  // Every row that is shown (no collapsed row above it), in depth-first order.
  std::vector<TTreeViewItem*> VisibleRows() const;
  TLayout* Content() const { return FContent; }
  float ContentHeight() const;

  // --- Selection and scrolling --------------------------------------------------------------
  TTreeViewItem* Selected() const;
  // Selects Item alone (null for none).
  void SetSelected(TTreeViewItem* item);
  float ScrollOffset() const { return FScrollOffset; }
  void SetScrollOffset(float v);

  // --- What the rows ask of their tree ------------------------------------------------------
  void ItemPressed(TTreeViewItem* item);
  // A row was expanded, collapsed, added or removed: lay the rows out again.
  void ItemsChanged() { LayoutItems(); }

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  // Scrolls by WheelLinesPerNotch lines a notch (a line is ItemHeight, else WheelLineHeight);
  // handled while the rows can move that way.
  void MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) override;
  static constexpr float WheelLineHeight = 19;
  void InsertStreamedChild(std::unique_ptr<TComponent> child, int position) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void Resize() override;
  void DoEnter() override;
  void DoExit() override;

private:
  void LayoutItems();
  float RowHeight(const TTreeViewItem& item) const;
  void UpdateSelectionPart();
  void ScrollToItem(const TTreeViewItem& item);

  float FItemHeight = 0;
  bool FShowCheckboxes = false;
  TSizeF FViewport;
  float FScrollOffset = 0;
  bool FLayingOut = false;
  TLayout* FContent = nullptr; // owned through the children
};

} // namespace Fmx
