#pragma once
// TCustomEdit: a single-line text field ("editstyle" for TEdit). The style draws the field and
// its focus ring; the edit draws its text, selection and caret into the style's "content" part
// (TEditTextLayer), in the colour of the "foreground" brush, with the "selection" brush and
// the "font" part's size; it hides an empty "buttons" part, and shows the "prompt" part with
// TextPrompt while the text is empty.
//
// Input, for the focused edit (Shift extends the selection with every caret key):
//
//   event                         effect
//   character (key 0, char >= 32) replaces the selection, or inserts at the caret
//   Backspace / Delete            removes the selection, or the code point before / after
//   Left, Right, Home, End        moves the caret (see TEditTextModel)
//   Ctrl+A (or Command+A)         selects everything
//   Ctrl+Z, Ctrl+Shift+Z          undo and redo the last changes (TEditUndoHistory groups
//                                 typing by word)
//   Ctrl+C, Ctrl+X, Ctrl+V        copy, cut, paste through the backend's clipboard (pasted
//                                 line breaks and tabs become spaces); unhandled without a
//                                 running platform
//   Return, Escape, Tab           left unhandled for the form
//   press                         caret to the nearest character boundary (Shift: extend;
//                                 a double click selects everything)
//   drag (pressed)                extends the selection to the pointer
//   right-button press            the context menu (TMenuPopup at the pointer): Cut, Copy,
//                                 Paste, Select All, each as its key does; while it is open
//                                 it owns the keys (see TMenuPopup). Cut and Copy are
//                                 unavailable without a selection, Paste while the clipboard
//                                 holds no text, Select All while the text is empty
//
// After each of these the text scrolls so that the caret is in view, and the caret blinks
// again from its shown half (TCaretBlinkAnimation on the animation clock). While the window is
// not the active one the caret is hidden and its blink stopped (no repaints), as the focus ring
// is; both come back when the window is active again.

#include "platform/fmx/StyledControl.h"
#include "platform/fmx/controls/EditTextModel.h"
#include "platform/fmx/controls/EditUndoHistory.h"
#include "platform/fmx/controls/TouchManager.h"
#include "platform/graphics/TextSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fmx {

class TCaretBlinkAnimation;
class TMenuPopup;
class TEditTextLayer;

class TCustomEdit : public TStyledControl {
  FMX_CLASS(TCustomEdit, TStyledControl)
public:
  explicit TCustomEdit(TComponent* owner = nullptr);
  ~TCustomEdit() override;

  const std::string& Text() const { return FModel.Text(); }
  // Replaces the text; the caret goes to the end, the view scrolls to show it.
  void SetText(const std::string& v);
  const std::string& TextPrompt() const { return FTextPrompt; }
  void SetTextPrompt(const std::string& v);
  TTouchManager* Touch() const { return FTouch.get(); }

  const TEditTextModel& Model() const { return FModel; }
  int SelStart() const { return static_cast<int>(FModel.SelStart()); }
  int SelLength() const { return static_cast<int>(FModel.SelEnd() - FModel.SelStart()); }
  std::string SelText() const { return FModel.SelectedText(); }
  int CaretPosition() const { return static_cast<int>(FModel.Caret()); }
  void SetCaretPosition(int v);
  void SelectAll();
  // Undo and redo, as Ctrl+Z and Ctrl+Shift+Z do; each answers whether it changed the text.
  bool Undo();
  bool Redo();
  const TEditUndoHistory& History() const { return FHistory; }
  // The entries of the context menu, in order.
  static const std::vector<std::string>& ContextMenuEntries();
  // The open context menu, or null.
  TMenuPopup* ContextMenu() const { return FMenu; }
  // Opens the context menu with its top-left at an absolute point.
  void ShowContextMenu(TPointF absolute);

  // Called after every change of Text, by the user or by SetText.
  std::function<void(TCustomEdit&)> OnChange;

  // --- What TEditTextLayer draws ------------------------------------------------------------
  // The distance the text is scrolled to the left, in units.
  float ScrollOffset() const { return FScrollOffset; }
  // The x of byte position Position of the text, unscrolled, in units from the text's start.
  float TextX(std::size_t position) const;
  float LineHeight() const;
  const TTextSettings& EditTextSettings() const { return *FTextSettings; }
  TAlphaColor SelectionColor() const { return FSelectionColor; }
  // Focused in the active window and in the shown half of the blink.
  bool CaretShown() const;
  // The width of the area the text scrolls in (the content part's; the control's without a
  // style).
  float ViewWidth() const;

  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) override;
  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) override;
  void MouseMove(Native::TShiftState shift, TPointF local) override;

protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoEnter() override;
  void DoExit() override;
  // The window went inactive: the caret hides and stops blinking; back in the active window it
  // blinks again from its shown half.
  void DoActiveChanged() override;
  void Resize() override;

  // The byte position nearest to a point in the control's own coordinates.
  std::size_t PositionAtPoint(TPointF local) const;
  // After a change the user made: scroll, restart the blink, repaint.
  void UserChanged(bool textChanged);

private:
  void ScrollToCaret();
  void UpdatePrompt();
  void TextChanged();

  TEditTextModel FModel;
  TEditUndoHistory FHistory;
  std::string FTextPrompt;
  std::unique_ptr<TTouchManager> FTouch;
  std::unique_ptr<TTextSettings> FTextSettings;
  TAlphaColor FSelectionColor = 0x7F0069DA;
  float FScrollOffset = 0;
  TEditTextLayer* FLayer = nullptr;        // in the style copy's "content", owned through it
  TCaretBlinkAnimation* FBlink = nullptr;  // a child, owned through the children
  TMenuPopup* FMenu = nullptr;             // a child of the root, owned through its children
};

} // namespace Fmx
