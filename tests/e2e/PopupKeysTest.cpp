// The keys of the demo window's open pop-ups on a real X server, at 1x and 2x: each menu (the
// calendar's month menu, PopupBox1's, Edit1's context menu) and ComboEdit1's list own the
// keyboard while open, whether or not their opener has the focus: the arrows move the
// highlight, Return chooses, Escape closes, and no key reaches the control behind.

#include "tests/e2e/E2eFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace E2e {
namespace {

using namespace std::chrono_literals;

// A region of the window, in units (right and bottom exclusive).
struct TRegion {
  float Left, Top, Right, Bottom;
};

class PopupKeysTest : public TDemoFixture, public ::testing::WithParamInterface<int> {
protected:
  int SessionScale() const override { return GetParam(); }

  TScreenImage Grab(const TRegion& r) { return Demo.GrabClient(r.Left, r.Top, r.Right, r.Bottom); }
  bool Shows(const TRegion& r, const TScreenImage& picture) { return Grab(r) == picture; }
  bool Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
      if (!Demo.Input().Key(key)) return false;
    return true;
  }
};

// Calendar1 at (688, 104), 233 x 177, showing May 2017: its navigation row is 24 high at the
// top, the month box its middle part (clear of the three round buttons on the left and the
// year box on the right), the day grid its lower part under the row of weekday names.
constexpr TRegion MonthText{775, 107, 870, 129};
constexpr TRegion DayGrid{692, 160, 917, 277};
constexpr float MonthBoxX = 822, MonthBoxY = 118;
// A day in the grid's middle row, in May.
constexpr float DayX = 775, DayY = 215;

// The rows of the table share one session: each ends with its menu closed.
TEST_P(PopupKeysTest, OpenMenusOwnTheKeys) {
  ASSERT_TRUE(WaitUntil([&] { return Grab(MonthText).Count(IsDark) > 20; }, 10s));

  // --- The calendar's month menu: the calendar has the focus, the month box never takes it.
  ASSERT_TRUE(Demo.Click(DayX, DayY));
  // The clicked day shows selected (blue) and stays so.
  TScreenImage grid = Grab(DayGrid);
  ASSERT_TRUE(WaitUntil(
      [&] {
        const TScreenImage now = Grab(DayGrid);
        const bool steady = now == grid && now.Count(IsBluish) > 50;
        grid = now;
        return steady;
      },
      5s));
  const TScreenImage month = Grab(MonthText);
  const auto gridChanged = [&] { return !Shows(DayGrid, grid); };

  ASSERT_TRUE(Demo.Click(MonthBoxX, MonthBoxY));
  ASSERT_TRUE(WaitUntil(gridChanged, 5s))
      << "a click on the month box opens its menu over the days";
  ASSERT_TRUE(Keys({"Right", "Right"}));
  ASSERT_TRUE(Keys({"Escape"}));
  EXPECT_TRUE(WaitUntil([&] { return Shows(DayGrid, grid); }, 5s))
      << "Escape closes the menu, and the Right keys under it left the chosen day alone";
  EXPECT_TRUE(Shows(MonthText, month));
  ASSERT_TRUE(Keys({"Right"}));
  EXPECT_TRUE(WaitUntil(gridChanged, 5s))
      << "the keys are the calendar's again: Right moves the day";
  ASSERT_TRUE(Keys({"Left"}));
  ASSERT_TRUE(WaitUntil([&] { return Shows(DayGrid, grid); }, 5s));

  ASSERT_TRUE(Demo.Click(MonthBoxX, MonthBoxY));
  ASSERT_TRUE(WaitUntil(gridChanged, 5s));
  ASSERT_TRUE(Keys({"Down", "Down", "Up", "Return"}));
  EXPECT_TRUE(WaitUntil(
      [&] {
        const TScreenImage shown = Grab(MonthText);
        return !(shown == month) && shown.Count(IsDark) > 20;
      },
      5s))
      << "Down, Down, Up, Return chose another month (June), shown in the header";
  EXPECT_TRUE(WaitUntil(gridChanged, 5s)) << "and its days";

  // --- Edit1 at (304, 112), 153 x 22: its context menu opens at the pointer, over ComboEdit1
  // and PopupBox1 below it (neither focused yet, so that no focus ring comes or goes there).
  const TRegion underMenu{395, 146, 445, 196};
  const TScreenImage quiet = Grab(underMenu);
  ASSERT_TRUE(Demo.Click(385, 123, 3));
  ASSERT_TRUE(WaitUntil([&] { return !Shows(underMenu, quiet); }, 5s))
      << "a right click opens the context menu";
  ASSERT_TRUE(Keys({"Down", "Escape"}));
  EXPECT_TRUE(WaitUntil([&] { return Shows(underMenu, quiet); }, 5s)) << "Escape closes it";

  // --- PopupBox1 at (304, 176), 185 x 25: its one row, highlighted, lies over the box.
  const TRegion boxFace{314, 182, 459, 195};
  const auto boxMenuShown = [&] {
    const TScreenImage face = Grab(boxFace);
    return face.Count(IsBluish) > face.Width() * face.Height() / 2;
  };
  ASSERT_TRUE(Demo.Click(396, 188));
  ASSERT_TRUE(WaitUntil(boxMenuShown, 5s)) << "a click opens PopupBox1's menu";
  ASSERT_TRUE(Keys({"Up"}));
  EXPECT_TRUE(boxMenuShown()) << "Up stays on the only row";
  ASSERT_TRUE(Keys({"Return"}));
  EXPECT_TRUE(WaitUntil([&] { return !boxMenuShown(); }, 5s)) << "Return chooses and closes";
}

// ComboEdit1 at (304, 144), 153 x 23, showing "ComboEdit1": Escape puts back the text the
// field had when its list opened.
TEST_P(PopupKeysTest, TheOpenComboListOwnsTheKeysAndEscapeRestoresTheField) {
  const TRegion fieldText{308, 147, 433, 164};
  ASSERT_TRUE(Demo.Click(420, 155));
  ASSERT_TRUE(WaitUntil([&] { return Grab(fieldText).Count(IsDark) > 20; }, 5s));
  // The caret blinks in the field: the picture with it shown or hidden, whichever comes.
  const TScreenImage field = Grab(fieldText);
  const TRegion listBand{380, 204, 449, 214};
  const auto listShown = [&] {
    const TScreenImage band = Grab(listBand);
    return band.Count([](uint32_t p) { return Near(p, 0xFFFFFF, 2); }) >
           band.Width() * band.Height() * 9 / 10;
  };
  ASSERT_TRUE(Keys({"alt+Down"}));
  ASSERT_TRUE(WaitUntil(listShown, 5s)) << "Alt+Down opens the list";
  ASSERT_TRUE(Keys({"Up", "Up"}));
  ASSERT_TRUE(
      WaitUntil([&] { return Grab(fieldText).Count(IsDark) < field.Count(IsDark) - 20; }, 5s))
      << "the arrows show Item1 in the field";
  ASSERT_TRUE(Keys({"Escape"}));
  EXPECT_TRUE(WaitUntil([&] { return !listShown(); }, 5s)) << "Escape closes the list";
  EXPECT_TRUE(WaitUntil([&] { return Shows(fieldText, field); }, 5s))
      << "and the field shows ComboEdit1 again, caret and all";
}

INSTANTIATE_TEST_SUITE_P(Scale, PopupKeysTest, ::testing::Values(1, 2), [](const auto& info) {
  // Appended, not "x" + ...: GCC 12 warns falsely on that (-Wrestrict).
  std::string name = "x";
  name += std::to_string(info.param);
  return name;
});

} // namespace
} // namespace E2e
