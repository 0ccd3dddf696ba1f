#pragma once
// TListBox: a scrolling column of rows ("listboxstyle").
//
// Rows. Its TListBoxItem children (group headers among them) live in a holder of the list's own
// that lies over the style's "content" part and clips them, so they stay with the list when its
// style changes. They stack from the top in child order, each at its own height (ItemHeight
// instead when that is above 0) and as wide as the content; with Columns above 1 they fill equal
// cells line by line.
//
// Scrolling. The vertical scroll bar ("vscrollbar") shows only while the rows are taller than
// the content; the horizontal one ("hscrollbar") never, as the rows take the content's width.
// Viewport is the content's size at the last layout; it is stored, so a list read from a stream
// reports it before it has a style.
//
// Selection. At most one row: ItemIndex, or -1; a row's IsSelected mirrors it. The style's
// "selection" part lies behind the selected row, at full opacity while the list has the focus
// and at 0.7 otherwise, and is hidden without a selection. While the list is focused, Up and
// Down move the selection to the previous or next selectable row, Home and End to the first or
// last, and scroll it into view.
//
// Row backgrounds. The list makes exactly one of a row's five backgrounds visible: in a plain
// list "background_separatorbottom"; in a grouped list the one for the row's place among the
// rows between two headers: "background_roundall" alone, "background_roundtop" first,
// "background_roundbottom" last, "background_sharp" in between.

#include "platform/fmx/StyledControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fmx {

class TLayout;
class TListBoxItem;

enum class TListGroupingKind { Plain, Grouped };
FMX_ENUM_TYPE(TListGroupingKind, "Plain", "Grouped")

// The styles a list box gives its rows and headers when set (empty: their own defaults).
class TListBoxItemStyles : public TPersistent {
  FMX_CLASS(TListBoxItemStyles, TPersistent)
public:
  TListBoxItemStyles() = default;
  const std::string& ItemStyle() const { return FItemStyle; }
  void SetItemStyle(const std::string& v) { Set(FItemStyle, v); }
  const std::string& GroupHeaderStyle() const { return FGroupHeaderStyle; }
  void SetGroupHeaderStyle(const std::string& v) { Set(FGroupHeaderStyle, v); }
  const std::string& GroupFooterStyle() const { return FGroupFooterStyle; }
  void SetGroupFooterStyle(const std::string& v) { Set(FGroupFooterStyle, v); }

  // Raised after a name changed.
  std::function<void()> OnChange;

private:
  void Set(std::string& field, const std::string& v);

  std::string FItemStyle;
  std::string FGroupHeaderStyle;
  std::string FGroupFooterStyle;
};

class TListBox : public TStyledControl {
  FMX_CLASS(TListBox, TStyledControl)
public:
  explicit TListBox(TComponent* owner = nullptr);
  ~TListBox() override;

  int Columns() const { return FColumns; }
  void SetColumns(int v);
  bool AlternatingRowBackground() const { return FAlternatingRowBackground; }
  void SetAlternatingRowBackground(bool v) { FAlternatingRowBackground = v; }
  bool ShowScrollBars() const { return FShowScrollBars; }
  void SetShowScrollBars(bool v);
  bool ShowSizeGrip() const { return FShowSizeGrip; }
  void SetShowSizeGrip(bool v);
  // The height every row takes; 0 keeps each row's own.
  float ItemHeight() const { return FItemHeight; }
  void SetItemHeight(float v);
  TListGroupingKind GroupingKind() const { return FGroupingKind; }
  void SetGroupingKind(TListGroupingKind v);
  TListBoxItemStyles* DefaultItemStyles() const { return FDefaultItemStyles.get(); }
  TSizeF Viewport() const { return FViewport; }

  // --- Rows ---------------------------------------------------------------------------------
  int Count() const;
  TListBoxItem* ListItems(int index) const;
  // Takes a row as the last one.
  TListBoxItem* AddItem(std::unique_ptr<TListBoxItem> item);
  // Frees every row.
  void Clear();
  // The rows' texts; setting them makes one plain row per text in place of every row.
  std::vector<std::string> Items() const;
  void SetItems(const std::vector<std::string>& texts);
  // The rows laid out (every row, in order).
  int RowCount() const { return Count(); }
  // The holder of the rows, a child of the list that is not stored.
  TLayout* Content() const { return FContent; }
  // The height of all rows stacked.
  float ContentHeight() const;

  // --- Selection and scrolling --------------------------------------------------------------
  int ItemIndex() const;
  // Selects row Index alone; -1 (or a row that cannot be selected) leaves none selected.
  void SetItemIndex(int index);
  TListBoxItem* Selected() const;
  // How far the rows are scrolled up, 0 to ContentHeight - Viewport height.
  float ScrollOffset() const { return FScrollOffset; }
  void SetScrollOffset(float v);
  void ScrollToItem(const TListBoxItem& item);

  // --- What the rows ask of their list ------------------------------------------------------
  void SelectItem(TListBoxItem* item, bool selected);
  // A left press on a row: the list takes the focus and selects the row if it can.
  void ItemPressed(TListBoxItem* item);
  // Makes the row's background for its place the only one visible.
  void UpdateItemBackground(TListBoxItem& item) const;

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
  std::vector<TListBoxItem*> Rows() const;
  // Lays the style, the holder and the rows out; the heart of the list.
  void LayoutItems();
  float RowHeight(const TListBoxItem& item) const;
  void UpdateSelectionPart();
  void RestyleRows();
  int NextSelectable(int from, int step) const;

  int FColumns = 1;
  bool FAlternatingRowBackground = false;
  bool FShowScrollBars = true;
  bool FShowSizeGrip = false;
  float FItemHeight = 0;
  TListGroupingKind FGroupingKind = TListGroupingKind::Plain;
  std::unique_ptr<TListBoxItemStyles> FDefaultItemStyles;
  TSizeF FViewport;
  float FScrollOffset = 0;
  int FPendingItemIndex = -1; // ItemIndex read before the rows
  bool FLayingOut = false;
  TLayout* FContent = nullptr; // owned through the children
};

} // namespace Fmx
