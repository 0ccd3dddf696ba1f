/*
 * Draws the frame of a native window and builds its view tree. SystemDrawRect flips the port to
 * top-down coordinates and paints a popup's white face and rim, or a titled window's client
 * background, title bar, separator and caption inside rounded top corners. DrawOutline strokes the
 * titled rim separately, for drawing over everything else. The constructor adds the content view
 * and three buttons as subviews with empty frames, and Layout sizes them from the window's frame;
 * it runs again whenever the size or style changes.
 */
#include "platform/native/FrameView.h"

#include "platform/native/BezierPath.h"
#include "platform/native/GraphicsContext.h"
#include "platform/native/NativeWindow.h"

#include <numbers>
#include <pango/pangocairo.h>

namespace Native {

namespace {

// The system look, 0xRRGGBB.
constexpr uint32_t TitleTopActive = 0xEBEBEB;
constexpr uint32_t TitleBottomActive = 0xD5D5D5;
constexpr uint32_t TitleInactive = 0xF6F6F6;
constexpr uint32_t RimColor = 0xB1B1B1;
constexpr uint32_t SeparatorColor = 0xC1C1C1;
constexpr uint32_t CaptionActive = 0x4D4D4D;
constexpr uint32_t CaptionInactive = 0xA8A8A8;
constexpr uint32_t PopupFace = 0xFFFFFF;
constexpr int CaptionFontSize = 13;

// Unpacks 0xRRGGBB into Cairo's 0 to 1 channels; 0xB1B1B1 gives 177/255, about 0.694, for each
// channel.
void SetColor(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

// A path with rounded top corners and square bottom ones, in top-down coordinates.
void TopRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_path(cr);
  // Starts at the bottom-left and climbs the left edge. Each cairo_arc adds a line to its start,
  // and close_path draws the square bottom edge. With y growing down, angles from pi to 1.5 pi
  // sweep the top-left corner.
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + r);
  cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
  cairo_arc(cr, x + w - r, y + r, r, 1.5 * std::numbers::pi, 2 * std::numbers::pi);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
}

void DrawCaption(cairo_t* cr, const std::string& caption, double width, bool active) {
  if (caption.empty()) return;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Inter, DejaVu Sans");
  // The absolute size is in user units, so the port's matrix scales the caption with the window.
  pango_font_description_set_absolute_size(font, CaptionFontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, caption.c_str(), -1);
  // The caption keeps clear of the buttons on both sides so that it stays centred.
  double room = width - 2 * (TWindowButton::FirstLeft + 3 * TWindowButton::Pitch);
  // The layout is released on this early exit too, since it was created above.
  if (room < 1) {
    g_object_unref(layout);
    return;
  }
  pango_layout_set_width(layout, static_cast<int>(room * PANGO_SCALE));
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  // x equals the reserved margin, and the layout is room wide with centred alignment, so the text
  // centres on the whole window.
  double x = (width - room) / 2;
  // Centres the text's logical height vertically in the bar.
  double y = (TNativeWindow::TitleBarHeight - logical.height) / 2;
  cairo_move_to(cr, x, y);
  SetColor(cr, active ? CaptionActive : CaptionInactive);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

} // namespace

void TFrameView::SystemDrawRect(TId self, TSel, NSRect dirty) {
  auto* view = dynamic_cast<TFrameView*>(self);
  TGraphicsContext* context = TGraphicsContext::CurrentContext();
  // A receiver that is not a frame view, a call outside drawing, or a view without a window draws
  // nothing.
  if (!view || !context || !view->Window()) return;
  cairo_t* cr = context->GraphicsPort();
  TNativeWindow& window = *view->Window();
  double w = view->Bounds().Size.Width, h = view->Bounds().Size.Height;

  // The look is drawn top-down.
  cairo_translate(cr, 0, h);
  cairo_scale(cr, 1, -1);

  if (window.Style() == TWindowStyle::Popup) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, PopupFace);
    cairo_fill_preserve(cr);
    // The half-unit inset centres the 1-unit line on the outermost unit inside the bounds.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    SetColor(cr, RimColor);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return;
  }

  const double bar = TNativeWindow::TitleBarHeight;
  bool active = window.IsActive();
  TopRoundedRect(cr, 0, 0, w, h, TFrameView::CornerRadius);
  // Everything drawn after this stays inside the rounded top corners.
  cairo_clip(cr);

  // In top-down space the client area runs from the bar's lower edge at y = bar down to h.
  cairo_rectangle(cr, 0, bar, w, h - bar);
  SetColor(cr, TContentView::BackgroundColor);
  cairo_fill(cr);

  // Damage below the bar (a caret, a hovered control) need not lay out the caption again.
  if (dirty.Top() <= h - bar) return;

  // This is reached only when the dirty rectangle, in bottom-up view space, rises above h - bar.
  // With h 400 and a bar 30 high, a dirty top of 360 returns early, while 380 repaints the bar.
  cairo_rectangle(cr, 0, 0, w, bar);
  if (active) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, bar);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0xEB / 255.0, 0xEB / 255.0, 0xEB / 255.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0xD5 / 255.0, 0xD5 / 255.0, 0xD5 / 255.0);
    // Ties the literal gradient stops to the named colours, so changing one without the other
    // fails to compile.
    static_assert(TitleTopActive == 0xEBEBEB && TitleBottomActive == 0xD5D5D5);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
  } else {
    SetColor(cr, TitleInactive);
    cairo_fill(cr);
  }

  // Separator between bar and client area; the outline comes over everything (DrawOutline).
  cairo_rectangle(cr, 0, bar - 1, w, 1);
  // The separator is the bar's last unit row, painted over the gradient.
  SetColor(cr, SeparatorColor);
  cairo_fill(cr);

  DrawCaption(cr, window.Caption(), w, active);
}

