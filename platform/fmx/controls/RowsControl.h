#pragma once
// TRowsControl: what a list box and a tree view share, a scrolling column of rows.
//
// Rows live in a holder of the control's own (Content) that lies over the style's "content"
// part and clips them, so they stay with the control when its style changes. ItemHeight, when
// above 0, is the height of every row; at 0 each row keeps its own.
//
// Scrolling. The vertical scroll bar ("vscrollbar") shows only while the rows are taller than
// the content; the horizontal one ("hscrollbar") never, as the rows take the content's width.
// Viewport is the content's size at the last layout; it is stored, so a control read from a
// stream reports it before it has a style.
//
// Selection. The style's "selection" part lies behind the selected row, at full opacity while
// the control has the focus and at 0.7 otherwise, and is hidden without a selection.
//
// A subclass says which children are its rows, how tall they are together and where each one
// goes; this class does the rest of the layout, the scrolling and the selection part.

#include "platform/fmx/StyledControl.h"

#include <functional>
#include <memory>

namespace Fmx {

class TLayout;

class TRowsControl : public TStyledControl {
  FMX_CLASS(TRowsControl, TStyledControl)
public:
  explicit TRowsControl(TComponent* owner = nullptr);
  ~TRowsControl() override;

  // The height every row takes; 0 keeps each row's own.
  float ItemHeight() const { return FItemHeight; }
  void SetItemHeight(float v);
  TSizeF Viewport() const { return FViewport; }
  // The holder of the rows, a child of the control that is not stored.
  TLayout* Content() const { return FContent; }
  // The height of all rows laid out.
  virtual float ContentHeight() const = 0;

  // How far the rows are scrolled up, 0 to ContentHeight - Viewport height.
  float ScrollOffset() const { return FScrollOffset; }
  void SetScrollOffset(float v);
  // Scrolls as little as makes Row wholly visible.
  void ScrollToRow(const TControl& row);

  // Scrolls by WheelLinesPerNotch lines a notch (a line is ItemHeight, else WheelLineHeight);
  // handled while the rows can move that way.
  void MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) override;
  static constexpr float WheelLineHeight = 19;

  void InsertStreamedChild(std::unique_ptr<TComponent> child, int position) override;
  void DefineProperties(TFiler& filer) override;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void Resize() override;
  void DoEnter() override;
  void DoExit() override;

  // Lays the style, the holder and the rows out.
  void LayoutRows();
  void UpdateSelectionPart();
  // Back to the top, without a layout (for a control that is about to lay its new rows out).
  void ResetScrollOffset() { FScrollOffset = 0; }
  float RowHeight(const TControl& row) const { return FItemHeight > 0 ? FItemHeight : row.Height(); }
  // A press on a row: the control takes the focus where it can.
  void TakeFocus();

  // Whether a streamed child is one of the rows (it goes into the holder).
  virtual bool IsRow(const TComponent& child) const = 0;
  // Runs first in every layout, before the rows are measured.
  virtual void PrepareLayout() {}
  virtual bool ScrollBarAllowed() const { return true; }
  // Gives every row its bounds in the holder's rectangle Area, scrolled by ScrollOffset.
  virtual void PlaceRows(const TRectF& area) = 0;
  // The row the selection part lies behind; null hides the part.
  virtual TControl* SelectedRow() const = 0;
  // False leaves the selection part to someone else.
  virtual bool OwnsSelectionPart() const { return true; }
  // Where Row's top-left corner lies in the holder.
  virtual TPointF RowOrigin(const TControl& row) const;
  // Where the selection part lies behind Row, in the holder: the row's own rectangle.
  virtual TRectF SelectionBounds(const TControl& row) const;

private:
  float FItemHeight = 0;
  TSizeF FViewport;
  float FScrollOffset = 0;
  bool FLayingOut = false;
  TLayout* FContent = nullptr; // owned through the children
};

} // namespace Fmx
