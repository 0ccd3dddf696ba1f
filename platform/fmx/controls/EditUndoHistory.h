#pragma once
// TEditUndoHistory: the undo and redo steps of a single-line edit. A step is the edit's text,
// caret and anchor as they were before a change; Undo brings the latest one back and keeps the
// present for Redo.
//
// Changes join the step before them the way the platform groups them:
//
//   change            joins the previous step when
//   typing            the previous change was typing and this character does not start a new
//                     word (a word character after a space or punctuation starts one)
//   delete backward   the previous change deleted backward too
//   delete forward    the previous change deleted forward too
//   other (paste,     never
//   cut)
//
// A caret move, a click or a new selection (Break) ends the grouping. A change made after an
// undo drops the redo steps. The history keeps at most MaxSteps steps, dropping the oldest.

#include "platform/fmx/controls/EditTextModel.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Fmx {

enum class TEditChange { Typing, DeleteBackward, DeleteForward, Other };

class TEditUndoHistory {
public:
  static constexpr std::size_t MaxSteps = 256;

  struct TState {
    std::string Text;
    std::size_t Anchor = 0;
    std::size_t Caret = 0;
  };
  static TState Capture(const TEditTextModel& model) {
    return {model.Text(), model.Anchor(), model.Caret()};
  }

  // Records a change that was made: Before is the model as it was, Typed the character typed
  // (for Typing).
  void Record(TState before, TEditChange change, char32_t typed = 0);
  // The next change starts a step of its own.
  void Break() { FLast = TEditChange::Other; }
  // Forgets every step (the text was replaced from outside).
  void Clear();

  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  // Each puts the model back to the neighbouring step; answers false when there is none.
  bool Undo(TEditTextModel& model);
  bool Redo(TEditTextModel& model);

private:
  static void Restore(TEditTextModel& model, const TState& state);

  std::vector<TState> FUndo;
  std::vector<TState> FRedo;
  TEditChange FLast = TEditChange::Other;
  bool FLastTypedWordCharacter = false;
};

} // namespace Fmx