// The save and restore keep the flip and the path out of the caller's state. The 0.5 inset centres
// the line on the edge units.
void TFrameView::DrawOutline(cairo_t* cr, double width, double height) {
  cairo_save(cr);
  cairo_translate(cr, 0, height);
  cairo_scale(cr, 1, -1);
  TopRoundedRect(cr, 0.5, 0.5, width - 1, height - 1, TFrameView::CornerRadius);
  SetColor(cr, RimColor);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

TClass* TFrameView::Class() {
  static TClass* cls = [] {
    TClass* c = RegisterClass("TFrameView", TNativeView::Class());
    // drawRect: is defined on this class itself, so replacing it here leaves TNativeView's own
    // method alone.
    class_addMethod(c, DrawRectSelector(), &SystemDrawRect, DrawRectTypes);
    return c;
  }();
  return cls;
}

TClass* TFrameView::RegisterFrameClass(const char* name) {
  TClass* c = RegisterClass(name, Class());
  // The method is added on the new subclass itself, so exchanging its drawRect: does not touch
  // Class() or other frame classes.
  class_addMethod(c, DrawRectSelector(), &SystemDrawRect, DrawRectTypes);
  return c;
}

TFrameView::TFrameView(TClass* cls, TNativeWindow& window)
    : TNativeView(cls, MakeRect(0, 0, window.Frame().Size.Width, window.Frame().Size.Height)) {
  // The window is set before Layout, which reads the window's frame and style.
  SetWindow(&window);
  FContentView =
      static_cast<TContentView*>(AddSubview(std::make_unique<TContentView>(MakeRect(0, 0, 0, 0))));
  // Each button is stored at the slot its kind converts to, the same index Button() reads.
  for (auto kind : {TWindowButtonKind::Close, TWindowButtonKind::Minimize, TWindowButtonKind::Zoom})
    FButtons[static_cast<size_t>(kind)] = static_cast<TWindowButton*>(
        AddSubview(std::make_unique<TWindowButton>(kind, MakeRect(0, 0, 0, 0))));
  Layout();
}

void TFrameView::Layout() {
  TNativeWindow* window = Window();
  float w = window->Frame().Size.Width, h = window->Frame().Size.Height;
  SetFrame(MakeRect(0, 0, w, h));
  bool titled = window->Style() == TWindowStyle::Titled;
  float bar = titled ? TNativeWindow::TitleBarHeight : 0;
  // With the origin at the bottom-left, the content fills everything under the bar. A popup's bar
  // of 0 gives it the whole frame, and a window shorter than the bar gets height 0.
  FContentView->SetFrame(MakeRect(0, 0, w, std::max(0.0f, h - bar)));
  // The bar spans h - bar to h, so its centre is h - bar / 2, and the button's bottom is half a
  // diameter below that. With h 400, bar 28 and diameter 12, bottom is 380 and the button spans
  // 380 to 392 around 386.
  float bottom = h - (bar + TWindowButton::Diameter) / 2; // centred in the bar
  for (size_t i = 0; i < FButtons.size(); ++i) {
    // A popup's buttons are hidden but still get frames.
    FButtons[i]->SetHidden(!titled);
    FButtons[i]->SetFrame(MakeRect(TWindowButton::FirstLeft + i * TWindowButton::Pitch, bottom,
                                   TWindowButton::Diameter, TWindowButton::Diameter));
  }
}

} // namespace Native
