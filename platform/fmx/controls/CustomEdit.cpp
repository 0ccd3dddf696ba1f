/*
 * Implements a single-line text field on top of TEditTextModel, which holds the text, caret and
 * selection, and TEditUndoHistory, which records the steps. Keyboard, mouse and context-menu input
 * change the model, then call UserChanged. That call scrolls the caret into view, restarts the
 * caret blink and repaints, and raises OnChange when the text changed. ApplyStyle reads colours
 * and font from the style and places a TEditTextLayer in the style's "content" part. The layer
 * draws by reading back ScrollOffset, TextX, CaretShown and the model.
 */
#include "platform/fmx/controls/CustomEdit.h"

#include "platform/fmx/FmxUnits.h"
#include "platform/fmx/PlatformNative.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/controls/CaretBlinkAnimation.h"
#include "platform/fmx/controls/EditTextLayer.h"
#include "platform/fmx/controls/MenuPopup.h"
#include "platform/fmx/controls/TextControl.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TCustomEdit,
  .Property("CanFocus", static_cast<bool (TCustomEdit::*)() const>(&TControl::CanFocus),
            static_cast<void (TCustomEdit::*)(bool)>(&TControl::SetCanFocus), true)
  .Object("Touch", &TCustomEdit::Touch)
  .Property("TextPrompt", &TCustomEdit::TextPrompt, &TCustomEdit::SetTextPrompt, std::string())
  .Property("Text", &TCustomEdit::Text, &TCustomEdit::SetText, std::string()))

