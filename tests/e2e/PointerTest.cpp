// What the pointer does in the demo window on a real X server: the push button's hover and
// press faces, a drag of the track bar's thumb, and the calendar's navigation buttons showing
// their hover face only while the pointer is over them.

#include "tests/e2e/E2eFixture.h"

namespace E2e {
namespace {

using namespace std::chrono_literals;

using PointerTest = TDemoFixture;

// Button1 lies at (16, 64), 89 x 32; a point on its face clear of its text.
constexpr float FaceX = 24, FaceY = 80;

TEST_F(PointerTest, PushButtonKeepsItsWhiteFaceUnderThePointerAndTurnsBlueWhilePressed) {
  ASSERT_TRUE(WaitUntil([&] { return Near(Demo.ClientPixel(FaceX, FaceY), 0xFFFFFF, 8); }, 10s))
      << std::hex << Demo.ClientPixel(FaceX, FaceY);
  ASSERT_TRUE(Demo.MoveTo(60, 80));
  // The hot face is the normal one: still white a moment after the pointer arrived.
  ASSERT_TRUE(Demo.MoveTo(FaceX, FaceY));
  EXPECT_FALSE(
      WaitUntil([&] { return !Near(Demo.ClientPixel(FaceX, FaceY), 0xFFFFFF, 8); }, 500ms));

  ASSERT_TRUE(Demo.Input().ButtonDown());
  EXPECT_TRUE(WaitUntil([&] { return IsBluish(Demo.ClientPixel(FaceX, FaceY)); }, 5s))
      << "pressed: the blue face; got " << std::hex << Demo.ClientPixel(FaceX, FaceY);
  // The white caption on the blue face.
  const TScreenImage face = Demo.GrabClient(30, 70, 90, 90);
  EXPECT_GT(face.Count([](uint32_t p) { return Near(p, 0xFFFFFF, 40); }), 10);
  ASSERT_TRUE(Demo.Input().ButtonUp());
  EXPECT_TRUE(WaitUntil([&] { return Near(Demo.ClientPixel(FaceX, FaceY), 0xFFFFFF, 8); }, 5s));
}

TEST_F(PointerTest, DraggingTheTrackBarsThumbMovesItAndItsBlueLine) {
  // TrackBar1: (486, 112), 115 x 19, value 50 of 100; its blue line runs to the thumb.
  const auto blueEnd = [&] {
    const TScreenImage track = Demo.GrabClient(486, 112, 601, 131);
    const auto box = track.Bounds(IsBluish);
    return box ? box->Right : -1;
  };
  ASSERT_TRUE(WaitUntil([&] { return blueEnd() > 0; }, 10s));
  const int before = blueEnd();
  EXPECT_NEAR(before, 57 - 9, 6) << "the line ends at the thumb, half way";

  ASSERT_TRUE(Demo.MoveTo(543, 121));
  ASSERT_TRUE(Demo.Input().ButtonDown());
  for (float x = 553; x <= 593; x += 10)
    ASSERT_TRUE(Demo.MoveTo(x, 121));
  ASSERT_TRUE(Demo.Input().ButtonUp());
  EXPECT_TRUE(WaitUntil([&] { return blueEnd() > before + 35; }, 5s))
      << "line ends at " << blueEnd();
}

TEST_F(PointerTest, ACalendarButtonShowsItsHoverDiscOnlyWhileThePointerIsOverIt) {
  // Calendar1 at (688, 104): its "next" button is the third circle of the navigation row,
  // (742, 106) to (766, 130); a point inside the circle, clear of the arrow.
  constexpr float X = 747, Y = 118;
  const auto grey = [&] {
    const uint32_t p = Demo.ClientPixel(X, Y);
    return Red(p) < 0xE8 && Red(p) > 0x90 && Near(p, (uint32_t(Red(p)) * 0x010101), 6);
  };
  ASSERT_TRUE(WaitUntil([&] { return Near(Demo.ClientPixel(X, Y), 0xFFFFFF, 6); }, 10s))
      << std::hex << Demo.ClientPixel(X, Y);
  ASSERT_TRUE(Demo.MoveTo(754, 118));
  EXPECT_TRUE(WaitUntil(grey, 5s))
      << "hovered: a grey disc; got " << std::hex << Demo.ClientPixel(X, Y);
  ASSERT_TRUE(Demo.MoveTo(600, 400));
  EXPECT_TRUE(WaitUntil([&] { return Near(Demo.ClientPixel(X, Y), 0xFFFFFF, 6); }, 5s))
      << "the pointer left: the disc is gone; got " << std::hex << Demo.ClientPixel(X, Y);
}

} // namespace
} // namespace E2e
