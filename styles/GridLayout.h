#pragma once
// TGridLayout: places its visible children in cells of ItemWidth x ItemHeight inside its
// padding, row by row (Horizontal) or column by column (Vertical), each child inset by its
// margins. An ItemWidth of -1 in horizontal orientation (ItemHeight of -1 in vertical) shares
// the layout's width (height) equally among the children, each spanning the other dimension in
// full.

#include "platform/fmx/Layout.h"

namespace Fmx {

class TGridLayout : public TLayout {
  FMX_CLASS(TGridLayout, TLayout)
public:
  explicit TGridLayout(TComponent* owner = nullptr);

  float ItemWidth() const { return FItemWidth; }
  void SetItemWidth(float v);
  float ItemHeight() const { return FItemHeight; }
  void SetItemHeight(float v);
  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation v);

  // Places the children now; called after every change of size, padding, children or items.
  void LayoutChildren();
  void Loaded() override;

protected:
  void Resize() override { LayoutChildren(); }
  // Padding places the cells, not aligned children.
  void PaddingChanged() override { LayoutChildren(); }
  void ChildrenChanged() override;

private:
  float FItemWidth = 64;
  float FItemHeight = 64;
  TOrientation FOrientation = TOrientation::Horizontal;
  bool FPlacing = false;
};

} // namespace Fmx
