// The range controls and the radio group by keyboard and wheel on a real X server, at 1x and
// 2x: the track bars' thumbs follow the arrows, Page Up and Page Down, Home and End and the
// wheel (a vertical bar has its minimum at the bottom and fills from there), the dial's dot
// turns with the same keys and the wheel, and the radio buttons of GroupBox1 are one Tab stop
// whose checked button the arrows move.

#include "tests/e2e/E2eFixture.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace E2e {
namespace {

using namespace std::chrono_literals;

class RangeKeysTest : public TDemoFixture, public ::testing::WithParamInterface<int> {
protected:
  int SessionScale() const override { return GetParam(); }

  void SetUp() override {
    TDemoFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil([&] { return Near(Demo.ClientPixel(900, 440), 0xEDEDED, 3); }, 10s));
  }

  // Presses Keys (an X keysym name) Count times, or turns the wheel Count notches: "wheel-up"
  // (button 4, away from the user) or "wheel-down" (button 5), at the pointer.
  bool Send(const std::string& keys, int count) {
    const std::string n = std::to_string(count);
    if (keys == "wheel-up")
      return Demo.Input().Run(
          std::vector<std::string>{"click", "--repeat", n, "--delay", "30", "4"});
    if (keys == "wheel-down")
      return Demo.Input().Run(
          std::vector<std::string>{"click", "--repeat", n, "--delay", "30", "5"});
    return Demo.Input().Run(std::vector<std::string>{"key", "--repeat", n, "--delay", "30", keys});
  }

  // The box, in client units, of the pixels in a client rectangle that Match accepts.
  struct TUnitBox {
    float Left, Top, Right, Bottom;
    float CentreX() const { return (Left + Right) / 2; }
    float CentreY() const { return (Top + Bottom) / 2; }
  };
  std::optional<TUnitBox> Find(float left, float top, float right, float bottom,
                               const std::function<bool(uint32_t)>& match) {
    const auto box = Demo.GrabClient(left, top, right, bottom).Bounds(match);
    if (!box) return std::nullopt;
    const float s = Demo.Scale();
    return TUnitBox{left + box->Left / s, top + box->Top / s, left + box->Right / s,
                    top + box->Bottom / s};
  }
  static bool IsKnobWhite(uint32_t p) { return Near(p, 0xFFFFFF, 4); }
};

// Range keys, the way they act on a value of 0 to 100 from 50.
struct TStep {
  const char* Keys;
  int Count;
  float Value; // after the step
};
const TStep TrackBarSteps[] = {
    {"Right", 5, 55},   {"Up", 5, 60},        {"Left", 5, 55},      {"Down", 10, 45},
    {"Page_Up", 1, 55}, {"Page_Down", 2, 35}, {"End", 1, 100},      {"Home", 1, 0},
    {"wheel-up", 5, 5}, {"wheel-down", 2, 3}, {"wheel-up", 30, 33},
};

