/*
 * Implements the view tree: coordinates convert by summing frame origins up the superview chain,
 * and invalidation hands window rectangles to the window. DrawTree paints depth-first, clipping
 * each view to its visible part and sending drawRect: through the runtime. Subviews draw in
 * insertion order but are hit-tested in reverse, so the last added is on top both ways.
 */
#include "platform/native/View.h"

#include "platform/native/GraphicsContext.h"
#include "platform/native/NativeWindow.h"

namespace Native {

namespace {

// The root class's drawRect:, registered on that class so the selector sent in DrawTree has an
// implementation there.
void DrawNothing(TId, TSel, NSRect) {}

// Restores a Cairo context's state however the scope is left.
class TCairoStateGuard {
public:
  explicit TCairoStateGuard(cairo_t* cr) : FCr(cr) { cairo_save(cr); }
  ~TCairoStateGuard() { cairo_restore(FCr); }
  TCairoStateGuard(const TCairoStateGuard&) = delete;
  TCairoStateGuard& operator=(const TCairoStateGuard&) = delete;

private:
  cairo_t* FCr;
};

} // namespace

TClass* TNativeView::Class() {
  static TClass* cls = [] {
    TClass* c = RegisterClass("TNativeView", nullptr);
    class_addMethod(c, DrawRectSelector(), &DrawNothing, DrawRectTypes);
    return c;
  }();
  return cls;
}

TSel TNativeView::DrawRectSelector() {
  static TSel sel = sel_getUid("drawRect:");
  return sel;
}

void TNativeView::SetFrame(const NSRect& frame) {
  if (frame == FFrame) return;
  // Damages the old area before the frame changes and the new one after, so both where the view
  // was and where it now is get repainted.
  SetNeedsDisplay();
  FFrame = frame;
  SetNeedsDisplay();
}

void TNativeView::SetHidden(bool hidden) {
  if (hidden == FHidden) return;
  FHidden = hidden;
  // A hidden view draws nothing itself, so its superview's area under the frame must be repainted;
  // the frame is already in the superview's coordinates.
  if (FSuperview) FSuperview->SetNeedsDisplayInRect(FFrame);
}

TNativeView* TNativeView::AddSubview(std::unique_ptr<TNativeView> view) {
  view->FSuperview = this;
  view->SetWindow(FWindow);
  FSubviews.push_back(std::move(view));
  FSubviews.back()->SetNeedsDisplay();
  return FSubviews.back().get();
}

void TNativeView::SetWindow(TNativeWindow* window) {
  FWindow = window;
  for (auto& sub : FSubviews)
    sub->SetWindow(window);
}

NSPoint TNativeView::ConvertPointToWindow(NSPoint p) const {
  // Adds the origin of this view and of every ancestor; e.g. a view at (10,5) under a root at
  // (0,0) maps (2,3) to (12,8).
  for (const TNativeView* v = this; v; v = v->FSuperview) {
    p.X += v->FFrame.Origin.X;
    p.Y += v->FFrame.Origin.Y;
  }
  return p;
}

NSPoint TNativeView::ConvertPointFromWindow(NSPoint p) const {
  NSPoint origin = ConvertPointToWindow({0, 0});
  return {p.X - origin.X, p.Y - origin.Y};
}

NSRect TNativeView::ConvertRectToWindow(const NSRect& r) const {
  return NSRect{ConvertPointToWindow(r.Origin), r.Size};
}

TNativeView* TNativeView::HitTest(NSPoint windowPoint) {
  if (FHidden || !ConvertRectToWindow(Bounds()).Contains(windowPoint)) return nullptr;
  for (auto it = FSubviews.rbegin(); it != FSubviews.rend(); ++it)
    if (TNativeView* hit = (*it)->HitTest(windowPoint)) return hit;
  return this;
}

void TNativeView::SetNeedsDisplay() {
  SetNeedsDisplayInRect(Bounds());
}

void TNativeView::SetNeedsDisplayInRect(const NSRect& rect) {
  if (FWindow) FWindow->InvalidateWindowRect(ConvertRectToWindow(rect));
}

void TNativeView::DrawTree(cairo_t* cr, const NSRect& dirty) {
  if (FHidden) return;
  NSRect visible = Intersection(ConvertRectToWindow(Bounds()), dirty);
  if (visible.IsEmpty()) return;
  NSPoint origin = ConvertPointToWindow({0, 0});
  // The visible part in this view's own coordinates, which is what drawRect: receives.
  NSRect visibleHere{{visible.Origin.X - origin.X, visible.Origin.Y - origin.Y}, visible.Size};

  {
    TCairoStateGuard guard(cr);
    cairo_translate(cr, origin.X, origin.Y);
    cairo_rectangle(cr, visibleHere.Origin.X, visibleHere.Origin.Y, visibleHere.Size.Width,
                    visibleHere.Size.Height);
    cairo_clip(cr);
    cairo_new_path(cr);
    {
      TGraphicsContext context(cr);
      TGraphicsContext::TCurrentScope current(context);
      objc_msgSend<void, NSRect>(this, DrawRectSelector(), visibleHere);
    }
  }

  for (auto& sub : FSubviews)
    sub->DrawTree(cr, visible);
}

} // namespace Native
