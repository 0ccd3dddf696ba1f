// The window on a Linux desktop, with a window manager (openbox, started by the test) and without
// one (the X server alone), at 1x and 2x: the wheel scrolls the tree, a title-bar drag follows
// the pointer step by step, minimising is offered only where something can bring the window
// back (and then it comes back painted), the zoom button and a double-click on the title bar,
// the smallest size the window lets a manager give it, a click takes the keyboard back from
// another window, the corners outside the rounded frame show the desktop, the outline is one
// unit wide, Ctrl+Q and Ctrl+W end the program with exit code 0, the edit undoes, and the
// edits' right-click menu cuts, copies and pastes through the desktop's clipboard.

#include "tests/e2e/support/DemoSession.h"
#include "tests/e2e/support/Desktop.h"
#include "tests/e2e/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace E2e {
namespace {

using namespace std::chrono_literals;

struct TDesktopCase {
  TWindowManager Manager;
  int Scale;
};

std::string CaseName(const ::testing::TestParamInfo<TDesktopCase>& info) {
  return std::string(info.param.Manager == TWindowManager::Openbox ? "Openbox" : "NoManager") +
         "At" + std::to_string(info.param.Scale) + "x";
}

class DesktopTest : public ::testing::TestWithParam<TDesktopCase> {
protected:
  void SetUp() override {
    if (!TXServer::Available() || !TXInput::Available())
      GTEST_SKIP() << "Xvfb or xdotool is missing (tools/install-deps installs them)";
    if (Managed() && !TWindowManagerProcess::Available())
      GTEST_SKIP() << "openbox is missing (tools/install-deps installs it)";
    TDemoOptions options;
    options.Scale = GetParam().Scale;
    options.Manager = GetParam().Manager;
    // A light desktop, so that whatever the window paints outside its frame shows.
    options.DesktopColor = 0xFFFFFF;
    // KIVRA_E2E_DEMO runs the suite against another build of the program (an older one).
    const char* other = std::getenv("KIVRA_E2E_DEMO");
    ASSERT_TRUE(Demo.Start(other && *other ? other : KIVRA_DEMO, options)) << Demo.Error();
    // The title bar is painted from the style: wait for its first paint.
    ASSERT_TRUE(WaitUntil([&] { return Painted(); }, 10s))
        << "the window was never painted: title " << std::hex << TitlePixel(150) << ", Button1 "
        << Demo.ClientPixel(24, 80);
  }

  bool Managed() const { return GetParam().Manager == TWindowManager::Openbox; }
  int Scale() const { return GetParam().Scale; }
  // The title bar's grey and Button1's white face.
  bool Painted() { return IsTitleGrey(TitlePixel(150)) && Near(Demo.ClientPixel(24, 80), 0xFFFFFF, 8); }
  // A pixel in the middle of the title bar, X units from the window's left edge.
  uint32_t TitlePixel(float x) { return Demo.ClientPixel(x, -TDemoSession::TitleBarHeight / 2); }
  // The title bar's light grey (the style's picture, very nearly neutral).
  static bool IsTitleGrey(uint32_t p) {
    return Near(p, uint32_t(Green(p)) * 0x010101u, 6) && Green(p) >= 0xC0 && Green(p) < 0xFC;
  }
  // The centre of a window button: 0 close, 1 minimise, 2 zoom (window buttons are 12 units,
  // 20 apart, from 8 units in).
  std::pair<float, float> ButtonCentre(int index) {
    return {8 + 20 * float(index) + 6, -TDemoSession::TitleBarHeight / 2};
  }
  uint32_t ButtonFace(int index) {
    auto [x, y] = ButtonCentre(index);
    return Demo.ClientPixel(x - 3, y - 3); // clear of the symbol drawn on hover
  }

