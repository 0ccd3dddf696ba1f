/*
 * Keeps the context being drawn in one static pointer. Each TCurrentScope sets it, saves its
 * port's Cairo state, and on destruction restores both in stack order.
 */
#include "platform/native/GraphicsContext.h"

namespace Native {

namespace {
TGraphicsContext* Current = nullptr; // main thread only
} // namespace

TGraphicsContext* TGraphicsContext::CurrentContext() {
  return Current;
}

TGraphicsContext::TCurrentScope::TCurrentScope(TGraphicsContext& context)
    : FPrevious(Current), FPort(context.GraphicsPort()) {
  cairo_save(FPort);
  Current = &context;
}

TGraphicsContext::TCurrentScope::~TCurrentScope() {
  cairo_restore(FPort);
  Current = FPrevious;
}

void CGContextTranslateCTM(cairo_t* context, double tx, double ty) {
  if (context) cairo_translate(context, tx, ty);
}

} // namespace Native
