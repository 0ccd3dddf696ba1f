#pragma once
// TListBox: a scrolling column of rows ("listboxstyle"); the holder of the rows, scrolling,
// Viewport and the selection part are TRowsControl's.
//
// Rows. Its TListBoxItem children (group headers among them) stack from the top in child order,
// each at its own height (ItemHeight instead when that is above 0) and as wide as the content;
// with Columns above 1 they fill equal cells line by line. ShowScrollBars false keeps the
// vertical scroll bar hidden.
//
// Selection. At most one row: ItemIndex, or -1; a row's IsSelected mirrors it. A list without
// rows of its own leaves the selection part to whoever fills it (the calendar's days). While
// the list is focused, Up and Down move the selection to the previous or next selectable row,
// Home and End to the first or last, and scroll it into view.
//
// Row backgrounds. The list makes exactly one of a row's five backgrounds visible: in a plain
// list "background_separatorbottom"; in a grouped list the one for the row's place among the
// rows between two headers: "background_roundall" alone, "background_roundtop" first,
// "background_roundbottom" last, "background_sharp" in between.

#include "platform/fmx/controls/RowsControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fmx {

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

class TListBox : public TRowsControl {
  FMX_CLASS(TListBox, TRowsControl)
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
  TListGroupingKind GroupingKind() const { return FGroupingKind; }
  void SetGroupingKind(TListGroupingKind v);
  TListBoxItemStyles* DefaultItemStyles() const { return FDefaultItemStyles.get(); }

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
  // The height of all rows stacked.
  float ContentHeight() const override;

  // --- Selection and scrolling --------------------------------------------------------------
  int ItemIndex() const;
  // Selects row Index alone; -1 (or a row that cannot be selected) leaves none selected.
  void SetItemIndex(int index);
  TListBoxItem* Selected() const;
  void ScrollToItem(const TListBoxItem& item);

  // --- What the rows ask of their list ------------------------------------------------------
  void SelectItem(TListBoxItem* item, bool selected);
  // A left press on a row: the list takes the focus and selects the row if it can.
  void ItemPressed(TListBoxItem* item);
  // Makes the row's background for its place the only one visible.
  void UpdateItemBackground(TListBoxItem& item) const;

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
  void Loaded() override;

protected:
  // The size grip follows ShowSizeGrip, the scroll bar ShowScrollBars.
  void PrepareLayout() override;
  bool ScrollBarAllowed() const override { return FShowScrollBars; }
  void PlaceRows(const TRectF& area) override;
  TControl* SelectedRow() const override;
  bool OwnsSelectionPart() const override { return Count() > 0; }
  bool IsRow(const TComponent& child) const override;

private:
  std::vector<TListBoxItem*> Rows() const;
  void RestyleRows();
  int NextSelectable(int from, int step) const;

  int FColumns = 1;
  bool FAlternatingRowBackground = false;
  bool FShowScrollBars = true;
  bool FShowSizeGrip = false;
  TListGroupingKind FGroupingKind = TListGroupingKind::Plain;
  std::unique_ptr<TListBoxItemStyles> FDefaultItemStyles;
  int FPendingItemIndex = -1; // ItemIndex read before the rows
};

} // namespace Fmx
