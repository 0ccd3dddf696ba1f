#include "platform/fmx/RootHost.h"

#include "platform/fmx/Control.h"
#include "platform/fmx/ControlAligner.h"
#include "platform/fmx/KeyboardPopup.h"
#include "platform/fmx/StyledControl.h"
#include "platform/fmx/TabGroup.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>

namespace Fmx {

TRootHost::TRootHost(TFmxObject& root) : FRoot(root) {}

void TRootHost::SetFocused(TControl* control) {
  if (control == FFocused) return;
  if (control && !(control->CanFocus() && control->AbsoluteVisible() && control->AbsoluteEnabled())) return;
  TControl* old = FFocused;
  FFocused = control;
  if (old) old->SetIsFocused(false);
  if (control) control->SetIsFocused(true);
}

void TRootHost::ControlRemoved(TControl* control) {
  if (FFocused == control) {
    FFocused = nullptr;
    control->FIsFocused = false;
  }
  if (FHovered == control) {
    FHovered = nullptr;
    control->FIsMouseOver = false;
  }
  if (FCaptured == control) FCaptured = nullptr;
}

void TRootHost::Clear() {
  FFocused = nullptr;
  FCaptured = nullptr;
  FHovered = nullptr;
}

void TRootHost::Realign(const TRectF& clientRect, const TBounds* padding) {
  FClientRect = clientRect;
  FPadding = padding;
  Realign();
}

void TRootHost::Realign() { TControlAligner::AlignChildren(FRoot, FClientRect, FPadding); }

TControl* TRootHost::ObjectAtPoint(TPointF p) const {
  for (int i = FRoot.ChildrenCount() - 1; i >= 0; --i)
    if (auto* c = ObjectAs<TControl>(FRoot.Children(i)))
      if (TControl* hit = c->ObjectAtPoint(p)) return hit;
  return nullptr;
}

void TRootHost::SetHovered(TControl* control) {
  if (control == FHovered) return;
  TControl* old = FHovered;
  FHovered = control;
  if (old) old->SetIsMouseOver(false);
  if (control) control->SetIsMouseOver(true);
}

void TRootHost::UpdateHover(TPointF p) {
  if (FCaptured)
    SetHovered(FCaptured->PointInObject(p) ? FCaptured : nullptr);
  else
    SetHovered(ObjectAtPoint(p));
}

void TRootHost::MouseMove(Native::TShiftState shift, TPointF p) {
  UpdateHover(p);
  if (TControl* target = FCaptured ? FCaptured : FHovered) target->MouseMove(shift, target->AbsoluteToLocal(p));
}

void TRootHost::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF p) {
  UpdateHover(p);
  TControl* target = FCaptured ? FCaptured : FHovered;
  if (!target) return;
  if (target->CanFocus()) SetFocused(target);
  FCaptured = target;
  target->MouseDown(button, shift, target->AbsoluteToLocal(p));
}

void TRootHost::MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF p) {
  UpdateHover(p);
  TControl* target = FCaptured ? FCaptured : FHovered;
  FCaptured = nullptr;
  if (target) target->MouseUp(button, shift, target->AbsoluteToLocal(p));
  UpdateHover(p);
}

bool TRootHost::MouseWheel(Native::TShiftState shift, int wheelDelta) {
  bool handled = false;
  for (TControl* c = FCaptured ? FCaptured : FHovered; c && !handled; c = c->ParentControl())
    c->MouseWheel(shift, wheelDelta, handled);
  return handled;
}

void TRootHost::MouseLeave() {
  if (!FCaptured) SetHovered(nullptr);
}

IKeyboardPopup* TRootHost::KeyboardPopup() const {
  for (int i = FRoot.ChildrenCount() - 1; i >= 0; --i)
    if (IKeyboardPopup* popup = AsKeyboardPopup(FRoot.Children(i))) return popup;
  return nullptr;
}

void TRootHost::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  // A typed character comes after the press of its key: the character of a key that a pop-up
  // took (a Space that chose and closed a menu) is the pop-up's too, not the control's behind.
  const bool typed = key == Native::vkNone && keyChar != 0;
  IKeyboardPopup* popup = KeyboardPopup();
  if (popup || (typed && FPopupKeyHeld)) {
    if (!typed) FPopupKeyHeld = true;
    const uint16_t pressed = key;
    const char32_t character = keyChar;
    key = Native::vkNone;
    keyChar = 0;
    if (popup) popup->PopupKeyDown(pressed, character, shift); // may free the pop-up
    return;
  }
  if (!typed) FPopupKeyHeld = false;
  if (FFocused) FFocused->KeyDown(key, keyChar, shift);
  if (key == Native::vkTab && !(shift & (Native::ssCtrl | Native::ssAlt | Native::ssCommand))) {
    SelectNextTabStop(shift & Native::ssShift ? TTabDirection::Backward : TTabDirection::Forward);
    key = Native::vkNone;
    keyChar = 0;
  }
}

