#pragma once
// TMenuItem: one row of a pop-up menu ("menuitemstyle"): its text, a tick while IsChecked (the
// chosen entry of a pop-up box), and the blue band with white text while IsSelected (the row
// under the pointer or picked by the keys). The menu places and drives it; it takes no input
// of its own. The style's picture and glyph places, shortcut and submenu arrow stay hidden:
// the menu's rows are plain text. An unavailable row (an action that cannot act now) draws
// its text greyed, as the platform's menus do, and is never highlighted.

#include "platform/fmx/controls/TextControl.h"

namespace Fmx {

class TMenuItem : public TTextControl {
  FMX_CLASS(TMenuItem, TTextControl)
public:
  explicit TMenuItem(TComponent* owner = nullptr);

  // The row's height in units.
  static constexpr float RowHeight = 20;

  // From the row's left edge to where its text starts, in units (the tick's column and the
  // text's margin), once the style is applied.
  float TextLeft() const;
  // The width the row needs to show its whole text.
  float NeededWidth() const;

  // An unavailable row is a disabled one, drawn greyed.
  bool Available() const { return Enabled(); }
  void SetAvailable(bool available);

protected:
  void ApplyStyle() override;

private:
  void ShowAvailability();
};

} // namespace Fmx
