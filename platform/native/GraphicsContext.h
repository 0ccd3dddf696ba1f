#pragma once

// The graphics context a view draws into. While the window draws a view it makes a context
// current; CurrentContext() answers it, and its port is the Cairo context of the window's
// surface. The port's user space is the drawing view's own space: origin at the view's
// bottom-left, y growing upwards, one unit per point (the window's scale is already applied).
//
// A canvas made later on the port may change its matrix and clip freely: the window saves the
// port's state before each view draws and restores it afterwards, so nothing leaks from one
// view's drawing into the next.

#include <cairo.h>

namespace Native {

class TGraphicsContext {
public:
  // port: not owned; it must outlive this context.
  explicit TGraphicsContext(cairo_t* port) : FPort(port) {}

  // The context of the view being drawn, or nullptr outside drawing.
  static TGraphicsContext* CurrentContext();
  cairo_t* GraphicsPort() const { return FPort; }

  // Makes a context current for the lifetime of the scope, with the port's state saved on entry
  // and restored on exit; scopes nest, and the previous context is current again afterwards.
  class TCurrentScope {
  public:
    explicit TCurrentScope(TGraphicsContext& context);
    ~TCurrentScope();
    TCurrentScope(const TCurrentScope&) = delete;
    TCurrentScope& operator=(const TCurrentScope&) = delete;

  private:
    TGraphicsContext* FPrevious;
    cairo_t* FPort;
  };

private:
  cairo_t* FPort;
};

// Moves the origin of the port's user space by (tx, ty) in its current units.
void CGContextTranslateCTM(cairo_t* context, double tx, double ty);

} // namespace Native
