#pragma once
// The edit tests' fixture: the scene fixture under the Sierra sheet at scale 1 with the edit
// controls registered, typing as the form hands characters on, the animation clock, and a
// probe for the ink of text and caret.

#include "tests/support/SceneTest.h"

#include <string_view>

namespace Fmx::Test {

class EditControls : public SceneTest {
protected:
  EditControls();

  void Type(std::string_view utf8);
  void AdvanceClock(float seconds);
  // Whether any pixel of column X between Top and Bottom is dark (text or caret).
  bool ColumnHasInk(int x, int top, int bottom);
};

inline int Channel(TAlphaColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
inline bool IsBluish(TAlphaColor c) { return Channel(c, 0) > Channel(c, 16) + 40; }

} // namespace Fmx::Test
