#include "platform/fmx/controls/EditUndoHistory.h"

#include <cwctype>

namespace Fmx {

namespace {

// Letters, digits and the underscore make words; any code point above ASCII counts as a
// letter, so that accented and non-Latin words group as words too.
bool IsWordCharacter(char32_t c) {
  if (c >= 0x80) return true;
  return std::iswalnum(static_cast<wint_t>(c)) || c == U'_';
}

} // namespace

void TEditUndoHistory::Record(TState before, TEditChange change, char32_t typed) {
  const bool word = change == TEditChange::Typing && IsWordCharacter(typed);
  bool joins = change == FLast && change != TEditChange::Other && !FUndo.empty();
  if (change == TEditChange::Typing && word && !FLastTypedWordCharacter) joins = false;
  FLast = change;
  FLastTypedWordCharacter = word;
  FRedo.clear();
  if (joins) return;
  if (FUndo.size() == MaxSteps) FUndo.erase(FUndo.begin());
  FUndo.push_back(std::move(before));
}

void TEditUndoHistory::Clear() {
  FUndo.clear();
  FRedo.clear();
  Break();
}

void TEditUndoHistory::Restore(TEditTextModel& model, const TState& state) {
  model.SetText(state.Text);
  model.Select(state.Anchor, state.Caret);
}

bool TEditUndoHistory::Undo(TEditTextModel& model) {
  if (FUndo.empty()) return false;
  FRedo.push_back(Capture(model));
  Restore(model, FUndo.back());
  FUndo.pop_back();
  Break();
  return true;
}

bool TEditUndoHistory::Redo(TEditTextModel& model) {
  if (FRedo.empty()) return false;
  FUndo.push_back(Capture(model));
  Restore(model, FRedo.back());
  FRedo.pop_back();
  Break();
  return true;
}

} // namespace Fmx
