/*
 * Registers the button class with its own drawRect:, which paints a filled, outlined circle. The
 * circle takes the kind's colour while the window is active or the group is hot, and grey
 * otherwise. The kind's symbol is drawn only while the button is hot and enabled. The setters
 * repaint only on an actual change.
 */
#include "platform/native/WindowButton.h"

#include "platform/native/GraphicsContext.h"
#include "platform/native/NativeWindow.h"

#include <cmath>
#include <numbers>

namespace Native {

namespace {

void SetColor(cairo_t* cr, uint32_t rgb, double darken = 1.0) {
  // Splits 0xRRGGBB into channels scaled by darken; e.g. 0xFC605C at 0.8 gives about 0.79, 0.30
  // and 0.29.
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0 * darken,
                       ((rgb >> 8) & 0xFF) / 255.0 * darken, (rgb & 0xFF) / 255.0 * darken);
}

void ButtonDrawRect(TId self, TSel, NSRect) {
  auto* button = dynamic_cast<TWindowButton*>(self);
  TGraphicsContext* context = TGraphicsContext::CurrentContext();
  // Returns without drawing when the receiver is not a button or no graphics context is current.
  if (!button || !context) return;
  cairo_t* cr = context->GraphicsPort();
  TNativeWindow* window = button->Window();
  bool active = window && window->IsActive();
  bool colored = button->IsEnabled() && (active || button->IsHot());
  uint32_t face =
      colored ? TWindowButton::FaceColor(button->Kind()) : TWindowButton::InactiveFaceColor;
  double r = TWindowButton::Diameter / 2;

  cairo_new_path(cr);
  // The radius r - 0.5 keeps the 1-unit stroke inside the 12-unit box: its outer edge lands
  // exactly at radius 6, so the view's clip does not cut it.
  cairo_arc(cr, r, r, r - 0.5, 0, 2 * std::numbers::pi);
  SetColor(cr, face, button->IsPressed() ? 0.8 : 1.0);
  cairo_fill_preserve(cr);
  SetColor(cr, face, 0.85);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  if (!button->IsHot() || !button->IsEnabled()) return;
  // The symbols: a cross, a bar and a plus, dark on the face.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_set_line_width(cr, 1.2);
  // Half-length of each symbol stroke about the centre; with r = 6 the cross runs from (2.8,2.8)
  // to (9.2,9.2).
  double a = 3.2;
  switch (button->Kind()) {
  case TWindowButtonKind::Close:
    cairo_move_to(cr, r - a, r - a);
    cairo_line_to(cr, r + a, r + a);
    cairo_move_to(cr, r - a, r + a);
    cairo_line_to(cr, r + a, r - a);
    break;
  case TWindowButtonKind::Minimize:
    cairo_move_to(cr, r - a - 0.8, r);
    cairo_line_to(cr, r + a + 0.8, r);
    break;
  case TWindowButtonKind::Zoom:
    cairo_move_to(cr, r - a, r);
    cairo_line_to(cr, r + a, r);
    cairo_move_to(cr, r, r - a);
    cairo_line_to(cr, r, r + a);
    break;
  }
  cairo_stroke(cr);
}

} // namespace

TClass* TWindowButton::Class() {
  static TClass* cls = [] {
    TClass* c = RegisterClass("TWindowButton", TNativeView::Class());
    class_addMethod(c, DrawRectSelector(), &ButtonDrawRect, DrawRectTypes);
    return c;
  }();
  return cls;
}

uint32_t TWindowButton::FaceColor(TWindowButtonKind kind) {
  switch (kind) {
  case TWindowButtonKind::Close:
    return 0xFC605C;
  case TWindowButtonKind::Minimize:
    return 0xFDBC40;
  case TWindowButtonKind::Zoom:
    return 0x34C84A;
  }
  // Reached only for a value outside the enumeration.
  return InactiveFaceColor;
}

void TWindowButton::SetPressed(bool pressed) {
  if (pressed == FPressed) return;
  FPressed = pressed;
  SetNeedsDisplay();
}

void TWindowButton::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  SetNeedsDisplay();
}

void TWindowButton::SetHot(bool hot) {
  if (hot == FHot) return;
  FHot = hot;
  SetNeedsDisplay();
}

} // namespace Native
