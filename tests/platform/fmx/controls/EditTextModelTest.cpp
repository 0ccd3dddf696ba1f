// The edit's text model alone: each case starts from a text with the caret and anchor placed,
// applies one operation and checks the text, caret and anchor after it. Positions are bytes;
// "é" takes two and "€" three.

#include "platform/fmx/controls/EditTextModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace Fmx {
namespace {

// One row of the table: the starting text with anchor and caret in bytes, one operation, and the
// text, anchor and caret expected after it.
struct TModelCase {
  const char* Name;
  const char* Text;
  std::size_t Anchor, Caret;
  std::function<void(TEditTextModel&)> Do;
  const char* ExpectedText;
  std::size_t ExpectedAnchor, ExpectedCaret;
};

TEST(EditTextModel, OperationTable) {
  // Builds a one-step operation for a given move mode, so rows differ only in Collapse or Extend;
  // in "aé" a left step from 3 lands on 1, because "é" fills bytes 1 and 2.
  const auto left = [](TCaretMove m) { return [m](TEditTextModel& t) { t.Step(TCaretStep::Left, m); }; };
  const auto right = [](TCaretMove m) { return [m](TEditTextModel& t) { t.Step(TCaretStep::Right, m); }; };
  const TModelCase cases[] = {
      {"insert at the caret", "ac", 1, 1, [](auto& t) { t.Insert("b"); }, "abc", 2, 2},
      {"insert replaces the selection", "abcd", 3, 1, [](auto& t) { t.Insert("X"); }, "aXd", 2, 2},
      {"backspace at the start does nothing", "ab", 0, 0, [](auto& t) { t.DeleteBackward(); }, "ab", 0, 0},
      {"backspace removes a whole code point", "aé", 3, 3, [](auto& t) { t.DeleteBackward(); }, "a", 1, 1},
      {"backspace removes the selection only", "abcd", 1, 3, [](auto& t) { t.DeleteBackward(); }, "ad", 1, 1},
      {"delete at the end does nothing", "ab", 2, 2, [](auto& t) { t.DeleteForward(); }, "ab", 2, 2},
      {"delete removes a three-byte code point", "€x", 0, 0, [](auto& t) { t.DeleteForward(); }, "x", 0, 0},
      {"left steps over a code point", "aé", 3, 3, left(TCaretMove::Collapse), "aé", 1, 1},
      {"left collapses to the selection's start", "abcd", 1, 3, left(TCaretMove::Collapse), "abcd", 1, 1},
      {"right collapses to the selection's end", "abcd", 3, 1, right(TCaretMove::Collapse), "abcd", 3, 3},
      {"shift+right extends from the anchor", "abcd", 1, 2, right(TCaretMove::Extend), "abcd", 1, 3},
      {"shift+left can cross the anchor", "abcd", 2, 2, left(TCaretMove::Extend), "abcd", 2, 1},
      {"shift+home selects to the start", "abcd", 2, 2, [](auto& t) { t.Step(TCaretStep::Home, TCaretMove::Extend); }, "abcd", 2, 0},
      {"end drops the selection", "abcd", 0, 1, [](auto& t) { t.Step(TCaretStep::End, TCaretMove::Collapse); }, "abcd", 4, 4},
      {"right at the end stays", "ab", 2, 2, right(TCaretMove::Collapse), "ab", 2, 2},
      {"a caret inside a code point falls back to its start", "é", 0, 0, [](auto& t) { t.SetCaret(1, TCaretMove::Collapse); }, "é", 0, 0},
      {"a caret beyond the text is clamped", "ab", 0, 0, [](auto& t) { t.SetCaret(99, TCaretMove::Extend); }, "ab", 0, 2},
      {"select all", "abc", 1, 1, [](auto& t) { t.SelectAll(); }, "abc", 0, 3},
  };
  // Each row gets a fresh model, so no row's text or selection carries over into the next.
  for (const TModelCase& c : cases) {
    TEditTextModel model;
    // The text is set before the selection, so the anchor and caret refer to bytes of that text.
    model.SetText(c.Text);
    model.Select(c.Anchor, c.Caret);
    c.Do(model);
    // The row's name is streamed into each failure, so a failing expectation names its case.
    EXPECT_EQ(model.Text(), c.ExpectedText) << c.Name;
    EXPECT_EQ(model.Anchor(), c.ExpectedAnchor) << c.Name;
    EXPECT_EQ(model.Caret(), c.ExpectedCaret) << c.Name;
  }
}

// The deletions report whether anything was removed. Here the caret ends up at the end of "a", so
// forward deletion finds nothing and backward deletion removes the "a". A second backward deletion
// on the now empty text reports no change.
TEST(EditTextModel, DeletionsTellWhetherTheTextChanged) {
  TEditTextModel model;
  model.SetText("a");
  EXPECT_FALSE(model.DeleteForward());
  EXPECT_TRUE(model.DeleteBackward());
  EXPECT_FALSE(model.DeleteBackward());
  EXPECT_EQ(model.Text(), "");
}

} // namespace
} // namespace Fmx
