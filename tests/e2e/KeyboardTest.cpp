// The keyboard in the demo window on a real X server: Tab reaching Edit1 with the focus ring
// around it, typing and the clipboard in Edit1, and the caret's blink.

#include "tests/e2e/E2eFixture.h"

namespace E2e {
namespace {

using namespace std::chrono_literals;

// Edit1 lies at (304, 112), 153 x 22; its text area is inset by 2 and the field's frame.
constexpr float EditLeft = 304, EditTop = 112, EditRight = 457, EditBottom = 134;

class KeyboardTest : public TDemoFixture {
protected:
  // Bluish pixels in the band 1 to 3 units outside Edit1, where its ring is stroked.
  int RingPixels() {
    const TScreenImage around =
        Demo.GrabClient(EditLeft - 4, EditTop - 4, EditRight + 4, EditBottom + 4);
    const int s = Demo.Scale();
    int count = 0;
    for (int y = 0; y < around.Height(); ++y)
      for (int x = 0; x < around.Width(); ++x) {
        const bool inside =
            x >= 4 * s && x < around.Width() - 4 * s && y >= 4 * s && y < around.Height() - 4 * s;
        if (!inside && IsBluish(around.At(x, y))) ++count;
      }
    return count;
  }
  // The dark pixels (text, caret) of Edit1's text area.
  TScreenImage EditText() {
    return Demo.GrabClient(EditLeft + 3, EditTop + 3, EditRight - 3, EditBottom - 3);
  }
  int InkRight() {
    const auto box = EditText().Bounds(IsDark);
    return box ? box->Right : -1;
  }
  // Clicks at the end of Edit1's text.
  void ClickIntoEdit() {
    ASSERT_TRUE(Demo.Click(EditRight - 10, (EditTop + EditBottom) / 2));
    ASSERT_TRUE(WaitUntil([&] { return RingPixels() > 100; }, 5s)) << "Edit1 took the focus";
  }
};

TEST_F(KeyboardTest, TabReachesEdit1AndDrawsTheRingAroundIt) {
  ASSERT_TRUE(WaitUntil([&] { return Near(Demo.ClientPixel(900, 440), 0xEDEDED, 3); }, 10s));
  EXPECT_EQ(RingPixels(), 0);
  bool reached = false;
  for (int presses = 0; presses < 25 && !reached; ++presses) {
    const TScreenImage before = Demo.GrabClient(0, 40, 946, 461);
    ASSERT_TRUE(Demo.Input().Key("Tab"));
    // Each Tab moves a ring somewhere: wait for the window to show it before the next one.
    WaitUntil([&] { return !(Demo.GrabClient(0, 40, 946, 461) == before); }, 1500ms);
    reached = WaitUntil([&] { return RingPixels() > 100; }, 200ms);
  }
  ASSERT_TRUE(reached) << "no ring around Edit1 after 25 presses of Tab";
  // The whole ring: above, below, left and right of the field.
  const TScreenImage around =
      Demo.GrabClient(EditLeft - 4, EditTop - 4, EditRight + 4, EditBottom + 4);
  const int s = Demo.Scale();
  EXPECT_TRUE(IsBluish(around.At(around.Width() / 2, 2 * s))) << "above";
  EXPECT_TRUE(IsBluish(around.At(around.Width() / 2, around.Height() - 2 * s))) << "below";
  EXPECT_TRUE(IsBluish(around.At(2 * s, around.Height() / 2))) << "left";
  EXPECT_TRUE(IsBluish(around.At(around.Width() - 2 * s, around.Height() / 2))) << "right";
}

TEST_F(KeyboardTest, TypingReplacesTheSelectionAndTheClipboardCopiesAndPastes) {
  ClickIntoEdit();
  ASSERT_TRUE(WaitUntil([&] { return InkRight() > 0; }, 5s));
  const int initial = InkRight(); // "Edit1" and the caret
  ASSERT_TRUE(Demo.Input().Key("ctrl+a"));
  ASSERT_TRUE(Demo.Input().Type("wwwwwwww"));
  ASSERT_TRUE(WaitUntil([&] { return InkRight() > initial + 20; }, 5s))
      << InkRight() << " vs " << initial;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const int a = InkRight();
        std::this_thread::sleep_for(100ms);
        return a == InkRight();
      },
      5s));
  const int typed = InkRight();

  ASSERT_TRUE(Demo.Input().Key("ctrl+a"));
  ASSERT_TRUE(Demo.Input().Key("ctrl+c"));
  ASSERT_TRUE(Demo.Input().Key("End"));
  ASSERT_TRUE(Demo.Input().Key("ctrl+v"));
  // Twice the text: it reaches about twice as far (or scrolls to the field's end).
  const int doubled = std::min(2 * typed - 4 * Demo.Scale(), EditText().Width() - 4 * Demo.Scale());
  EXPECT_TRUE(WaitUntil([&] { return InkRight() >= doubled; }, 5s))
      << InkRight() << " vs " << doubled;
}

TEST_F(KeyboardTest, TheCaretBlinksAndShowsAtOnceAfterAKey) {
  ClickIntoEdit();
  ASSERT_TRUE(Demo.Input().Key("End"));
  // The caret: a dark column just after the text's end, about half a second on and off.
  const auto caretShown = [&] {
    const auto box = EditText().Bounds(IsDark);
    if (!box) return false;
    const TScreenImage text = EditText();
    // The rightmost dark column is the caret when it stands apart from the glyphs before it.
    for (int y = 0; y < text.Height(); ++y)
      if (IsDark(text.At(box->Right - 1, y)) && !IsDark(text.At(box->Right - 2, y))) return true;
    return false;
  };
  const auto inkRight = [&] { return InkRight(); };
  ASSERT_TRUE(WaitUntil(caretShown, 5s));
  const int withCaret = inkRight();
  EXPECT_TRUE(WaitUntil([&] { return inkRight() < withCaret; }, 3s)) << "the caret goes off";
  EXPECT_TRUE(WaitUntil([&] { return inkRight() == withCaret; }, 3s)) << "and comes back";
  // Caught just after it went off again, a key brings it back long before the half second
  // would. (A few tries, for a loaded machine may hold the key back.)
  bool atOnce = false;
  for (int attempt = 0; attempt < 3 && !atOnce; ++attempt) {
    ASSERT_TRUE(WaitUntil([&] { return inkRight() == withCaret; }, 3s));
    ASSERT_TRUE(WaitUntil([&] { return inkRight() < withCaret; }, 3s)) << "and goes off again";
    ASSERT_TRUE(Demo.Input().Key("End"));
    atOnce = WaitUntil(caretShown, 250ms);
  }
  EXPECT_TRUE(atOnce) << "a key shows the caret at once";
}

} // namespace
} // namespace E2e
