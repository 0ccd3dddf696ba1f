/*
 * Keeps a UTF-8 string with two byte offsets, the caret and the anchor, and passes every position
 * it is given through Clamp so both stay on code-point starts. Editing always goes through
 * DeleteSelection first: the deletes turn the code point next to the caret into a one-code-point
 * selection and then remove it, so caret and anchor end equal after every edit.
 */
#include "platform/fmx/controls/EditTextModel.h"

namespace Fmx {

namespace {
// A UTF-8 continuation byte has the top two bits 10; in "é" (C3 A9) only A9 matches.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

void TEditTextModel::SetText(std::string text) {
  FText = std::move(text);
  // Caret and anchor land together at the end, so nothing is selected.
  FCaret = FAnchor = FText.size();
}

std::size_t TEditTextModel::Clamp(std::size_t position) const {
  if (position > FText.size()) position = FText.size();
  while (position > 0 && position < FText.size() && IsContinuation(FText[position])) --position;
  return position;
}

void TEditTextModel::SetCaret(std::size_t position, TCaretMove move) {
  FCaret = Clamp(position);
  // With Extend the anchor stays put, so the selection grows or shrinks from it.
  if (move == TCaretMove::Collapse) FAnchor = FCaret;
}

void TEditTextModel::Select(std::size_t anchor, std::size_t caret) {
  FAnchor = Clamp(anchor);
  FCaret = Clamp(caret);
}

std::size_t TEditTextModel::PreviousBoundary(std::size_t position) const {
  position = Clamp(position);
  if (position == 0) return 0;
  --position;
  while (position > 0 && IsContinuation(FText[position])) --position;
  return position;
}

std::size_t TEditTextModel::NextBoundary(std::size_t position) const {
  position = Clamp(position);
  if (position >= FText.size()) return FText.size();
  ++position;
  while (position < FText.size() && IsContinuation(FText[position])) ++position;
  return position;
}

void TEditTextModel::Step(TCaretStep step, TCaretMove move) {
  // With a selection, a collapsing Left or Right only jumps to that side of the selection without
  // stepping further; Home and End fall through to the switch.
  if (move == TCaretMove::Collapse && HasSelection() && (step == TCaretStep::Left || step == TCaretStep::Right)) {
    SetCaret(step == TCaretStep::Left ? SelStart() : SelEnd(), TCaretMove::Collapse);
    return;
  }
  switch (step) {
  case TCaretStep::Left: SetCaret(PreviousBoundary(FCaret), move); break;
  case TCaretStep::Right: SetCaret(NextBoundary(FCaret), move); break;
  case TCaretStep::Home: SetCaret(0, move); break;
  case TCaretStep::End: SetCaret(FText.size(), move); break;
  }
}

void TEditTextModel::DeleteSelection() {
  const std::size_t start = SelStart();
  // With no selection the length is 0 and nothing is erased.
  FText.erase(start, SelEnd() - start);
  FCaret = FAnchor = start;
}

void TEditTextModel::Insert(std::string_view utf8) {
  DeleteSelection();
  // After DeleteSelection the caret sits at the start of what was selected, so the new text
  // replaces it there.
  FText.insert(FCaret, utf8);
  FCaret = FAnchor = FCaret + utf8.size();
}

bool TEditTextModel::DeleteBackward() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (FCaret == 0) return false;
  // Marks the previous code point as the selection so DeleteSelection removes it and leaves the
  // caret at its start.
  FAnchor = PreviousBoundary(FCaret);
  DeleteSelection();
  return true;
}

bool TEditTextModel::DeleteForward() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (FCaret >= FText.size()) return false;
  // Marks the next code point as the selection; the caret stays where it was after the erase.
  FAnchor = NextBoundary(FCaret);
  DeleteSelection();
  return true;
}

} // namespace Fmx