TEST_P(RangeKeysTest, TrackBarThumbsFollowTheKeysAndTheWheel) {
  // TrackBar1 at (486, 112), 115 x 19, horizontal; TrackBar2 at (628, 108), 19 x 133,
  // vertical; both at 50 of 0 to 100, with a 19-unit knob that moves over 96 or 114 units.
  struct TBar {
    const char* Name;
    bool Horizontal;
    float Left, Top, Width, Height;
  } const bars[] = {
      {"TrackBar1", true, 486, 112, 115, 19},
      {"TrackBar2", false, 628, 108, 19, 133},
  };
  for (const TBar& bar : bars) {
    SCOPED_TRACE(bar.Name);
    const float right = bar.Left + bar.Width, bottom = bar.Top + bar.Height;
    const auto knob = [&] {
      return Find(bar.Left - 2, bar.Top - 2, right + 2, bottom + 2, IsKnobWhite);
    };
    const auto fill = [&] { return Find(bar.Left, bar.Top, right, bottom, IsBluish); };
    // The knob's centre along the bar, from the end where the minimum is.
    const auto knobAlong = [&]() -> float {
      const auto k = knob();
      if (!k) return -1000;
      return bar.Horizontal ? k->CentreX() - bar.Left : bottom - k->CentreY();
    };
    ASSERT_TRUE(WaitUntil([&] { return knob().has_value(); }, 5s));
    const float at50 = knobAlong();
    const float free = (bar.Horizontal ? bar.Width : bar.Height) - 19;
    // The knob's white face sits a little above its shadow: its centre is within a few units.
    EXPECT_NEAR(at50, 9.5f + free / 2, 4) << "the knob starts half way";
    // A click on the knob focuses the bar and leaves its value; the pointer stays over it.
    const auto k = knob();
    ASSERT_TRUE(Demo.Click(k->CentreX(), k->CentreY()));
    for (const TStep& step : TrackBarSteps) {
      SCOPED_TRACE(std::string(step.Keys) + " x" + std::to_string(step.Count));
      ASSERT_TRUE(Send(step.Keys, step.Count));
      const float expected = at50 + free * (step.Value - 50) / 100;
      EXPECT_TRUE(WaitUntil([&] { return std::abs(knobAlong() - expected) <= 1.5f; }, 3s))
          << "the knob is " << knobAlong() << " units from the minimum's end, not " << expected
          << " (value " << step.Value << ")";
      // The blue fill runs from the minimum's end to the knob.
      if (step.Value >= 20) {
        const auto f = fill();
        ASSERT_TRUE(f) << "no blue fill";
        const float knobCentre = bar.Horizontal ? bar.Left + expected : bottom - expected;
        if (bar.Horizontal) {
          EXPECT_LE(f->Left, bar.Left + 12);
          EXPECT_LE(f->Right, knobCentre + 1);
        } else {
          EXPECT_GE(bottom - f->Bottom, -1) << "the fill reaches the bottom";
          EXPECT_LE(bottom - f->Bottom, 12) << "the fill reaches the bottom";
          EXPECT_GE(f->Top, knobCentre - 1) << "the fill lies below the knob";
        }
      }
    }
  }
}

TEST_P(RangeKeysTest, TheDialsDotTurnsWithTheKeysAndTheWheel) {
  // ArcDial1 at (680, 336), 81 x 73, at 0 degrees: its black dot at 3 o'clock, turning
  // counter-clockwise as the value grows; a degree an arrow or a notch, 36 a page, Home 0 and
  // End 359.
  constexpr float Left = 680, Top = 336, Right = 761, Bottom = 409;
  constexpr float CentreX = Left + 40.5f, CentreY = Top + 36.5f;
  // The dot's angle about the dial's centre, degrees counter-clockwise from 3 o'clock.
  const auto dotAngle = [&]() -> std::optional<float> {
    const TScreenImage dial = Demo.GrabClient(Left, Top, Right, Bottom);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < dial.Height(); ++y)
      for (int x = 0; x < dial.Width(); ++x)
        if (IsDark(dial.At(x, y))) {
          sx += x + 0.5;
          sy += y + 0.5;
          ++n;
        }
    if (n == 0) return std::nullopt;
    const double s = Demo.Scale();
    const double dx = Left + sx / n / s - CentreX, dy = CentreY - (Top + sy / n / s);
    double a = std::atan2(dy, dx) * 180 / std::numbers::pi;
    return float(a < 0 ? a + 360 : a);
  };
  const auto near = [](std::optional<float> a, float expected) {
    return a && std::abs(std::remainder(*a - expected, 360.0f)) <= 4;
  };
  ASSERT_TRUE(WaitUntil([&] { return near(dotAngle(), 0); }, 5s)) << "at 3 o'clock";
  // A click on the centre focuses the dial and does not turn it.
  ASSERT_TRUE(Demo.Click(CentreX, CentreY));
  const TStep steps[] = {
      {"Up", 15, 15},   {"Right", 15, 30},     {"Page_Up", 1, 66},      {"Down", 6, 60},
      {"Left", 20, 40}, {"Page_Down", 2, 328}, {"Home", 1, 0},          {"Page_Up", 1, 36},
      {"End", 1, 359},  {"wheel-up", 10, 9},   {"wheel-down", 20, 349},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(std::string(step.Keys) + " x" + std::to_string(step.Count));
    ASSERT_TRUE(Send(step.Keys, step.Count));
    EXPECT_TRUE(WaitUntil([&] { return near(dotAngle(), step.Value); }, 3s))
        << "the dot is at " << dotAngle().value_or(-1) << " degrees, not " << step.Value;
  }
}

