/*
 * Forwards each native window callback to the matching entry point of the form it was built with,
 * changing only the shape of points, rectangles, sizes and wheel steps on the way. It keeps no
 * state beyond the form reference. Clicks pick up a double-click flag from their count, wheel
 * deltas are scaled to steps of 120, and key presses reach the form without a character.
 */
#include "platform/fmx/FormWindowDelegate.h"

#include "platform/fmx/CommonCustomForm.h"

#include <cmath>

namespace Fmx {

namespace {
// Same coordinates, only the type changes; the native point is already in the form's client space.
TPointF ToPoint(Native::NSPoint p) { return TPointF(p.X, p.Y); }
// A second click of a quick succession arrives as a double click.
Native::TShiftState WithClicks(Native::TShiftState shift, int clickCount) {
  // Any count of 2 or more adds ssDouble, so a triple click also arrives as a double click; a
  // count of 1 leaves Shift untouched.
  return clickCount >= 2 ? Native::TShiftState(shift | Native::ssDouble) : shift;
}
} // namespace

// A dirty box at origin (10, 20) with size 30 x 40 becomes TRectF(10, 20, 40, 60): left, top,
// right, bottom.
void TFormWindowDelegate::PaintContent(cairo_t* cr, const Native::NSRect& dirty) {
  // The native dirty box is top-down client points already; only the shape of the type differs.
  FForm.PaintTo(cr, TRectF(dirty.Origin.X, dirty.Origin.Y, dirty.Origin.X + dirty.Size.Width,
                           dirty.Origin.Y + dirty.Size.Height));
}

void TFormWindowDelegate::WillDisplay() {
  FForm.PrepareToPaint();
}

void TFormWindowDelegate::MouseLeave() { FForm.MouseLeave(); }

void TFormWindowDelegate::MouseMove(const Native::TMouseEventArgs& args) {
  FForm.MouseMove(args.Shift, ToPoint(args.Position));
}

void TFormWindowDelegate::MouseDown(const Native::TMouseEventArgs& args) {
  FForm.MouseDown(args.Button, WithClicks(args.Shift, args.ClickCount), ToPoint(args.Position));
}

void TFormWindowDelegate::MouseUp(const Native::TMouseEventArgs& args) {
  FForm.MouseUp(args.Button, args.Shift, ToPoint(args.Position));
}

void TFormWindowDelegate::MouseWheel(const Native::TWheelEventArgs& args) {
  // The fractional native delta is scaled to steps of 120 and rounded: DeltaY 1.0 gives 120, 0.5
  // gives 60, -0.25 gives -30.
  FForm.MouseWheel(args.Shift, static_cast<int>(std::lround(args.DeltaY * 120)));
}

void TFormWindowDelegate::KeyDown(const Native::TKeyEventArgs& args) {
  uint16_t key = args.Key;
  // The character is always 0 on a key press; typed text reaches the form separately through
  // TextInput.
  char32_t keyChar = 0;
  FForm.KeyDown(key, keyChar, args.Shift);
}

void TFormWindowDelegate::KeyUp(const Native::TKeyEventArgs& args) {
  uint16_t key = args.Key;
  char32_t keyChar = 0;
  FForm.KeyUp(key, keyChar, args.Shift);
}

void TFormWindowDelegate::TextInput(const std::string& text) { FForm.TextInput(text); }

void TFormWindowDelegate::Activated() { FForm.WindowActivated(true); }

void TFormWindowDelegate::Deactivated() { FForm.WindowActivated(false); }

bool TFormWindowDelegate::CloseQuery() { return FForm.CloseQuery(); }

void TFormWindowDelegate::Closed() { FForm.WindowClosed(); }

void TFormWindowDelegate::Resized(const Native::NSSize& clientSize) {
  FForm.WindowResized(TSizeF{clientSize.Width, clientSize.Height});
}

} // namespace Fmx