namespace {

constexpr float DefaultFontSize = 13.0f;

// Encodes one code point as UTF-8. For example, U+00E9 becomes 0xC3 (0xC0 | 0xE9 >> 6) followed by
// 0xA9 (0x80 | 0xE9 & 0x3F).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The backend's clipboard, or null while no platform is running.
Native::TBackend* ClipboardHolder() {
  TPlatformNative* platform = PlatformNative();
  return platform ? &platform->Backend() : nullptr;
}

// Pasted text in one line: every control character (line breaks, tabs) becomes a space.
std::string OneLine(std::string text) {
  // Bytes of multi-byte UTF-8 sequences are 0x80 or above and so stay untouched.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

bool IsTypedCharacter(char32_t c) {
  // Rejects control characters, DEL, values beyond Unicode and surrogate halves, so AppendUtf8
  // only ever encodes a valid scalar value.
  return c >= 0x20 && c != 0x7F && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

} // namespace

TCustomEdit::TCustomEdit(TComponent* owner)
    : TStyledControl(owner), FTouch(std::make_unique<TTouchManager>()),
      FTextSettings(std::make_unique<TTextSettings>()) {
  SetCanFocus(true);
  FTextSettings->Font()->SetSize(DefaultFontSize);
  FTextSettings->SetVertAlign(TTextAlign::Center);
  auto blink = std::make_unique<TCaretBlinkAnimation>();
  blink->OnBlink = [this] { Repaint(); };
  FBlink = static_cast<TCaretBlinkAnimation*>(AddObject(std::move(blink)));
}

TCustomEdit::~TCustomEdit() {
  // The menu outlives the edit in the root's children: it must not call back.
  if (TMenuPopup* menu = FMenu) {
    // Callbacks are cleared before Close, so OnClosed cannot write FMenu of an edit already being
    // destroyed.
    FMenu = nullptr;
    menu->OnChoose = nullptr;
    menu->OnClosed = nullptr;
    menu->Close();
  }
}

const std::vector<std::string>& TCustomEdit::ContextMenuEntries() {
  static const std::vector<std::string> entries{"Cut", "Copy", "Paste", "Select All"};
  return entries;
}

void TCustomEdit::ShowContextMenu(TPointF absolute) {
  IRoot* root = Root();
  // At most one menu is open at a time, and none opens without a root to hold it.
  if (FMenu || !root) return;
  TMenuRequest request;
  request.Entries = ContextMenuEntries();
  // Cut and Copy need a selection, Paste text on the clipboard, Select All some text; without a
  // running platform there is no clipboard at all.
  Native::TBackend* clipboard = ClipboardHolder();
  request.Enabled = {clipboard && FModel.HasSelection(), clipboard && FModel.HasSelection(),
                     clipboard && clipboard->HasClipboardText(), !FModel.Text().empty()};
  // A zero-size anchor at the pointer.
  request.Anchor = TRectF(absolute.X, absolute.Y, absolute.X, absolute.Y);
  request.Placement = TMenuPlacement::AtAnchor;
  FMenu = TMenuPopup::Open(*root->GetObject(), request);
  if (!FMenu) return;
  FMenu->OnClosed = [this] { FMenu = nullptr; };
  FMenu->OnChoose = [this](int index) {
    // Each entry does what its key does, undo step and all.
    static constexpr uint16_t keys[] = {'X', 'C', 'V', 'A'};
    // Indexes outside the four entries are ignored; the rest are replayed as Ctrl plus X, C, V or
    // A through KeyDown.
    if (index < 0 || index >= 4) return;
    uint16_t key = keys[index];
    char32_t keyChar = 0;
    KeyDown(key, keyChar, Native::ssCtrl);
  };
}

void TCustomEdit::SetText(const std::string& v) {
  // Setting the same text changes nothing and raises no OnChange.
  if (v == FModel.Text()) return;
  FModel.SetText(v);
  // Undo steps from before a programmatic change no longer apply to the new text, so the history
  // is cleared.
  FHistory.Clear();
  // The offset is reset first so ScrollToCaret measures from the start of the new text.
  FScrollOffset = 0;
  ScrollToCaret();
  TextChanged();
}

void TCustomEdit::SetTextPrompt(const std::string& v) {
  FTextPrompt = v;
  UpdatePrompt();
}

void TCustomEdit::SetCaretPosition(int v) {
  // Negative positions are clamped to 0.
  FModel.SetCaret(v < 0 ? 0 : static_cast<std::size_t>(v), TCaretMove::Collapse);
  UserChanged(false);
}

void TCustomEdit::SelectAll() {
  FModel.SelectAll();
  FHistory.Break();
  UserChanged(false);
}

bool TCustomEdit::Undo() {
  if (!FHistory.Undo(FModel)) return false;
  UserChanged(true);
  return true;
}

bool TCustomEdit::Redo() {
  if (!FHistory.Redo(FModel)) return false;
  UserChanged(true);
  return true;
}

void TCustomEdit::TextChanged() {
  UpdatePrompt();
  Repaint();
  if (OnChange) OnChange(*this);
}

// --- Measuring ------------------------------------------------------------------------------

float TCustomEdit::TextX(std::size_t position) const {
  // Position 0 needs no measuring; larger positions are clamped to the text's length and the
  // prefix before them is measured.
  if (position == 0) return 0;
  const std::string& text = FModel.Text();
  return TCanvas::MeasureText(text.substr(0, std::min(position, text.size())), *FTextSettings).Width;
}

float TCustomEdit::LineHeight() const {
  // Measures a sample with a capital and a descender, so the height covers the font's full line.
  return TCanvas::MeasureText("Xg", *FTextSettings).Height;
}

bool TCustomEdit::CaretShown() const { return IsFocused() && RootActive() && FBlink->Shown(); }

float TCustomEdit::ViewWidth() const { return FLayer ? FLayer->Width() : Width(); }

std::size_t TCustomEdit::PositionAtPoint(TPointF local) const {
  float x = local.X + FScrollOffset;
  // With a style, the point is moved into the layer's coordinates, because the text starts at the
  // layer's left edge rather than the control's.
  if (FLayer) x = FLayer->AbsoluteToLocal(LocalToAbsolute(local)).X + FScrollOffset;
  // Walk the boundaries: the text is one line and short, so a linear search is enough.
  std::size_t best = 0;
  float bestDistance = std::fabs(x);
  // Ties keep the earlier boundary. For example, with prefix widths 7 and 14 and x = 10, position
  // 1 (distance 3) wins over position 2 (distance 4).
  for (std::size_t p = FModel.NextBoundary(0); p > 0; p = FModel.NextBoundary(p)) {
    const float distance = std::fabs(TextX(p) - x);
    if (distance < bestDistance) {
      best = p;
      bestDistance = distance;
    }
    if (p >= FModel.Text().size()) break;
  }
  return best;
}

void TCustomEdit::ScrollToCaret() {
  // While the form is read the edit has neither its style nor its final width, and applying
  // the style scrolls it; measuring now would also wait for the fonts, which load meanwhile.
  if (IsLoading()) return;
  // One caret width is kept free, so a caret at the end of the text stays visible at the right
  // edge.
  const float view = ViewWidth() - TEditTextLayer::CaretWidth;
  if (view <= 0) return;
  const float caret = TextX(FModel.Caret());
  // Example: with a view of 100 and the caret at 150, the offset becomes 50.
  if (caret - FScrollOffset > view) FScrollOffset = caret - view;
  if (caret < FScrollOffset) FScrollOffset = caret;
  // Never leave empty room on the right while text is scrolled out on the left.
  const float full = TextX(FModel.Text().size());
  // Example: if deleting leaves full = 120 at offset 50, then 70 < 100, so the offset becomes
  // max(0, 20) = 20.
  if (full - FScrollOffset < view) FScrollOffset = std::max(0.0f, full - view);
}

void TCustomEdit::UserChanged(bool textChanged) {
  ScrollToCaret();
  if (IsFocused()) FBlink->Restart();
  if (textChanged)
    TextChanged();
  else
    Repaint();
}

// --- Style ----------------------------------------------------------------------------------

void TCustomEdit::ApplyStyle() {
  TStyledControl::ApplyStyle();
  // Each value is taken only when the style supplies one of the expected kind; otherwise the
  // earlier setting stays.
  if (TValue color = StylesData("foreground.Brush.Color"); color.IsOrdinal())
    FTextSettings->SetFontColor(static_cast<TAlphaColor>(color.AsOrdinal()));
  if (TValue color = StylesData("selection.Brush.Color"); color.IsOrdinal())
    FSelectionColor = static_cast<TAlphaColor>(color.AsOrdinal());
  if (TValue size = StylesData("font.Font.Size"); size.IsFloat() || size.IsOrdinal())
    FTextSettings->Font()->SetSize(static_cast<float>(size.AsFloat()));
  if (TValue family = StylesData("font.Font.Family"); family.IsString() && !family.AsString().empty())
    FTextSettings->Font()->SetFamily(family.AsString());
  // The edit places no buttons of its own: an empty "buttons" part gives its room to the text.
  if (auto* buttons = ObjectAs<TControl>(FindStyleResource("buttons")); buttons && buttons->ChildrenCount() == 0)
    buttons->SetVisible(false);
  if (auto* content = ObjectAs<TControl>(FindStyleResource("content")))
    FLayer = static_cast<TEditTextLayer*>(content->AddObject(std::make_unique<TEditTextLayer>(this)));
  UpdatePrompt();
  // Scrolling after the layer exists measures against the content part's width rather than the
  // control's.
  ScrollToCaret();
}

void TCustomEdit::FreeStyle() {
  FLayer = nullptr;
  TStyledControl::FreeStyle();
}

void TCustomEdit::UpdatePrompt() {
  auto* prompt = ObjectAs<TTextControl>(FindStyleResource("prompt"));
  if (!prompt) return;
  // The style leaves the prompt unplaced: it takes the place of the text.
  if (auto* content = ObjectAs<TControl>(FindStyleResource("content")); content && prompt->Align() != content->Align()) {
    // Margins and alignment are copied only when they differ, so repeated calls do not reassign
    // them.
    prompt->Margins()->Assign(&content->MarginsValue());
    prompt->SetAlign(content->Align());
  }
  // Its text starts where the edit's does (a label centres by default).
  prompt->ApplyStyleLookup();
  prompt->SetStylesData("text.TextSettings.HorzAlign", TValue::Ordinal(static_cast<int64_t>(TTextAlign::Leading)));
  prompt->SetText(FTextPrompt);
  // The prompt shows only while the text is empty and a prompt is set.
  prompt->SetVisible(FModel.Text().empty() && !FTextPrompt.empty());
}

void TCustomEdit::Resize() {
  TStyledControl::Resize();
  ScrollToCaret();
}

// --- Focus and input ------------------------------------------------------------------------

void TCustomEdit::DoEnter() {
  TStyledControl::DoEnter();
  // Focused in a window that is not active (by the program): no blinking until it is.
  if (RootActive())
    FBlink->Restart();
  else
    FBlink->Halt();
  Repaint();
}

void TCustomEdit::DoExit() {
  TStyledControl::DoExit();
  FBlink->Halt();
  Repaint();
}

void TCustomEdit::DoActiveChanged() {
  TStyledControl::DoActiveChanged();
  // An unfocused edit shows no caret, so the blink is left as it is.
  if (!IsFocused()) return;
  if (RootActive())
    FBlink->Restart();
  else
    FBlink->Halt();
  Repaint();
}

void TCustomEdit::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  TStyledControl::KeyDown(key, keyChar, shift);
  const TCaretMove move = (shift & Native::ssShift) ? TCaretMove::Extend : TCaretMove::Collapse;
  const bool command = (shift & (Native::ssCtrl | Native::ssCommand)) != 0;
  bool handled = true;
  bool textChanged = false;
  // The state before the key is captured so a text change can be recorded as one undo step.
  TEditUndoHistory::TState before = TEditUndoHistory::Capture(FModel);
  TEditChange change = TEditChange::Other;
  // Typed characters arrive with key 0. A character held with Ctrl or Command is not typed, so
  // shortcuts never insert letters.
  if (key == Native::vkNone && IsTypedCharacter(keyChar) && !command) {
    std::string typed;
    AppendUtf8(typed, keyChar);
    FModel.Insert(typed);
    textChanged = true;
    // Typing over a selection starts a step of its own; the typing after it joins that step.
    if (before.Anchor != before.Caret) FHistory.Break();
    change = TEditChange::Typing;
  } else {
    switch (key) {
    case Native::vkBack:
      // At the text's edges nothing is deleted; textChanged stays false and the history is broken
      // rather than recorded.
      textChanged = FModel.DeleteBackward();
      change = TEditChange::DeleteBackward;
      break;
    case Native::vkDelete:
      textChanged = FModel.DeleteForward();
      change = TEditChange::DeleteForward;
      break;
    case Native::vkLeft: FModel.Step(TCaretStep::Left, move); break;
    case Native::vkRight: FModel.Step(TCaretStep::Right, move); break;
    case Native::vkHome: FModel.Step(TCaretStep::Home, move); break;
    case Native::vkEnd: FModel.Step(TCaretStep::End, move); break;
    case 'A':
      if (command)
        FModel.SelectAll();
      else
        handled = false;
      break;
    case 'Z':
      if (!command) {
        handled = false;
        break;
      }
      // The history has put the model back itself: nothing more to record.
      if (shift & Native::ssShift)
        Redo();
      else
        Undo();
      key = Native::vkNone;
      keyChar = 0;
      // Undo and Redo already call UserChanged, so the common tail is skipped.
      return;
    case 'C':
    case 'X':
    case 'V': {
      Native::TBackend* clipboard = command ? ClipboardHolder() : nullptr;
      if (!clipboard) {
        // Without Ctrl or Command, or without a running platform, the key is left unhandled.
        handled = false;
      } else if (key == 'V') {
        FModel.Insert(OneLine(clipboard->ClipboardText()));
        // A paste counts as a change only if it altered the text; an empty clipboard with no
        // selection changes nothing.
        textChanged = FModel.Text() != before.Text;
      } else if (FModel.HasSelection()) {
        clipboard->SetClipboardText(FModel.SelectedText());
        // Cut removes the selection through DeleteBackward; Copy without a selection is still
        // consumed and only breaks the history.
        if (key == 'X') textChanged = FModel.DeleteBackward();
      }
      break;
    }
    default: handled = false; break;
    }
  }
  if (!handled) return;
  if (textChanged)
    FHistory.Record(std::move(before), change, keyChar);
  else
    FHistory.Break();
  key = Native::vkNone;
  keyChar = 0;
  UserChanged(textChanged);
}

void TCustomEdit::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseDown(button, shift, local);
  if (button == Native::TMouseButton::Right) {
    ShowContextMenu(LocalToAbsolute(local));
    return;
  }
  if (button != Native::TMouseButton::Left) return;
  // A click breaks the current step, so typing after it starts a new undo step.
  FHistory.Break();
  if (shift & Native::ssDouble)
    FModel.SelectAll();
  else
    FModel.SetCaret(PositionAtPoint(local), (shift & Native::ssShift) ? TCaretMove::Extend : TCaretMove::Collapse);
  UserChanged(false);
}

void TCustomEdit::MouseMove(Native::TShiftState shift, TPointF local) {
  TStyledControl::MouseMove(shift, local);
  if (!IsPressed()) return;
  const std::size_t position = PositionAtPoint(local);
  // A move that lands on the caret's current boundary skips the scroll and repaint.
  if (position == FModel.Caret()) return;
  FModel.SetCaret(position, TCaretMove::Extend);
  UserChanged(false);
}

} // namespace Fmx
