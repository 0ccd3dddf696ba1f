#pragma once

// A rectangle of a native window that draws itself through the runtime. A view's frame is in its
// superview's coordinates; its own coordinates have their origin at its bottom-left corner with
// y growing upwards. Drawing sends drawRect: through the receiver's class at every paint, so
// exchanging that method changes every view of the class from the next paint on.

#include "platform/native/Geometry.h"
#include "platform/native/Runtime.h"

#include <cairo.h>
#include <memory>
#include <vector>

namespace Native {

class TNativeWindow;

class TNativeView : public TNativeObject {
public:
  // The root class of views; its drawRect: draws nothing.
  static TClass* Class();
  static TSel DrawRectSelector();
  // The encoding every drawRect: implementation has.
  static constexpr const char* DrawRectTypes = "v@:{NSRect={NSPoint=ff}{NSSize=ff}}";

  explicit TNativeView(const NSRect& frame) : TNativeView(Class(), frame) {}
  TNativeView(TClass* cls, const NSRect& frame) : TNativeObject(cls), FFrame(frame) {}

  const NSRect& Frame() const { return FFrame; }
  void SetFrame(const NSRect& frame);
  NSRect Bounds() const { return MakeRect(0, 0, FFrame.Size.Width, FFrame.Size.Height); }
  bool IsHidden() const { return FHidden; }
  void SetHidden(bool hidden);

  // Not owned: the superview owns this view; nullptr for the root (frame) view.
  TNativeView* Superview() const { return FSuperview; }
  // Not owned: the window this view belongs to, or nullptr before it is placed in one.
  TNativeWindow* Window() const { return FWindow; }
  const std::vector<std::unique_ptr<TNativeView>>& Subviews() const { return FSubviews; }
  // Takes ownership; subviews draw after their superview, in the order they were added.
  TNativeView* AddSubview(std::unique_ptr<TNativeView> view);

  // Between this view's coordinates and its window's (origin at the window's bottom-left).
  NSPoint ConvertPointToWindow(NSPoint p) const;
  NSPoint ConvertPointFromWindow(NSPoint p) const;
  NSRect ConvertRectToWindow(const NSRect& r) const;

  // The deepest visible view under p (window coordinates), or nullptr.
  TNativeView* HitTest(NSPoint windowPoint);

  // Marks the view, or a part of it in its own coordinates, for the window's next drawing pass.
  void SetNeedsDisplay();
  void SetNeedsDisplayInRect(const NSRect& rect);

  // Draws this view and its subviews where they meet dirty (window coordinates). cr's user space
  // must be the window's coordinates; each view draws with its own graphics context current and
  // its port clipped to its visible part. Called by the window only.
  void DrawTree(cairo_t* cr, const NSRect& dirty);

protected:
  void SetWindow(TNativeWindow* window);

private:
  NSRect FFrame;
  bool FHidden = false;
  TNativeView* FSuperview = nullptr;
  TNativeWindow* FWindow = nullptr;
  std::vector<std::unique_ptr<TNativeView>> FSubviews;
};

} // namespace Native
