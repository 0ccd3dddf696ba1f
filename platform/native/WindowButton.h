#pragma once

// The close, minimise and zoom buttons at the left of a title bar. Each is a subview of the frame
// view, drawn after it, and is tracked by the window's pointer handling (TNativeWindow), so they
// work whatever implementation draws the frame.

#include "platform/native/View.h"

namespace Native {

enum class TWindowButtonKind : uint8_t { Close, Minimize, Zoom };

class TWindowButton : public TNativeView {
public:
  static TClass* Class();
  static constexpr float Diameter = 12;
  // Left edge of the first button, and the distance from one button's left edge to the next.
  static constexpr float FirstLeft = 8;
  static constexpr float Pitch = 20;
  // Fill colours (0xRRGGBB) of an active window's buttons, and of every button while inactive.
  static uint32_t FaceColor(TWindowButtonKind kind);
  static constexpr uint32_t InactiveFaceColor = 0xDCDCDC;

  TWindowButton(TWindowButtonKind kind, const NSRect& frame)
      : TNativeView(Class(), frame), FKind(kind) {}

  TWindowButtonKind Kind() const { return FKind; }
  // Pressed: the pointer went down on this button and is still over it.
  bool IsPressed() const { return FPressed; }
  void SetPressed(bool pressed);
  // Hot: the pointer is over the group of buttons; the buttons then show their symbols.
  bool IsHot() const { return FHot; }
  void SetHot(bool hot);
  // An unavailable button draws as an inactive window's, shows no symbol and takes no clicks.
  bool IsEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

private:
  TWindowButtonKind FKind;
  bool FPressed = false;
  bool FHot = false;
  bool FEnabled = true;
};

} // namespace Native