  TDemoSession Demo;
};

TEST_P(DesktopTest, WheelScrollsTheTreeUnderThePointerThreeRowsANotch) {
  // TreeView1 at (304, 216), rows of 25 units; 250 units of rows in 213 units of view. The
  // expander triangles of TreeViewItem3 and TreeViewItem5 stand in the column at its left:
  // where the first of them is, in units from the top of the strip.
  const auto firstTriangle = [&] {
    const TScreenImage strip = Demo.GrabClient(306, 220, 322, 420);
    const auto box = strip.Bounds(IsDark);
    return box ? float(box->Top) / float(Scale()) : -1.0f;
  };
  ASSERT_TRUE(WaitUntil([&] { return firstTriangle() > 0; }, 5s));
  const float before = firstTriangle();
  ASSERT_TRUE(Demo.MoveTo(380, 300));
  // Button 5 is a notch of the wheel towards the user. One notch would scroll 75 units; the
  // rows end after 37.
  ASSERT_TRUE(Demo.Input().Run(std::vector<std::string>{"click", "5"}));
  EXPECT_TRUE(WaitUntil([&] { return std::abs(firstTriangle() - (before - 37)) <= 1; }, 5s))
      << "the first triangle is at " << firstTriangle() << ", was at " << before;
  // Back up by a notch: where it was.
  ASSERT_TRUE(Demo.Input().Run(std::vector<std::string>{"click", "4"}));
  EXPECT_TRUE(WaitUntil([&] { return std::abs(firstTriangle() - before) <= 1; }, 5s))
      << "the first triangle is at " << firstTriangle() << ", was at " << before;
}

TEST_P(DesktopTest, TitleBarDragFollowsThePointerInEvenSteps) {
  const TWindowGeometry start = Demo.Window();
  const TScreenPoint grip = Demo.ToScreen(420, -11);
  ASSERT_TRUE(Demo.Input().MoveTo(grip.X, grip.Y));
  ASSERT_TRUE(Demo.Input().ButtonDown());
  // Eight steps of 20 pixels right and 10 down, each waited for as a person's hand would be.
  for (int step = 1; step <= 8; ++step) {
    ASSERT_TRUE(Demo.Input().MoveTo(grip.X + 20 * step, grip.Y + 10 * step));
    WaitUntil([&] { return Demo.Window().X == start.X + 20 * step; }, 1s);
  }
  ASSERT_TRUE(Demo.Input().ButtonUp());
  EXPECT_TRUE(WaitUntil(
      [&] { return Demo.Window().X == start.X + 160 && Demo.Window().Y == start.Y + 80; }, 5s))
      << "moved by " << Demo.Window().X - start.X << ", " << Demo.Window().Y - start.Y
      << " instead of 160, 80";
  // The pointer is where it grabbed the title bar: the window follows it exactly.
  EXPECT_TRUE(WaitUntil([&] { return Painted(); }, 5s));
  // The next click is the window's at once (a manager takes the drag's release): one click
  // checks CheckBox2 (at 504, 264), its box turning blue.
  ASSERT_TRUE(Demo.Click(512, 273));
  EXPECT_TRUE(
      WaitUntil([&] { return Demo.GrabClient(504, 264, 524, 283).Count(IsBluish) > 20; }, 5s))
      << "the first click after the drag was lost";
}

TEST_P(DesktopTest, MinimiseIsOfferedOnlyWhereTheWindowCanComeBackPainted) {
  const uint32_t yellow = 0xFDBC40;
  auto [x, y] = ButtonCentre(1);
  if (!Managed()) {
    // Nothing could map the window again: the button is unavailable, grey as an inactive
    // window's, and a click on it leaves the window where it is.
    EXPECT_TRUE(WaitUntil([&] { return Near(ButtonFace(1), 0xDCDCDC, 12); }, 5s))
        << std::hex << ButtonFace(1);
    EXPECT_TRUE(Near(ButtonFace(0), 0xFC605C, 24)) << "close stays red: " << std::hex << ButtonFace(0);
    ASSERT_TRUE(Demo.Click(x, y));
    EXPECT_FALSE(WaitUntil([&] { return !Demo.WindowShown(); }, 1s)) << "the window went away";
    EXPECT_TRUE(Painted());
    return;
  }
  ASSERT_TRUE(WaitUntil([&] { return Near(ButtonFace(1), yellow, 24); }, 5s)) << std::hex << ButtonFace(1);
  const unsigned long id = Demo.Window().Id;
  const TScreenImage client = Demo.GrabClient(0, 0, 946, 440);
  ASSERT_TRUE(Demo.Click(x, y));
  ASSERT_TRUE(WaitUntil([&] { return !Demo.WindowShown(); }, 5s)) << "not iconified";
  EXPECT_TRUE(Demo.Program().Running());
  // The manager brings it back (as a task bar would) and it shows its whole picture again.
  ASSERT_TRUE(Demo.Input().Run({"windowactivate", std::to_string(id)}));
  ASSERT_TRUE(WaitUntil([&] { return Demo.WindowShown(); }, 5s)) << "not mapped again";
  EXPECT_TRUE(WaitUntil([&] { return Demo.GrabClient(0, 0, 946, 440) == client; }, 5s))
      << "the window came back without its picture";
}

TEST_P(DesktopTest, ZoomTakesTheScreenAndGivesItBack) {
  const TWindowGeometry start = Demo.Window();
  auto [x, y] = ButtonCentre(2);
  ASSERT_TRUE(Demo.Click(x, y));
  const int screenWidth = Demo.Server().Width();
  EXPECT_TRUE(WaitUntil([&] { return Demo.Window().Width == screenWidth; }, 5s))
      << "zoomed to " << Demo.Window().Width << " of " << screenWidth;
  EXPECT_TRUE(WaitUntil([&] { return Painted(); }, 5s));
  // A manager maximises the window itself (and knows it is maximised), rather than the window
  // merely taking the screen's size.
  const auto maximised = [&] {
    return HasWindowState(Demo.Server(), start.Id, "_NET_WM_STATE_MAXIMIZED_HORZ") &&
           HasWindowState(Demo.Server(), start.Id, "_NET_WM_STATE_MAXIMIZED_VERT");
  };
  if (Managed()) {
    EXPECT_TRUE(WaitUntil(maximised, 5s)) << "not maximised through the manager";
  }
  auto [x2, y2] = ButtonCentre(2);
  ASSERT_TRUE(Demo.Click(x2, y2));
  EXPECT_TRUE(WaitUntil([&] { return Demo.Window().Width == start.Width; }, 5s));
  if (Managed()) {
    EXPECT_TRUE(WaitUntil([&] { return !maximised(); }, 5s));
  }
}

TEST_P(DesktopTest, ADoubleClickOnTheTitleBarZoomsAndASecondGivesTheScreenBack) {
  const TWindowGeometry start = Demo.Window();
  // Each pair somewhere else on the bar, so that the second pair is not taken for the third and
  // fourth clicks of the first.
  const auto doubleClick = [&](float x) {
    return Demo.MoveTo(x, -11) && Demo.Input().Run("click --repeat 2 --delay 80 1");
  };
  const auto geometry = [&] {
    const TWindowGeometry& w = Demo.Window();
    return std::to_string(w.X) + "," + std::to_string(w.Y) + " " + std::to_string(w.Width) + "x" +
           std::to_string(w.Height);
  };
  // The whole screen: there is no panel to leave room for.
  const auto zoomed = [&] {
    const TWindowGeometry& w = Demo.Window();
    return w.X == 0 && w.Y == 0 && w.Width == Demo.Server().Width() &&
           w.Height == Demo.Server().Height();
  };
  ASSERT_TRUE(doubleClick(420));
  EXPECT_TRUE(WaitUntil(zoomed, 5s)) << "the window is at " << geometry();
  if (Managed()) {
    EXPECT_TRUE(HasWindowState(Demo.Server(), start.Id, "_NET_WM_STATE_MAXIMIZED_VERT"));
  }
  ASSERT_TRUE(WaitUntil([&] { return Painted(); }, 5s));
  ASSERT_TRUE(doubleClick(620));
  EXPECT_TRUE(WaitUntil(
      [&] {
        const TWindowGeometry& w = Demo.Window();
        return w.X == start.X && w.Y == start.Y && w.Width == start.Width &&
               w.Height == start.Height;
      },
      5s))
      << "the window is at " << geometry();
}

TEST_P(DesktopTest, TheWindowKeepsRoomForItsTitleBarAndToolbar) {
  // ToolBar4 docks 421 units of buttons (and their margins) to its left, 150 to its right,
  // inside 7 units of padding at either end: 585 units wide. Its 40 units of height, under
  // the title bar's 22: 62. The caption, centred, then clears the title buttons too.
  const int s = Scale();
  const unsigned long id = Demo.Window().Id;
  const auto minimum = MinimumWindowSize(Demo.Server(), id);
  ASSERT_TRUE(minimum) << "no minimum size in WM_NORMAL_HINTS";
  EXPECT_EQ(minimum->first, 585 * s);
  EXPECT_EQ(minimum->second, 62 * s);
  if (!Managed()) return; // nobody else to shrink it
  // Asked by another program for less, the manager gives it what it asks for at the least.
  ASSERT_TRUE(Demo.Input().Run({"windowsize", std::to_string(id), "150", "60"}));
  EXPECT_TRUE(WaitUntil(
      [&] { return Demo.Window().Width == 585 * s && Demo.Window().Height == 62 * s; }, 5s))
      << Demo.Window().Width << " x " << Demo.Window().Height;
  EXPECT_TRUE(WaitUntil([&] { return IsTitleGrey(TitlePixel(150)); }, 5s));
}

TEST_P(DesktopTest, AClickTakesTheKeyboardBackFromAnotherWindow) {
  // The new window has the keyboard first (a manager gives it on mapping, or the window takes
  // it), so that it is taken from it below, not given to it late.
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(Demo.Server()) == Demo.Window().Id; }, 5s))
      << "the new window never had the keyboard: it is with " << FocusedWindow(Demo.Server());
  TOtherWindow other(Demo.Server(), GetParam().Manager);
  ASSERT_TRUE(other.TakeFocus(Demo.Input())) << "the other window did not get the focus";
  // Inactive: the window buttons turn grey.
  EXPECT_TRUE(WaitUntil([&] { return Near(ButtonFace(0), 0xDCDCDC, 12); }, 5s))
      << std::hex << ButtonFace(0) << "; the keyboard is with " << FocusedWindow(Demo.Server())
      << ", ours is " << Demo.Window().Id << ", the other " << other.Id();
  // A click on an empty part of the window: active again, and the keys go to it.
  ASSERT_TRUE(Demo.Click(150, 30));
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(Demo.Server()) == Demo.Window().Id; }, 5s))
      << "the keyboard stays with the other window";
  EXPECT_TRUE(WaitUntil([&] { return Near(ButtonFace(0), 0xFC605C, 24); }, 5s))
      << std::hex << ButtonFace(0);
  ASSERT_TRUE(Demo.Input().Key("ctrl+q"));
  EXPECT_EQ(Demo.Program().WaitExit(10s), 0) << "Ctrl+Q after the click did not reach the window";
}

