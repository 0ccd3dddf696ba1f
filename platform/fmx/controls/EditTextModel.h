#pragma once
// TEditTextModel: the text of a single-line edit with its caret and selection, apart from any
// control or painting. Positions are byte offsets into the UTF-8 text and always fall on
// code-point boundaries; the selection runs between the anchor and the caret, either way round.
//
//   operation          without a selection              with a selection
//   Insert             at the caret                     replaces the selection
//   DeleteBackward     the code point before the caret  the selection
//   DeleteForward      the code point after the caret   the selection
//   Move (Collapse)    caret steps, anchor follows      Left/Home collapse to the start,
//                                                       Right/End to the end (then Home/End go on)
//   Move (Extend)      caret steps, anchor stays        likewise

#include <cstddef>
#include <string>
#include <string_view>

namespace Fmx {

enum class TCaretMove { Collapse, Extend };
enum class TCaretStep { Left, Right, Home, End };

class TEditTextModel {
public:
  const std::string& Text() const { return FText; }
  // Replaces the text; the caret goes to its end, with nothing selected.
  void SetText(std::string text);

  std::size_t Caret() const { return FCaret; }
  std::size_t Anchor() const { return FAnchor; }
  std::size_t SelStart() const { return FCaret < FAnchor ? FCaret : FAnchor; }
  std::size_t SelEnd() const { return FCaret < FAnchor ? FAnchor : FCaret; }
  bool HasSelection() const { return FCaret != FAnchor; }
  std::string SelectedText() const { return FText.substr(SelStart(), SelEnd() - SelStart()); }

  // Places the caret at Position (clamped to the text and moved back onto a code-point start);
  // Collapse drops the selection, Extend keeps the anchor.
  void SetCaret(std::size_t position, TCaretMove move);
  void Select(std::size_t anchor, std::size_t caret);
  void SelectAll() { Select(0, FText.size()); }
  void Step(TCaretStep step, TCaretMove move);

  // Replaces the selection (or inserts at the caret) with Utf8; the caret lands after it.
  void Insert(std::string_view utf8);
  // Each answers whether the text changed.
  bool DeleteBackward();
  bool DeleteForward();

  // Code-point boundaries around Position.
  std::size_t PreviousBoundary(std::size_t position) const;
  std::size_t NextBoundary(std::size_t position) const;

private:
  std::size_t Clamp(std::size_t position) const;
  void DeleteSelection();

  std::string FText;
  std::size_t FCaret = 0;
  std::size_t FAnchor = 0;
};

} // namespace Fmx
