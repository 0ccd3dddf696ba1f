#pragma once
// TRootHost: what the top of a control tree does for its controls, kept apart from the form so
// that a form and a test scene share it. A root owns one and forwards to it: its IRoot state
// (focused, captured), hit testing, the pointer (hover, capture, press), keys (to an open
// pop-up that owns the keyboard; else Tab and Shift+Tab through the tab stops, the rest to the
// focused control), the realignment of its direct children, and the paint pass over a dirty
// rectangle.
//
// Pointer, one event at a time (P is the pointer, C the captured control, H the hovered one):
//
//   event       condition                 effect
//   move        no capture                H := topmost hit-testable control at P (IsMouseOver
//                                         moves from the old H to the new one); H gets MouseMove
//   move        C set                     IsMouseOver of C follows whether P is on C; only C
//                                         gets MouseMove
//   down        control X at P (or C)     X takes the focus if it can; C := X; X gets MouseDown
//                                         (the base sets IsPressed)
//   up          C set                     C gets MouseUp (IsPressed cleared, Click if the
//                                         pointer is still on it); C := none; hover as for move
//   leave       no capture                H := none
//   wheel       H set (or C)              H, then its parents until one handles it
//
// Coordinates are the root's client coordinates in logical units.

#include "platform/fmx/Types.h"
#include "platform/native/Events.h"

#include <vector>

namespace Fmx {

class TCanvas;
class TControl;
class TFmxObject;
class IKeyboardPopup;

enum class TTabDirection { Forward, Backward };

class TRootHost {
public:
  // Root is the object whose children are the top-level controls; it outlives the host.
  explicit TRootHost(TFmxObject& root);
  TRootHost(const TRootHost&) = delete;
  TRootHost& operator=(const TRootHost&) = delete;

  // --- The root's state (IRoot forwards here) ----------------------------------------------
  TControl* Focused() const { return FFocused; }
  // Moves the focus to Control, which must be able to take it (CanFocus, visible, enabled);
  // otherwise nothing changes. Null leaves no control focused. The old control loses
  // IsFocused before the new one gains it; each raises "IsFocused" as its rules allow.
  void SetFocused(TControl* control);
  TControl* Captured() const { return FCaptured; }
  void SetCaptured(TControl* control) { FCaptured = control; }
  TControl* Hovered() const { return FHovered; }
  // A control leaves the tree: forget it as focused, captured or hovered (no triggers).
  void ControlRemoved(TControl* control);
  // Forgets every control at once, before the root frees its children.
  void Clear();

  // --- Layout ------------------------------------------------------------------------------
  // Lays the root's children out inside ClientRect and Padding (null for none); both are
  // remembered for the realignment at each paint.
  void Realign(const TRectF& clientRect, const TBounds* padding = nullptr);
  void Realign();

  // --- Input -------------------------------------------------------------------------------
  TControl* ObjectAtPoint(TPointF p) const;
  void MouseMove(Native::TShiftState shift, TPointF p);
  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF p);
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF p);
  void MouseLeave();
  // The wheel goes to the control under the pointer and, while none handles it, to each
  // control above it; answers whether one did.
  bool MouseWheel(Native::TShiftState shift, int wheelDelta);
  // An open pop-up that owns the keyboard (IKeyboardPopup, the topmost child of the root that
  // is one) takes every key, and the characters typed by a key it took, all marked handled:
  // none reaches the focused control. Otherwise the focused control sees the key first; a Tab
  // it leaves unhandled moves the focus (Shift for backwards) and is then marked handled.
  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift);
  void KeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift);
  // The open pop-up that owns the keyboard, or null.
  IKeyboardPopup* KeyboardPopup() const;

  // The controls Tab visits, in order: each parent's children sorted by TabOrder (those
  // without one after, in child order), every control followed by its own children. Hidden
  // and disabled branches and style copies are left out. A tab group (TabGroup.h) is one
  // stop: its focused member, else its choice (a checked radio button), else its first.
  std::vector<TControl*> TabStops() const;
  // Focuses the tab stop after (or before) the focused control, wrapping around.
  void SelectNextTabStop(TTabDirection direction);

  // The active style or the style book changed: every styled control frees its copy and
  // looks its style up again before the next paint.
  void StyleChanged();

  // --- Painting ----------------------------------------------------------------------------
  // Lets every control take its style, then realigns: call before painting.
  void PrepareForPaint();
  // Paints the controls whose update rectangles meet Dirty, clipped to it, then the focused
  // control's framework focus ring (TControl::PaintFocusRing) over them. The canvas's matrix
  // maps client coordinates on entry and is left as it was.
  void Paint(TCanvas& canvas, const TRectF& dirty);

private:
  void UpdateHover(TPointF p);
  void SetHovered(TControl* control);

  TFmxObject& FRoot;
  TControl* FFocused = nullptr;  // in the root's tree, not owned
  TControl* FCaptured = nullptr; // likewise
  TControl* FHovered = nullptr;  // likewise
  bool FPopupKeyHeld = false;    // a pop-up took the last key pressed, which is not yet up
  TRectF FClientRect;
  const TBounds* FPadding = nullptr; // the root's, not owned
  uint64_t FPreparedSerial = 0;      // TFmxObject::PrepareSerial() at the last full preparation
};

} // namespace Fmx
