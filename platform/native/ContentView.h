#pragma once

// The client area of a native window, a subview of the frame view. Its drawRect: fills the
// window colour and hands the drawing to the window's delegate (TWindowDelegate::PaintContent),
// which is how the framework draws its forms.

#include "platform/native/View.h"

namespace Native {

class TContentView : public TNativeView {
public:
  static TClass* Class();
  // The window background behind the client area, 0xRRGGBB.
  static constexpr uint32_t BackgroundColor = 0xECECEC;

  explicit TContentView(const NSRect& frame) : TNativeView(Class(), frame) {}
};

} // namespace Native