TEST_P(DesktopTest, CornersShowTheDesktopAndTheOutlineIsOneUnit) {
  const TWindowGeometry w = Demo.Window();
  const int s = Scale();
  // The top-left corner: the pixels outside the rounded frame are the white desktop, the
  // ones on the outline never darker than its grey.
  const TScreenImage corner = Demo.Server().Grab(w.X, w.Y, 6 * s, 6 * s);
  EXPECT_EQ(corner.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(corner.At(1 * s, 0), 0xFFFFFFu);
  EXPECT_EQ(corner.At(0, 1 * s), 0xFFFFFFu);
  EXPECT_EQ(corner.Count([](uint32_t p) { return Red(p) < 0x90; }), 0) << "dark corner pixels";
  const TScreenImage right = Demo.Server().Grab(w.X + w.Width - 6 * s, w.Y, 6 * s, 6 * s);
  EXPECT_EQ(right.At(6 * s - 1, 0), 0xFFFFFFu);
  EXPECT_EQ(right.Count([](uint32_t p) { return Red(p) < 0x90; }), 0);
  // The outline down the left edge, beside the white client area: one unit of grey.
  const int midY = w.Y + w.Height / 2;
  for (int i = 0; i < s; ++i)
    EXPECT_TRUE(Near(Demo.Server().Pixel(w.X + i, midY), 0xB1B1B1, 12))
        << "pixel " << i << ": " << std::hex << Demo.Server().Pixel(w.X + i, midY);
  EXPECT_FALSE(Near(Demo.Server().Pixel(w.X + s, midY), 0xB1B1B1, 12)) << "thicker than one unit";
  EXPECT_TRUE(Near(Demo.Server().Pixel(w.X + w.Width - 1, midY), 0xB1B1B1, 12));
  EXPECT_TRUE(Near(Demo.Server().Pixel(w.X + w.Width / 2, w.Y + w.Height - 1), 0xB1B1B1, 12));
}

TEST_P(DesktopTest, CtrlWClosesTheWindowAndEndsTheProgramWithExitCode0) {
  ASSERT_TRUE(Demo.Click(150, 30));
  ASSERT_TRUE(Demo.Input().Key("ctrl+w"));
  EXPECT_EQ(Demo.Program().WaitExit(10s), 0);
}

TEST_P(DesktopTest, CtrlZUndoesTheLastWordAndCtrlShiftZRedoesIt) {
  // Edit1 at (304, 112), 153 x 22: how far its text (and caret) reach, in units from its left.
  const auto inkRight = [&] {
    const TScreenImage field = Demo.GrabClient(306, 114, 455, 132);
    const auto box = field.Bounds(IsDark);
    return box ? float(box->Right) / float(Scale()) : -1.0f;
  };
  ASSERT_TRUE(Demo.Click(400, 123));
  ASSERT_TRUE(Demo.Input().Key("ctrl+a"));
  ASSERT_TRUE(Demo.Input().Type("ww "));
  ASSERT_TRUE(WaitUntil([&] { return inkRight() > 10 && inkRight() < 40; }, 5s)) << inkRight();
  // A second word, typed after the space: a step of its own.
  ASSERT_TRUE(Demo.Input().Type("wwwwwwww"));
  ASSERT_TRUE(WaitUntil([&] { return inkRight() > 80; }, 5s)) << inkRight();
  ASSERT_TRUE(Demo.Input().Key("ctrl+z"));
  EXPECT_TRUE(WaitUntil([&] { return inkRight() > 10 && inkRight() < 40; }, 5s))
      << "Ctrl+Z did not take the last word back: text reaches " << inkRight();
  ASSERT_TRUE(Demo.Input().Key("ctrl+shift+z"));
  EXPECT_TRUE(WaitUntil([&] { return inkRight() > 80; }, 5s))
      << "Ctrl+Shift+Z did not bring it back: text reaches " << inkRight();
}

TEST_P(DesktopTest, TheEditsRightClickMenuCutsCopiesAndPastesThroughTheClipboard) {
  // A right click opens the menu with its top-left at the pointer: rows of 20 units from 8
  // units down (Cut, Copy, Paste, Select All), their text from 29 units in, on a #EBEBEB panel.
  struct TMenuAt {
    float X, Y;
    float Row(int row) const { return Y + 18 + 20 * float(row); }
  };
  const TMenuAt inEdit1{330, 123};      // Edit1 at (304, 112), 153 x 22, text "Edit1"
  const TMenuAt inComboEdit1{330, 155}; // ComboEdit1 at (304, 144), 153 x 23
  const auto shown = [&](const TMenuAt& m) {
    return Near(Demo.ClientPixel(m.X + 80, m.Row(1) + 6), 0xEBEBEB, 4);
  };
  const auto open = [&](const TMenuAt& m) {
    return Demo.Click(m.X, m.Y, 3) && WaitUntil([&] { return shown(m); }, 5s);
  };
  // The darkest green in a row's text: near black where the entry can be chosen, a light grey
  // where it cannot.
  const auto ink = [&](const TMenuAt& m, int row) {
    const TScreenImage text = Demo.GrabClient(m.X + 26, m.Row(row) - 6, m.X + 90, m.Row(row) + 6);
    int darkest = 255;
    for (int y = 0; y < text.Height(); ++y)
      for (int x = 0; x < text.Width(); ++x)
        darkest = std::min(darkest, Green(text.At(x, y)));
    return darkest;
  };
  const auto offered = [&](const TMenuAt& m) {
    std::string rows;
    for (int row = 0; row < 4; ++row)
      rows += ink(m, row) < 0x60 ? "CCPS"[row] : ink(m, row) > 0x98 ? '-' : '?';
    return rows;
  };
  const auto band = [&](const TMenuAt& m, int row) {
    return IsBluish(Demo.ClientPixel(m.X + 100, m.Row(row)));
  };
  const auto clipboard = [&] { return ClipboardText(Demo.Server()).value_or("(none)"); };
  // What the screen shows below Edit1 where the menu opens, once nothing moves there.
  const auto settled = [&] {
    TScreenImage last, now;
    WaitUntil([&] { return (last = now, now = Demo.GrabClient(330, 141, 445, 205)) == last; }, 5s,
              100ms);
    return now;
  };

  ASSERT_TRUE(Demo.Click(400, 123));
  const TScreenImage under = settled();
  EXPECT_EQ(clipboard(), "(none)");
  // No selection and nothing on the clipboard: only Select All, drawn by the sheet's menu
  // styles, its blue band under the pointer; the greyed Cut neither lights up nor acts.
  ASSERT_TRUE(open(inEdit1)) << std::hex << Demo.ClientPixel(inEdit1.X + 80, inEdit1.Row(1) + 6);
  EXPECT_TRUE(WaitUntil([&] { return offered(inEdit1) == "---S"; }, 2s)) << offered(inEdit1);
  ASSERT_TRUE(Demo.MoveTo(inEdit1.X + 60, inEdit1.Row(3)));
  EXPECT_TRUE(WaitUntil([&] { return band(inEdit1, 3); }, 5s)) << "no band under the pointer";
  ASSERT_TRUE(Demo.Click(inEdit1.X + 60, inEdit1.Row(0)));
  EXPECT_FALSE(band(inEdit1, 0));
  EXPECT_FALSE(WaitUntil([&] { return !shown(inEdit1); }, 1s))
      << "a click on the greyed Cut closed the menu";
  // Escape closes it, and what was under it shows again.
  ASSERT_TRUE(Demo.Input().Key("Escape"));
  EXPECT_TRUE(WaitUntil([&] { return Demo.GrabClient(330, 141, 445, 205) == under; }, 5s))
      << "the area under the menu was not repainted";

  // Select All, then Copy: the text goes to the desktop's clipboard.
  ASSERT_TRUE(open(inEdit1));
  ASSERT_TRUE(Demo.Click(inEdit1.X + 60, inEdit1.Row(3)));
  ASSERT_TRUE(WaitUntil([&] { return !shown(inEdit1); }, 5s));
  ASSERT_TRUE(open(inEdit1));
  EXPECT_TRUE(WaitUntil([&] { return offered(inEdit1) == "CC-S"; }, 2s)) << offered(inEdit1);
  ASSERT_TRUE(Demo.Click(inEdit1.X + 60, inEdit1.Row(1)));
  EXPECT_TRUE(WaitUntil([&] { return clipboard() == "Edit1"; }, 5s)) << clipboard();

  // Pasted into ComboEdit1 after its text, which Select All and Copy then give back whole.
  ASSERT_TRUE(open(inComboEdit1));
  EXPECT_TRUE(WaitUntil([&] { return offered(inComboEdit1) == "--PS"; }, 2s))
      << offered(inComboEdit1);
  ASSERT_TRUE(Demo.Click(inComboEdit1.X + 60, inComboEdit1.Row(2)));
  ASSERT_TRUE(WaitUntil([&] { return !shown(inComboEdit1); }, 5s));
  for (int row : {3, 1}) {
    ASSERT_TRUE(open(inComboEdit1));
    ASSERT_TRUE(Demo.Click(inComboEdit1.X + 60, inComboEdit1.Row(row)));
    ASSERT_TRUE(WaitUntil([&] { return !shown(inComboEdit1); }, 5s));
  }
  EXPECT_TRUE(WaitUntil([&] { return clipboard() == "ComboEdit1Edit1"; }, 5s)) << clipboard();

  // Cut empties Edit1 (the caret alone is left in it); its menu then offers only Paste, and a
  // click outside closes it and does nothing else.
  ASSERT_TRUE(open(inEdit1));
  ASSERT_TRUE(Demo.Click(inEdit1.X + 60, inEdit1.Row(3)));
  ASSERT_TRUE(WaitUntil([&] { return !shown(inEdit1); }, 5s));
  ASSERT_TRUE(open(inEdit1));
  ASSERT_TRUE(Demo.Click(inEdit1.X + 60, inEdit1.Row(0)));
  EXPECT_TRUE(WaitUntil([&] { return clipboard() == "Edit1"; }, 5s)) << clipboard();
  const auto inkWidth = [&] {
    const auto box = Demo.GrabClient(306, 114, 455, 132).Bounds(IsDark);
    return box ? box->Width() : 0;
  };
  EXPECT_TRUE(WaitUntil([&] { return inkWidth() <= 2 * Scale(); }, 5s))
      << "Edit1 still shows ink " << inkWidth() << " wide";
  const TScreenImage underEmpty = settled();
  ASSERT_TRUE(open(inEdit1));
  EXPECT_TRUE(WaitUntil([&] { return offered(inEdit1) == "--P-"; }, 2s)) << offered(inEdit1);
  ASSERT_TRUE(Demo.Click(150, 30));
  EXPECT_TRUE(WaitUntil([&] { return Demo.GrabClient(330, 141, 445, 205) == underEmpty; }, 5s))
      << "a click outside did not close the menu";
  EXPECT_EQ(clipboard(), "Edit1");
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopTest,
                         ::testing::Values(TDesktopCase{TWindowManager::NoManager, 1},
                                           TDesktopCase{TWindowManager::NoManager, 2},
                                           TDesktopCase{TWindowManager::Openbox, 1},
                                           TDesktopCase{TWindowManager::Openbox, 2}),
                         CaseName);

} // namespace
} // namespace E2e
