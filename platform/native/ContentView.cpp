/*
 * Registers the content view's class, whose drawRect: paints the window colour over the whole
 * port. It then flips the port to top-down coordinates and passes the dirty area to the window
 * delegate.
 */
#include "platform/native/ContentView.h"

#include "platform/native/GraphicsContext.h"
#include "platform/native/NativeWindow.h"

namespace Native {

namespace {

void ContentDrawRect(TId self, TSel, NSRect dirty) {
  auto* view = dynamic_cast<TContentView*>(self);
  TGraphicsContext* context = TGraphicsContext::CurrentContext();
  if (!view || !context) return;
  cairo_t* cr = context->GraphicsPort();
  cairo_set_source_rgb(cr, ((TContentView::BackgroundColor >> 16) & 0xFF) / 255.0,
                       ((TContentView::BackgroundColor >> 8) & 0xFF) / 255.0,
                       (TContentView::BackgroundColor & 0xFF) / 255.0);
  cairo_paint(cr);
  TNativeWindow* window = view->Window();
  TWindowDelegate* delegate = window ? window->Delegate() : nullptr;
  if (!delegate) return;
  // The delegate works top-down, like the framework's forms.
  float height = view->Frame().Size.Height;
  cairo_translate(cr, 0, height);
  cairo_scale(cr, 1, -1);
  // The dirty rectangle is flipped the same way. With a height of 300, a dirty rectangle from y
  // 200 to 250 becomes client y 50.
  NSRect clientDirty =
      MakeRect(dirty.Origin.X, height - dirty.Top(), dirty.Size.Width, dirty.Size.Height);
  delegate->PaintContent(cr, clientDirty);
}

} // namespace

TClass* TContentView::Class() {
  // The lambda runs once, on the first call, so the class and its drawRect: are registered once.
  static TClass* cls = [] {
    TClass* c = RegisterClass("TContentView", TNativeView::Class());
    class_addMethod(c, DrawRectSelector(), &ContentDrawRect, DrawRectTypes);
    return c;
  }();
  return cls;
}

} // namespace Native
