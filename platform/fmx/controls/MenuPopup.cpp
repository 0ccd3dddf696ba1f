#include "platform/fmx/controls/MenuPopup.h"

#include "platform/fmx/CommonCustomForm.h"
#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/controls/MenuItem.h"
#include "platform/fmx/controls/MenuView.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TMenuPopup)

namespace {

// The area the menu is kept in: a form's client area, an offscreen scene's; any other root
// does not limit it.
TRectF RootArea(TFmxObject& root) {
  if (auto* form = ObjectAs<TCommonCustomForm>(&root))
    return TRectF(0, 0, float(form->ClientWidth()), float(form->ClientHeight()));
  if (auto* scene = ObjectAs<TOffscreenScene>(&root))
    return TRectF(0, 0, scene->ClientSize().Width, scene->ClientSize().Height);
  constexpr float Unlimited = 1e6f;
  return TRectF(-Unlimited, -Unlimited, Unlimited, Unlimited);
}

} // namespace

TMenuPopup::TMenuPopup(TComponent* owner) : TControl(owner) {
  SetStored(false);
  FView = static_cast<TMenuView*>(AddObject(std::make_unique<TMenuView>()));
}

TMenuPopup::~TMenuPopup() {
  // Freed with its root: the opener still has to forget it.
  if (!FClosing && OnClosed) OnClosed();
}

TMenuPopup* TMenuPopup::Open(TFmxObject& root, const TMenuRequest& request) {
  if (request.Entries.empty()) return nullptr;
  auto* popup = static_cast<TMenuPopup*>(root.AddObject(std::make_unique<TMenuPopup>()));
  const TRectF area = RootArea(root);
  // Over everything, and beyond, so that a click anywhere in the window reaches the popup.
  constexpr float Beyond = 4096;
  popup->SetBounds(0, 0, std::clamp(area.Right, 0.0f, Beyond) + Beyond,
                   std::clamp(area.Bottom, 0.0f, Beyond) + Beyond);
  popup->FView->SetEntries(request.Entries, request.Checked,
                           request.Placement == TMenuPlacement::OverAnchor ? request.Anchor.Width()
                                                                           : 0,
                           request.Enabled);
  popup->Place(request, area);
  popup->FView->SetHighlighted(request.Checked);
  popup->Repaint();
  return popup;
}

void TMenuPopup::Place(const TMenuRequest& request, const TRectF& area) {
  const float width = FView->Width();
  const float height = FView->Height();
  const TPointF content = FView->ContentOrigin();
  float x = request.Anchor.Left;
  float y = request.Anchor.Top;
  if (request.Placement == TMenuPlacement::OverAnchor) {
    // The checked row (or the first) lies over the anchor, its text on the anchor's text.
    const int row = std::max(0, request.Checked);
    const float textLeft =
        request.AnchorTextLeft > 0 ? request.AnchorTextLeft : request.Anchor.Left;
    x = textLeft - content.X - FView->ItemTextLeft();
    y = request.Anchor.Top + (request.Anchor.Height() - TMenuItem::RowHeight) / 2 - content.Y -
        TMenuItem::RowHeight * static_cast<float>(row);
    // The rows reach at least to the anchor's right end.
    const float rowsRight = x + width - FView->ContentInsets().Right;
    if (rowsRight < request.Anchor.Right) FView->SetWidth(width + request.Anchor.Right - rowsRight);
  }
  // Kept inside the root's area where it fits.
  x = std::clamp(x, area.Left, std::max(area.Left, area.Right - FView->Width()));
  y = std::clamp(y, area.Top, std::max(area.Top, area.Bottom - height));
  FView->SetBounds(std::round(x), std::round(y), FView->Width(), height);
  FView->Realign();
}

void TMenuPopup::DoGetUpdateRect(TRectF& r) const {
  r = FView->UpdateRect();
  // The panel's shadow falls a little beyond its picture, to the right and below.
  constexpr float ShadowReach = 8;
  r.Inflate(ShadowReach, ShadowReach);
}

void TMenuPopup::Close() {
  if (FClosing) return;
  FClosing = true;
  std::function<void()> closed = std::move(OnClosed);
  OnClosed = nullptr;
  if (closed) closed();
  if (TFmxObject* parent = Parent()) parent->RemoveObject(this); // frees this
}

void TMenuPopup::Choose(int index) {
  std::function<void(int)> choose = std::move(OnChoose);
  Close(); // frees this: only locals from here on
  if (choose && index >= 0) choose(index);
}

void TMenuPopup::PopupKeyDown(uint16_t key, char32_t keyChar, Native::TShiftState shift) {
  (void)keyChar;
  (void)shift;
  const int current = FView->Highlighted();
  switch (key) {
  case Native::vkDown:
    FView->SetHighlighted(FView->NextAvailable(current, 1));
    break;
  case Native::vkUp:
    FView->SetHighlighted(FView->NextAvailable(current, -1));
    break;
  case Native::vkReturn:
  case Native::vkSpace:
    Choose(current);
    break;
  case Native::vkEscape:
  case Native::vkTab:
    Close();
    break;
  default:
    break;
  }
}

void TMenuPopup::MouseMove(Native::TShiftState shift, TPointF local) {
  TControl::MouseMove(shift, local);
  FView->SetHighlighted(FView->ItemAtPoint(LocalToAbsolute(local)));
}

void TMenuPopup::MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TControl::MouseUp(button, shift, local);
  const TPointF absolute = LocalToAbsolute(local);
  const int row = FView->ItemAtPoint(absolute);
  if (row >= 0) {
    // An unavailable row is chosen by nothing: the menu stays open, as over its rim.
    if (FView->IsAvailable(row)) Choose(row);
    return;
  }
  if (FView->PointInObject(absolute)) return; // the panel's rim: stay open
  Close();
}

} // namespace Fmx
