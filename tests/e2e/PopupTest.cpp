// The demo window's pop-ups on a real X server: the combo edit's list (opening and fading in
// above the other controls, a row chosen by the pointer, Escape closing it) and the pop-up
// box's menu (opening over the box, chosen by pointer and by keys, closed by Escape or a click
// outside that does nothing else).

#include "tests/e2e/E2eFixture.h"

namespace E2e {
namespace {

using namespace std::chrono_literals;

using PopupTest = TDemoFixture;

// ComboEdit1 at (304, 144), 153 x 23, rows of 19; its list opens one unit below the field,
// inside a padding of 2 and the list's own frame.
constexpr float ComboLeft = 304, ComboTop = 144, ComboRight = 457, ComboBottom = 167;
constexpr float ArrowX = 447, ArrowY = 155;
float RowY(int n) {
  return ComboBottom + 1 + 2 + 2 + 19 * n + 9.5f;
}

TEST_F(PopupTest, TheComboListFadesInAboveTheControlsAChosenRowFillsTheFieldAndEscapeClosesIt) {
  // Between the pop-up box (down to 201) and the tree view (from 216) the window's grey shows;
  // the open list's white panel covers it, fully opaque once the fade is done.
  // (Right of the rows' text, so that the row chosen before, shown selected, stays out of it.)
  const auto band = [&] { return Demo.GrabClient(380, 204, ComboRight - 8, 214); };
  const auto listShown = [&] {
    const TScreenImage b = band();
    return b.Count([](uint32_t p) { return Near(p, 0xFFFFFF, 2); }) >
           b.Width() * b.Height() * 9 / 10;
  };
  const auto listGone = [&] {
    const TScreenImage b = band();
    return b.Count([](uint32_t p) { return Near(p, 0xEDEDED, 3); }) >
           b.Width() * b.Height() * 9 / 10;
  };
  const auto fieldText = [&] {
    return Demo.GrabClient(ComboLeft + 4, ComboTop + 3, ComboRight - 24, ComboBottom - 3);
  };
  ASSERT_TRUE(WaitUntil([&] { return fieldText().Count(IsDark) > 20; }, 10s));
  ASSERT_TRUE(WaitUntil(listGone, 5s));
  const TScreenImage before = fieldText();

  ASSERT_TRUE(Demo.Click(ArrowX, ArrowY));
  EXPECT_TRUE(WaitUntil(listShown, 5s)) << "the list is shown, fully opaque, over the pop-up box";
  ASSERT_TRUE(Demo.Click(ComboLeft + 30, RowY(0)));
  EXPECT_TRUE(WaitUntil(listGone, 5s)) << "choosing closes the list";
  EXPECT_TRUE(WaitUntil([&] { return !(fieldText() == before); }, 5s))
      << "Item1 replaced ComboEdit1";

  ASSERT_TRUE(Demo.Click(ArrowX, ArrowY));
  ASSERT_TRUE(WaitUntil(listShown, 5s));
  ASSERT_TRUE(Demo.Input().Key("Escape"));
  EXPECT_TRUE(WaitUntil(listGone, 5s)) << "Escape closes the list";
  // Pointer and keys are the window's again: Alt+Down opens the list from the keyboard.
  ASSERT_TRUE(Demo.Input().Key("alt+Down"));
  EXPECT_TRUE(WaitUntil(listShown, 5s));
  ASSERT_TRUE(Demo.Click(900, 440));
  EXPECT_TRUE(WaitUntil(listGone, 5s)) << "a click outside closes the list";
}

// PopupBox1 at (304, 176), 185 x 25: a white face with a blue segment at its right end.
constexpr float BoxLeft = 304, BoxTop = 176, BoxRight = 489, BoxBottom = 201;

TEST_F(PopupTest, ThePopupBoxOpensItsMenuOverItselfAndTheMenuChoosesAndCloses) {
  // While the menu is open its highlighted row, a blue band, lies over the box's white part.
  const auto menuShown = [&] {
    const TScreenImage face =
        Demo.GrabClient(BoxLeft + 10, BoxTop + 6, BoxRight - 30, BoxBottom - 6);
    return face.Count(IsBluish) > face.Width() * face.Height() / 2;
  };
  const auto boxText = [&] {
    return Demo.GrabClient(BoxLeft + 4, BoxTop + 3, BoxRight - 24, BoxBottom - 3);
  };
  ASSERT_TRUE(WaitUntil([&] { return boxText().Count(IsDark) > 20; }, 10s));
  ASSERT_FALSE(menuShown());

  ASSERT_TRUE(Demo.Click((BoxLeft + BoxRight) / 2, (BoxTop + BoxBottom) / 2));
  ASSERT_TRUE(WaitUntil(menuShown, 5s)) << "a click opens the menu over the box";
  ASSERT_TRUE(Demo.Input().Key("Escape"));
  EXPECT_TRUE(WaitUntil([&] { return !menuShown(); }, 5s)) << "Escape closes it";

  ASSERT_TRUE(Demo.Input().Key("space"));
  ASSERT_TRUE(WaitUntil(menuShown, 5s)) << "Space opens it";
  ASSERT_TRUE(Demo.Input().Key("Return"));
  EXPECT_TRUE(WaitUntil([&] { return !menuShown(); }, 5s)) << "Return chooses the highlighted row";
  EXPECT_TRUE(WaitUntil([&] { return boxText().Count(IsDark) > 20; }, 5s))
      << "the box shows PopupBox1";

  ASSERT_TRUE(Demo.Click((BoxLeft + BoxRight) / 2, (BoxTop + BoxBottom) / 2));
  ASSERT_TRUE(WaitUntil(menuShown, 5s));
  ASSERT_TRUE(Demo.Click((BoxLeft + BoxRight) / 2, (BoxTop + BoxBottom) / 2));
  EXPECT_TRUE(WaitUntil([&] { return !menuShown(); }, 5s)) << "a click on the row chooses it";

  // A click outside only closes the menu: CheckBox2 under that click stays unchecked.
  ASSERT_TRUE(Demo.Input().Key("alt+Down"));
  ASSERT_TRUE(WaitUntil(menuShown, 5s)) << "Alt+Down opens it";
  ASSERT_TRUE(Demo.Click(512, 273));
  EXPECT_TRUE(WaitUntil([&] { return !menuShown(); }, 5s)) << "a click outside closes it";
  EXPECT_FALSE(
      WaitUntil([&] { return Demo.GrabClient(504, 264, 524, 283).Count(IsBluish) > 20; }, 500ms))
      << "the check box did not get the click";
}

} // namespace
} // namespace E2e
