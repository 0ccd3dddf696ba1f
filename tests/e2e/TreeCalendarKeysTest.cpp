// The tree view and the calendar by the keyboard on a real X server, at 1x and 2x, read back
// from the screen: in the tree, Home, End, Page Up and Down, Right into a parent, Left out of a
// child, Return and a double click expanding and collapsing a parent, and the selected row's
// highlight across its whole line; in the calendar, Page Up and Down by a month (with Shift by a
// year), Home and End to the month's first and last day, and the "prev" button stepping on
// while it is held.

#include "tests/e2e/E2eFixture.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace E2e {
namespace {

using namespace std::chrono_literals;

class TreeCalendarKeysTest : public TDemoFixture, public ::testing::WithParamInterface<int> {
protected:
  int SessionScale() const override { return GetParam(); }

  // Where a run of matching pixel rows of Image starts, in units from its top, for each run.
  std::vector<float> RunTops(const TScreenImage& image, bool (*match)(uint32_t)) const {
    std::vector<float> tops;
    bool inRun = false;
    for (int y = 0; y < image.Height(); ++y) {
      bool any = false;
      for (int x = 0; x < image.Width() && !any; ++x)
        any = match(image.At(x, y));
      if (any && !inRun) tops.push_back(float(y) / float(GetParam()));
      inRun = any;
    }
    return tops;
  }
};

// --- The tree ----------------------------------------------------------------------------------

// TreeView1 at (304, 216): its rows lie in the content from (306, 218), 173 wide and 213 high,
// 25 a row; a page is 8 rows. TreeViewItem3 (the third row) and TreeViewItem5 (the fifth) have
// four child rows each, their expanders in the column 3 to 18 units in from the content's left.
constexpr float TreeLeft = 306, TreeTop = 218, TreeRight = 479, TreeBottom = 431, Row = 25;

struct TTreeState {
  float BandTop;     // the selected row's top, in units from the content's top as it is drawn
  float TriangleGap; // from TreeViewItem3's expander down to TreeViewItem5's: 50, or 150 while
                     // TreeViewItem3 is expanded
};

TEST_P(TreeCalendarKeysTest, TreeKeysAndDoubleClickMoveTheWholeLineHighlightAndExpand) {
  // The highlight's top in a one-unit column at X; -1 when there is none.
  const auto bandTopAt = [&](float x) {
    const std::vector<float> tops =
        RunTops(Demo.GrabClient(x, TreeTop, x + 1, TreeBottom), IsBluish);
    return tops.empty() ? -1.0f : tops.front();
  };
  const auto triangleGap = [&] {
    const std::vector<float> tops =
        RunTops(Demo.GrabClient(TreeLeft + 4, TreeTop, TreeLeft + 16, TreeBottom), IsDark);
    return tops.size() < 2 ? -1.0f : tops[1] - tops[0];
  };
  // The highlight reaches the content's left edge (2 units in, clear of the expanders) and
  // its right (the same top there).
  const auto state = [&] { return TTreeState{bandTopAt(TreeLeft + 2), triangleGap()}; };
  const auto matches = [&](const TTreeState& want) {
    const TTreeState now = state();
    return std::abs(now.BandTop - want.BandTop) <= 1 &&
           std::abs(bandTopAt(TreeRight - 10) - want.BandTop) <= 1 &&
           std::abs(now.TriangleGap - want.TriangleGap) <= 1;
  };
  const auto describe = [&] {
    const TTreeState now = state();
    return "highlight at " + std::to_string(now.BandTop) + " (right end at " +
           std::to_string(bandTopAt(TreeRight - 10)) + "), triangles " +
           std::to_string(now.TriangleGap) + " apart";
  };
  ASSERT_TRUE(WaitUntil([&] { return triangleGap() > 0; }, 10s)) << "the tree is drawn";

  // A click on TreeViewItem2's text focuses the tree and selects it.
  ASSERT_TRUE(Demo.Click(400, TreeTop + Row + 12));
  ASSERT_TRUE(WaitUntil([&] { return matches({Row, 50}); }, 5s)) << describe();
  struct TCase {
    const char* Key;
    TTreeState Want;
  } const cases[] = {
      {"End", {188, 50}},                           // TreeViewItem10, scrolled up by 37 to show it
      {"Home", {0, 50}},                            // TreeViewItem1
      {"Page_Down", {188, 50}},                     // 8 rows on: TreeViewItem9, scrolled by 12
      {"Page_Up", {0, 50}},                         // 8 rows back: TreeViewItem1
      {"Down", {25, 50}},       {"Down", {50, 50}}, // TreeViewItem3
      {"Right", {50, 150}},                         // expands it: the rows below move down by four
      {"Right", {75, 150}},  // into its first child, highlighted from the left edge
      {"Down", {100, 150}},  // TreeViewItem12
      {"Left", {50, 150}},   // back to the parent
      {"Left", {50, 50}},    // which collapses
      {"Return", {50, 150}}, // Return expands and collapses a parent
      {"Return", {50, 50}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Key);
    ASSERT_TRUE(Demo.Input().Key(c.Key));
    ASSERT_TRUE(WaitUntil([&] { return matches(c.Want); }, 5s))
        << "want the highlight at " << c.Want.BandTop << " and triangles " << c.Want.TriangleGap
        << " apart; " << describe();
  }

  // A double click on TreeViewItem3 expands it, and another collapses it. Each lies well
  // apart from the click before it (the desktop counts a click close to the last one, soon
  // after it, as the next of a series).
  for (const auto& [x, expectedGap] : {std::pair{340.0f, 150.0f}, std::pair{440.0f, 50.0f}}) {
    const float gap = expectedGap; // a copy the lambda below can take
    ASSERT_TRUE(Demo.MoveTo(x, TreeTop + 2 * Row + 12));
    ASSERT_TRUE(Demo.Input().Run("click --repeat 2 --delay 60 1"));
    ASSERT_TRUE(WaitUntil(
        [&] {
          return matches({2 * Row, gap});
        },
        5s))
        << "double click: want triangles " << gap << " apart; " << describe();
  }
}

// --- The calendar ------------------------------------------------------------------------------

// Calendar1 at (688, 104), showing May 2017: the month's name between the navigation buttons and
// the year box, the year box at the right end of that row, and the day grid below the day
// names, 7 columns by 6 rows. May 2017 begins on a Monday, in the grid's first cell.
constexpr float MonthLeft = 773, MonthRight = 874, YearLeft = 879, YearRight = 919, HeaderTop = 106,
                HeaderBottom = 130;
constexpr float DaysLeft = 690, DaysTop = 158, DaysRight = 919, DaysBottom = 279;
constexpr float PrevX = 702, PrevY = 118;

struct TCell {
  int Column = -1, Row = -1;
  bool operator==(const TCell&) const = default;
};

TEST_P(TreeCalendarKeysTest, CalendarPageHomeAndEndKeysAndAHeldPrevButton) {
  const auto monthText = [&] {
    return Demo.GrabClient(MonthLeft, HeaderTop, MonthRight, HeaderBottom);
  };
  const auto yearText = [&] {
    return Demo.GrabClient(YearLeft, HeaderTop, YearRight, HeaderBottom);
  };
  const float cellWidth = (DaysRight - DaysLeft) / 7, cellHeight = (DaysBottom - DaysTop) / 6;
  // The cell of the day grid under the blue selection.
  const auto selectedCell = [&] {
    const TScreenImage days = Demo.GrabClient(DaysLeft, DaysTop, DaysRight, DaysBottom);
    const auto box = days.Bounds(IsBluish);
    if (!box) return TCell{};
    const float s = float(GetParam());
    return TCell{int((box->Left + box->Right) / 2.0f / s / cellWidth),
                 int((box->Top + box->Bottom) / 2.0f / s / cellHeight)};
  };
  ASSERT_TRUE(WaitUntil([&] { return monthText().Count(IsDark) > 10; }, 10s))
      << "the calendar is drawn";

  // A click on 10 May (third column, second row) focuses the calendar and selects the day.
  ASSERT_TRUE(Demo.Click(DaysLeft + 2.5f * cellWidth, DaysTop + 1.5f * cellHeight));
  ASSERT_TRUE(WaitUntil(
      [&] {
        return selectedCell() == TCell{2, 1};
      },
      5s))
      << selectedCell().Column << "," << selectedCell().Row;
  struct TCase {
    const char* Key;
    bool MonthChanges, YearChanges;
    TCell Selected;
  } const cases[] = {
      {"Page_Down", true, false, {5, 1}},       // 10 June 2017: June begins on a Thursday
      {"Page_Up", true, false, {2, 1}},         // 10 May 2017
      {"shift+Page_Down", false, true, {3, 1}}, // 10 May 2018: May begins on a Tuesday
      {"shift+Page_Up", false, true, {2, 1}},   // 10 May 2017
      {"End", false, false, {2, 4}},            // 31 May
      {"Home", false, false, {0, 0}},           // 1 May
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Key);
    const TScreenImage month = monthText(), year = yearText();
    ASSERT_TRUE(Demo.Input().Key(c.Key));
    ASSERT_TRUE(WaitUntil([&] { return selectedCell() == c.Selected; }, 5s))
        << "selected " << selectedCell().Column << "," << selectedCell().Row << ", want "
        << c.Selected.Column << "," << c.Selected.Row;
    EXPECT_EQ(!(monthText() == month), c.MonthChanges) << "the month's name";
    EXPECT_EQ(!(yearText() == year), c.YearChanges) << "the year";
  }

  // Held down, "prev" steps a month at the press and then, after a pause, again and again:
  // the month's name changes several times while the button stays down.
  ASSERT_TRUE(Demo.MoveTo(PrevX, PrevY));
  TScreenImage last = monthText();
  int changes = 0;
  ASSERT_TRUE(Demo.Input().ButtonDown());
  const bool repeated = WaitUntil(
      [&] {
        const TScreenImage now = monthText();
        if (!(now == last)) ++changes, last = now;
        return changes >= 4;
      },
      3s);
  ASSERT_TRUE(Demo.Input().ButtonUp());
  EXPECT_TRUE(repeated) << "the month's name changed " << changes
                        << " times while \"prev\" was held";
}

INSTANTIATE_TEST_SUITE_P(Scale, TreeCalendarKeysTest, ::testing::Values(1, 2),
                         [](const auto& info) {
                           std::string name = "x";
                           name += std::to_string(info.param);
                           return name;
                         });

} // namespace
} // namespace E2e
