/*
 * Lays out a scrolling column of rows. LayoutRows finds the style parts, decides whether the
 * vertical bar shows, sizes the holder over the content part and clamps the offset. It then lets
 * the subclass place the rows and updates the bar and the selection part. Item height, scroll
 * offset, style and resize changes all go through LayoutRows. FLayingOut keeps the scroll bar's
 * OnChange, which ApplyStyle installs, from starting a second layout inside the first. Streamed
 * rows go into the holder instead of the control.
 */
#include "platform/fmx/controls/RowsControl.h"

#include "platform/fmx/Layout.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/ScrollBar.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Filer.h"

#include <algorithm>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TRowsControl)

TRowsControl::TRowsControl(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
  auto content = std::make_unique<TLayout>();
  // The holder is not written to a stream, because the constructor creates it again.
  content->SetStored(false);
  content->SetClipChildren(true);
  // AddObject hands back a raw pointer; ownership now lies with the children.
  FContent = static_cast<TLayout*>(AddObject(std::move(content)));
}

TRowsControl::~TRowsControl() = default;

void TRowsControl::SetItemHeight(float v) {
  if (FItemHeight == v) return;
  FItemHeight = v;
  LayoutRows();
}

// --- Layout -----------------------------------------------------------------------------------

void TRowsControl::LayoutRows() {
  // The layout waits until loading ends and a style exists. The guard stops the nested call that
  // vbar->SetValue can cause through OnChange and SetScrollOffset.
  if (FLayingOut || IsLoading() || !ResourceLink()) return;
  FLayingOut = true;
  auto* contentPart = ObjectAs<TControl>(FindStyleResource("content"));
  auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar"));
  if (auto* hbar = ObjectAs<TControl>(FindStyleResource("hscrollbar"))) hbar->SetVisible(false);
  PrepareLayout();

  // The content's rectangle in the control's coordinates, the scroll bar placed first.
  const auto contentArea = [&] {
    Realign();
    if (!contentPart) return LocalRect();
    // The content part sits somewhere inside the style copy, so its corner is mapped through
    // absolute coordinates.
    const TPointF topLeft = AbsoluteToLocal(contentPart->LocalToAbsolute({0, 0}));
    return TRectF(topLeft, contentPart->Width(), contentPart->Height());
  };
  const float total = ContentHeight();
  // The area is measured first without the bar. Once the bar is shown it is measured again,
  // because the bar takes room from the content.
  if (vbar) vbar->SetVisible(false);
  TRectF area = contentArea();
  if (vbar && ScrollBarAllowed() && total > area.Height()) {
    vbar->SetVisible(true);
    area = contentArea();
  }
  FContent->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  FViewport = {area.Width(), area.Height()};
  // Example: 500 of rows in an area 200 high allow an offset of 0 to 300, so 350 becomes 300. Rows
  // shorter than the area allow only 0.
  FScrollOffset = std::clamp(FScrollOffset, 0.0f, std::max(0.0f, total - area.Height()));

  PlaceRows(area);
  // The bar gets the clamped offset after the rows are placed; its OnChange cannot lay out again
  // while FLayingOut is set.
  if (vbar && vbar->Visible()) {
    vbar->SetMax(total);
    vbar->SetViewportSize(area.Height());
    vbar->SetValue(FScrollOffset);
  }
  UpdateSelectionPart();
  FLayingOut = false;
  Repaint();
}

TPointF TRowsControl::RowOrigin(const TControl& row) const {
  return {row.Position()->X(), row.Position()->Y()};
}

TRectF TRowsControl::SelectionBounds(const TControl& row) const {
  return TRectF(RowOrigin(row), row.Width(), row.Height());
}

void TRowsControl::UpdateSelectionPart() {
  auto* selection = ObjectAs<TControl>(FindStyleResource("selection"));
  if (!selection || !OwnsSelectionPart()) return;
  TControl* row = SelectedRow();
  selection->SetVisible(row != nullptr);
  if (!row) return;
  const TRectF at = SelectionBounds(*row);
  selection->SetBounds(at.Left, at.Top, at.Width(), at.Height());
  // The part also moves with focus changes, because DoEnter and DoExit call this method.
  selection->SetOpacity(IsFocused() ? 1.0f : 0.7f);
}