TEST_P(RangeKeysTest, TheRadioGroupIsOneTabStopAndTheArrowsMoveItsCheck) {
  // GroupBox1 at (504, 304): RadioButton1 (checked, Tab order 1) at (520, 344), 120 x 17, and
  // RadioButton2 (Tab order 0) at (520, 392), 120 x 19, each with an 18-unit face at its left.
  // Before the box in Tab order comes ArcDial1, after it TreeView1.
  struct TRadio {
    float FaceX, FaceY; // the face's centre
  } const radio1{529, 352.5f}, radio2{529, 401.5f};
  const auto checked = [&](const TRadio& r) {
    return IsBluish(Demo.ClientPixel(r.FaceX - 5, r.FaceY));
  };
  // Bluish pixels of a focus ring in the band 1 to 4 units outside the face.
  const auto ring = [&](const TRadio& r) {
    const TScreenImage around =
        Demo.GrabClient(r.FaceX - 13, r.FaceY - 13, r.FaceX + 13, r.FaceY + 13);
    const int s = Demo.Scale();
    int count = 0;
    for (int y = 0; y < around.Height(); ++y)
      for (int x = 0; x < around.Width(); ++x) {
        const bool face = x >= 3 * s && x < 23 * s && y >= 3 * s && y < 23 * s;
        if (!face && IsBluish(around.At(x, y))) ++count;
      }
    return count;
  };
  const auto focused = [&](const TRadio& r) { return ring(r) > 10 * Demo.Scale(); };
  ASSERT_TRUE(WaitUntil([&] { return checked(radio1) && !checked(radio2); }, 5s));
  EXPECT_FALSE(focused(radio1) || focused(radio2));

  ASSERT_TRUE(Demo.Click(720.5f, 372.5f)); // ArcDial1
  ASSERT_TRUE(Demo.Input().Key("Tab"));
  EXPECT_TRUE(WaitUntil([&] { return focused(radio1); }, 3s)) << "Tab lands on the checked button";
  EXPECT_FALSE(focused(radio2));
  // The arrows: the next one of the group (Down, Right), the one before (Up, Left), wrapping.
  struct TArrow {
    const char* Key;
    const TRadio* Lands;
  } const arrows[] = {
      {"Down", &radio2}, {"Down", &radio1}, {"Right", &radio2}, {"Up", &radio1}, {"Left", &radio2}};
  for (const TArrow& arrow : arrows) {
    SCOPED_TRACE(arrow.Key);
    const TRadio& other = arrow.Lands == &radio1 ? radio2 : radio1;
    ASSERT_TRUE(Demo.Input().Key(arrow.Key));
    EXPECT_TRUE(WaitUntil([&] { return checked(*arrow.Lands) && !checked(other); }, 3s))
        << "the check moves";
    EXPECT_TRUE(WaitUntil([&] { return focused(*arrow.Lands) && !focused(other); }, 3s))
        << "the focus moves with it";
  }
  // RadioButton2 is checked and focused now: Tab leaves the group, and Shift+Tab comes back to
  // it, not to RadioButton1.
  ASSERT_TRUE(Demo.Input().Key("Tab"));
  EXPECT_TRUE(WaitUntil([&] { return !focused(radio1) && !focused(radio2); }, 3s))
      << "the next Tab leaves the group";
  EXPECT_FALSE(WaitUntil([&] { return focused(radio1) || focused(radio2); }, 500ms));
  ASSERT_TRUE(Demo.Input().Key("shift+Tab"));
  EXPECT_TRUE(WaitUntil([&] { return focused(radio2) && !focused(radio1); }, 3s));
  EXPECT_TRUE(checked(radio2) && !checked(radio1)) << "Tab changes no check";
}

INSTANTIATE_TEST_SUITE_P(Scale, RangeKeysTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Appended, not "At" + ...: GCC 12 warns falsely on that (-Wrestrict).
                           std::string name = "At";
                           name += std::to_string(info.param);
                           name += "x";
                           return name;
                         });

} // namespace
} // namespace E2e
