#pragma once
// TMenuPopup: a pop-up menu of text entries, open over the root of the control that asked for
// it (a pop-up box's menu, an edit's context menu). It is laid over the whole root, so that it
// hears every click while open, and holds the panel (TMenuView) above every other control.
//
// The control that opens it keeps a plain pointer to it and learns of its end through
// OnClosed. While open the menu owns the keyboard (IKeyboardPopup): the root hands it every key,
// whether or not its opener has the focus (a pop-up box inside a style never has it), and no
// key reaches the control behind. Closing frees the popup at once (nothing may touch it
// afterwards); OnChoose runs after that. The focus stays where it was throughout, so that the
// keys go back to the control that had them.
//
//   event                          effect
//   pointer moves over a row       that row is highlighted (off the rows, or an unavailable
//                                  row: none)
//   release on a row               OnChoose(row), closed; on an unavailable row, nothing
//   release elsewhere off the panel closed (the click does nothing else)
//   Up / Down                      highlight the previous / next available row (from none:
//                                  the last / first), stopping at the ends
//   Return, Space                  OnChoose(highlighted row), closed; with none, just closed
//   Escape, Tab                    closed, nothing chosen
//   any other key, typed character swallowed

#include "platform/fmx/Control.h"
#include "platform/fmx/KeyboardPopup.h"

#include <functional>
#include <string>
#include <vector>

namespace Fmx {

class TMenuView;

// Where the panel goes.
enum class TMenuPlacement {
  // The checked row over the anchor, its text where the anchor's text starts (a pop-up box).
  OverAnchor,
  // The panel's top-left at the anchor's top-left (a context menu at the pointer).
  AtAnchor,
};

struct TMenuRequest {
  std::vector<std::string> Entries;
  int Checked = -1;         // the row with the tick and the first highlight; -1 for none
  // Whether each entry can be chosen (an unavailable one draws greyed); empty: all can.
  std::vector<bool> Enabled;
  TRectF Anchor;            // absolute
  float AnchorTextLeft = 0; // absolute x where the anchor's text starts (OverAnchor)
  TMenuPlacement Placement = TMenuPlacement::OverAnchor;
};

class TMenuPopup : public TControl, public IKeyboardPopup {
  FMX_CLASS(TMenuPopup, TControl)
public:
  explicit TMenuPopup(TComponent* owner = nullptr);
  ~TMenuPopup() override;

  // Opens a menu over Root (the object whose children are the top-level controls): adds the
  // popup as Root's last child and answers it, or null without entries. Owned by Root's
  // children.
  static TMenuPopup* Open(TFmxObject& root, const TMenuRequest& request);

  // Frees the popup (through its parent) after OnClosed.
  void Close();
  // The keys of the table above.
  void PopupKeyDown(uint16_t key, char32_t keyChar, Native::TShiftState shift) override;

  TMenuView* View() const { return FView; }

  std::function<void(int index)> OnChoose;
  std::function<void()> OnClosed;

  void MouseMove(Native::TShiftState shift, TPointF local) override;
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;

protected:
  // The popup lies over the whole window but draws only its panel: a repaint of it (opening,
  // closing) covers the panel and its shadow, not the window under it.
  void DoGetUpdateRect(TRectF& r) const override;

private:
  void Place(const TMenuRequest& request, const TRectF& area);
  // Closes, then tells OnChoose.
  void Choose(int index);

  TMenuView* FView = nullptr; // a child
  bool FClosing = false;
};

} // namespace Fmx