void TRowsControl::ApplyStyle() {
  TStyledControl::ApplyStyle();
  // The part stays hidden until a layout finds a selected row.
  if (auto* selection = ObjectAs<TControl>(FindStyleResource("selection"))) selection->SetVisible(false);
  if (auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar")))
    vbar->OnChange = [this, vbar](TObject*) { SetScrollOffset(vbar->Value()); };
  LayoutRows();
}

void TRowsControl::FreeStyle() {
  if (auto* vbar = ObjectAs<TScrollBar>(FindStyleResource("vscrollbar"))) vbar->OnChange = nullptr;
  TStyledControl::FreeStyle();
}

void TRowsControl::Resize() {
  TStyledControl::Resize();
  LayoutRows();
}

void TRowsControl::DoEnter() {
  TStyledControl::DoEnter();
  UpdateSelectionPart();
}

void TRowsControl::DoExit() {
  TStyledControl::DoExit();
  UpdateSelectionPart();
}

// --- Scrolling and focus ----------------------------------------------------------------------

void TRowsControl::SetScrollOffset(float v) {
  if (FScrollOffset == v) return;
  FScrollOffset = v;
  LayoutRows();
}

void TRowsControl::MouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) {
  TStyledControl::MouseWheel(shift, wheelDelta, handled);
  if (handled || wheelDelta == 0) return;
  const float before = FScrollOffset;
  // When ItemHeight is 0, a line counts as WheelLineHeight.
  SetScrollOffset(FScrollOffset + WheelScrollDistance(wheelDelta, FItemHeight > 0 ? FItemHeight : WheelLineHeight));
  // LayoutRows clamps the new offset, so at either end it is back where it was. The wheel then
  // stays unhandled and can reach an outer control.
  handled = FScrollOffset != before;
}

void TRowsControl::ScrollToRow(const TControl& row) {
  // RowOrigin is already scrolled, so adding the offset gives the row's unscrolled top. Example:
  // offset 40 and origin -10 give top 30, so the offset becomes 30. With a viewport of 200, a row
  // at 190 with height 20 gives bottom 250, so the offset becomes 50.
  const float top = RowOrigin(row).Y + FScrollOffset;
  const float bottom = top + row.Height();
  if (top < FScrollOffset)
    SetScrollOffset(top);
  else if (bottom > FScrollOffset + FViewport.Height)
    SetScrollOffset(bottom - FViewport.Height);
}

void TRowsControl::TakeFocus() {
  // Nothing happens when the control cannot take focus or has no root.
  if (CanFocus())
    if (IRoot* root = Root()) root->SetFocused(this);
}

// --- Streaming --------------------------------------------------------------------------------

void TRowsControl::InsertStreamedChild(std::unique_ptr<TComponent> child, int position) {
  if (IsRow(*child)) {
    // The cast relies on IsRow accepting only TFmxObject children.
    FContent->AddObject(std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(child.release())));
    return;
  }
  TStyledControl::InsertStreamedChild(std::move(child), position);
}

void TRowsControl::DefineProperties(TFiler& filer) {
  TStyledControl::DefineProperties(filer);
  // Both values are written only when either one is non-zero. Reading sets the field directly,
  // without a layout.
  const bool hasData = FViewport.Width != 0 || FViewport.Height != 0;
  filer.DefineProperty(
      "Viewport.Width", [this](TValueReader& r) { FViewport.Width = static_cast<float>(r.ReadFloat()); },
      [this](TValueWriter& w) { w.WriteFloat(FViewport.Width); }, hasData);
  filer.DefineProperty(
      "Viewport.Height", [this](TValueReader& r) { FViewport.Height = static_cast<float>(r.ReadFloat()); },
      [this](TValueWriter& w) { w.WriteFloat(FViewport.Height); }, hasData);
}

} // namespace Fmx