void TRootHost::KeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  FPopupKeyHeld = false;
  if (KeyboardPopup()) {
    key = Native::vkNone;
    keyChar = 0;
    return;
  }
  if (FFocused) FFocused->KeyUp(key, keyChar, shift);
}

// Is C a tab stop of First's group (First itself included)?
static bool InGroupOf(const TControl& c, const TControl& first) {
  if (&c == &first) return true;
  const ITabGroupMember* group = AsTabGroupMember(first);
  return group && c.CanFocus() && c.TabStop() && group->InTabGroupWith(c);
}

// The stop a tab group takes: Focused when it is a member, else the group's choice, else First.
static TControl* GroupStop(const std::vector<TControl*>& siblings, TControl& first,
                           const TControl* focused) {
  TControl* choice = nullptr;
  for (TControl* c : siblings) {
    if (!InGroupOf(*c, first)) continue;
    if (c == focused) return c;
    const ITabGroupMember* member = AsTabGroupMember(*c);
    if (!choice && member && member->IsTabGroupChoice()) choice = c;
  }
  return choice ? choice : &first;
}

// Tab groups (TabGroup.h) take one stop each, at the place of their first member.
static void CollectTabStops(const TFmxObject& parent, const TControl* focused,
                            std::vector<TControl*>& out) {
  const std::vector<TControl*> children = TabOrdered(parent);
  for (auto it = children.begin(); it != children.end(); ++it) {
    TControl* c = *it;
    if (c->CanFocus() && c->TabStop()) {
      const bool groupMet = std::any_of(children.begin(), it, [c](TControl* earlier) {
        return earlier->CanFocus() && earlier->TabStop() && InGroupOf(*c, *earlier);
      });
      if (!groupMet) out.push_back(GroupStop(children, *c, focused));
    }
    CollectTabStops(*c, focused, out);
  }
}

std::vector<TControl*> TRootHost::TabStops() const {
  std::vector<TControl*> out;
  CollectTabStops(FRoot, FFocused, out);
  return out;
}

void TRootHost::SelectNextTabStop(TTabDirection direction) {
  const std::vector<TControl*> stops = TabStops();
  if (stops.empty()) return;
  const auto n = static_cast<long>(stops.size());
  const long at = std::find(stops.begin(), stops.end(), FFocused) - stops.begin();
  long next;
  if (at == n)
    next = direction == TTabDirection::Forward ? 0 : n - 1;
  else
    next = direction == TTabDirection::Forward ? (at + 1) % n : (at - 1 + n) % n;
  SetFocused(stops[static_cast<std::size_t>(next)]);
}

// A hidden control, and all it holds, is prepared when it is shown (SetVisible asks for it):
// half the style copies of the demo window belong to parts that are hidden until used (the
// check boxes of list rows, collapsed tree items, the unused pair of a scroll bar's tracks).
static void PrepareTree(TFmxObject& parent) {
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    TFmxObject* child = parent.Children(i);
    if (auto* c = ObjectAs<TControl>(child)) {
      if (!c->Visible()) continue;
      c->PrepareForPaint();
    }
    PrepareTree(*child);
  }
}

static void RestyleTree(TFmxObject& parent) {
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    TFmxObject* child = parent.Children(i);
    if (auto* c = ObjectAs<TStyledControl>(child)) c->NeedStyleLookup();
    RestyleTree(*child);
  }
}

void TRootHost::StyleChanged() { RestyleTree(FRoot); }

void TRootHost::PrepareForPaint() {
  // Preparing can itself add objects (style copies): those are seen at the next paint.
  if (FPreparedSerial != TFmxObject::PrepareSerial()) {
    FPreparedSerial = TFmxObject::PrepareSerial();
    PrepareTree(FRoot);
  }
  Realign();
}

void TRootHost::Paint(TCanvas& canvas, const TRectF& dirty) {
  TControl::TPaintPass pass;
  TCanvasSaveState save(canvas);
  canvas.IntersectClipRect(dirty);
  for (int i = 0; i < FRoot.ChildrenCount(); ++i)
    if (auto* c = ObjectAs<TControl>(FRoot.Children(i))) c->PaintTo(canvas, dirty);
  // On top of everything: the framework's focus ring of a control whose style draws none.
  if (FFocused) FFocused->PaintFocusRing(canvas, dirty);
}

} // namespace Fmx
