#pragma once
// TMenuView: the panel of a pop-up menu ("menuviewstyle"): a near-white rounded panel with a
// shadow, its rows (TMenuItem, one per entry) stacked in the style's "content" part. It draws
// and lays out; TMenuPopup gives it its entries and its input.

#include "platform/fmx/StyledControl.h"

#include <string>
#include <vector>

namespace Fmx {

class TMenuItem;

class TMenuView : public TStyledControl {
  FMX_CLASS(TMenuView, TStyledControl)
public:
  explicit TMenuView(TComponent* owner = nullptr);

  // Makes one row per entry; Checked (-1 for none) carries the tick; a row whose Enabled is
  // false is unavailable (greyed, never highlighted; all are available where Enabled is
  // short). Sizes the panel to its widest row, and at least to MinWidth.
  void SetEntries(const std::vector<std::string>& entries, int checked, float minWidth,
                  const std::vector<bool>& enabled = {});
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Item(int index) const;
  // The row under an absolute point, or -1.
  int ItemAtPoint(TPointF absolute) const;
  // Where the rows start, in the view's coordinates, and where a row's text starts.
  TPointF ContentOrigin() const;
  float ItemTextLeft() const;

  // Room around the rows that the style keeps (its padding and the content's margins).
  TRectF ContentInsets() const;

  // Whether row Index exists and can be chosen.
  bool IsAvailable(int index) const;
  // The first available row after From in Direction (1 down, -1 up), stopping at the last one
  // there is; from -1, the first (down) or last (up) available row. -1 when none is.
  int NextAvailable(int from, int direction) const;

  // The highlighted row (IsSelected), or -1; an unavailable row is never highlighted.
  int Highlighted() const { return FHighlighted; }
  void SetHighlighted(int index);

protected:
  // The rows follow the panel's width.
  void Resize() override;

private:
  void PlaceItems();

  std::vector<TMenuItem*> FItems; // children, owned through them
  int FHighlighted = -1;
};

} // namespace Fmx
