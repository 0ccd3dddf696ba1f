#pragma once
// TListBox: a column of text rows ("listboxstyle"). Each item becomes a row label in the
// style's "content" part (else on the style's root), stacked from the top, ItemHeight units
// each, taking the style DefaultItemStyles.ItemStyle names (else "listboxitemlabel"). The
// rows belong to the style copy and are made again with it. Selection, scrolling and the
// item objects come with the demo window's list box.

#include "platform/fmx/StyledControl.h"

#include <string>
#include <vector>

namespace Fmx {

// The styles a list box gives the items it creates.
class TListBoxItemStyles : public TPersistent {
  FMX_CLASS(TListBoxItemStyles, TPersistent)
public:
  TListBoxItemStyles() = default;
  const std::string& ItemStyle() const { return FItemStyle; }
  void SetItemStyle(const std::string& v) { FItemStyle = v; }
  const std::string& GroupHeaderStyle() const { return FGroupHeaderStyle; }
  void SetGroupHeaderStyle(const std::string& v) { FGroupHeaderStyle = v; }
  const std::string& GroupFooterStyle() const { return FGroupFooterStyle; }
  void SetGroupFooterStyle(const std::string& v) { FGroupFooterStyle = v; }

private:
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
  void SetColumns(int v) { FColumns = v; }
  bool AlternatingRowBackground() const { return FAlternatingRowBackground; }
  void SetAlternatingRowBackground(bool v) { FAlternatingRowBackground = v; }
  bool ShowScrollBars() const { return FShowScrollBars; }
  void SetShowScrollBars(bool v) { FShowScrollBars = v; }
  float ItemHeight() const { return FItemHeight; }
  void SetItemHeight(float v);
  TListBoxItemStyles* DefaultItemStyles() const { return FDefaultItemStyles.get(); }

  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(std::vector<std::string> items);
  // The row labels now in the style copy, in item order.
  int RowCount() const;

protected:
  void ApplyStyle() override;

private:
  TFmxObject* RowParent() const;
  void BuildRows();

  int FColumns = 1;
  bool FAlternatingRowBackground = false;
  bool FShowScrollBars = true;
  float FItemHeight = 19;
  std::unique_ptr<TListBoxItemStyles> FDefaultItemStyles;
  std::vector<std::string> FItems;
};

} // namespace Fmx
