// Where the keyboard focus is, as a keyboard user sees it in the demo window at 1x and 2x: Tab
// walks through every stop of the window, and each stop shows a ring (the controls whose style
// draws none get the framework's); Space held on a button draws it pressed until the key goes
// up; a window that is not the active one shows neither Edit1's ring nor its caret, and both
// come back with the window's activation.

#include "tests/e2e/E2eFixture.h"

#include <cmath>
#include <optional>
#include <vector>

namespace E2e {
namespace {

using namespace std::chrono_literals;

struct TBox {
  float Left, Top, Right, Bottom;
  TBox Grown(float d) const { return {Left - d, Top - d, Right + d, Bottom + d}; }
};

enum class TRingShape { Rect, Round };

// A Tab stop of the window: its bounds (from app/Form3.txt, laid out) and, for the controls whose
// style draws no ring, the outline the framework's ring follows.
struct TStop {
  const char* Name;
  TBox Bounds;
  std::optional<TRingShape> FrameworkRing;
};

// The stops in the window definition's Tab order.
const std::vector<TStop> Stops = {
    {"TrackBar2", {628, 108, 647, 241}, TRingShape::Rect},
    {"ListBox4", {22, 114, 292, 433}, TRingShape::Rect},
    {"Switch6", {240, 340, 280, 364}, TRingShape::Rect},
    {"TrackBar1", {486, 112, 601, 131}, TRingShape::Rect},
    {"Button1", {16, 64, 105, 96}, TRingShape::Rect},
    {"CheckBox2", {504, 264, 609, 283}, std::nullopt},
    {"CheckBox1", {504, 224, 609, 243}, std::nullopt},
    {"Button10", {196, 65, 243, 94}, TRingShape::Rect},
    {"Button9", {149, 65, 196, 94}, TRingShape::Rect},
    {"Edit1", {304, 112, 457, 134}, std::nullopt},
    {"ComboEdit1", {304, 144, 457, 167}, std::nullopt},
    {"PopupBox1", {304, 176, 489, 201}, std::nullopt},
    {"ArcDial1", {684, 336, 757, 409}, TRingShape::Round},
    // The radio group: one stop, at its checked button.
    {"RadioButton1", {520, 344, 640, 361}, std::nullopt},
    {"TreeView1", {304, 216, 489, 433}, TRingShape::Rect},
    {"Calendar1", {688, 104, 921, 281}, TRingShape::Rect},
    {"CornerButton1", {784, 352, 913, 393}, TRingShape::Rect},
};

// Edit1, whose style draws its own ring.
constexpr TBox Edit1 = {304, 112, 457, 134};

class FocusTest : public TDemoFixture, public ::testing::WithParamInterface<int> {
protected:
  int SessionScale() const override { return GetParam(); }

  TScreenImage Grab(const TBox& b) { return Demo.GrabClient(b.Left, b.Top, b.Right, b.Bottom); }

  // Ring-coloured pixels in the band 1 to 3 units outside Outline, where a ring 1 unit outside
  // the outline and 4 wide covers everything: between two rectangles, or two circles round
  // the centre of a square outline.
  int BandPixels(const TBox& outline, TRingShape shape) {
    const TBox outer = outline.Grown(3);
    const TScreenImage image = Grab(outer);
    const float s = Demo.Scale();
    const float w = outline.Right - outline.Left, h = outline.Bottom - outline.Top;
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        // The pixel's centre in units from the outline's top-left corner.
        const float ux = (x + 0.5f) / s - 3, uy = (y + 0.5f) / s - 3;
        bool inBand;
        if (shape == TRingShape::Round) {
          const float d = std::hypot(ux - w / 2, uy - h / 2) - w / 2;
          inBand = d > 1.25f && d < 2.75f;
        } else {
          const bool insideInner = ux > -1 && ux < w + 1 && uy > -1 && uy < h + 1;
          inBand = !insideInner;
        }
        if (inBand && IsBluish(image.At(x, y))) ++count;
      }
    return count;
  }
  // What a ring around Outline adds at least: a band of 2 units around half its perimeter.
  int RingThreshold(const TBox& outline) {
    const float s = Demo.Scale();
    return int((outline.Right - outline.Left + outline.Bottom - outline.Top) * s * s);
  }

  bool Painted() { return Near(Demo.ClientPixel(900, 440), 0xEDEDED, 3); }

  // Clicks into Edit1 and waits for its ring (a bluish band around it).
  void FocusEdit1() {
    ASSERT_TRUE(Demo.Click(Edit1.Right - 10, (Edit1.Top + Edit1.Bottom) / 2));
    ASSERT_TRUE(WaitUntil([&] { return EditRing(); }, 5s)) << "Edit1 took the focus";
  }
  bool EditRing() { return BandPixels(Edit1, TRingShape::Rect) > RingThreshold(Edit1); }
  bool NoEditRing() { return BandPixels(Edit1, TRingShape::Rect) == 0; }
  // The right end of the dark pixels (text and caret) in Edit1's text area.
  int InkRight() {
    const auto box = Grab({Edit1.Left + 3, Edit1.Top + 3, Edit1.Right - 3, Edit1.Bottom - 3}).Bounds(IsDark);
    return box ? box->Right : -1;
  }
};

TEST_P(FocusTest, EveryTabStopShowsTheFocusWithARingWhereTheStyleDrawsNone) {
  ASSERT_TRUE(WaitUntil([&] { return Painted(); }, 10s));
  int bandBefore = 0;
  for (const TStop& stop : Stops) {
    SCOPED_TRACE(stop.Name);
    const TBox around = stop.Bounds.Grown(4);
    const TScreenImage before = Grab(around);
    bandBefore = stop.FrameworkRing ? BandPixels(stop.Bounds, *stop.FrameworkRing) : 0;
    ASSERT_TRUE(Demo.Input().Key("Tab"));
    EXPECT_TRUE(WaitUntil([&] { return !(Grab(around) == before); }, 3s))
        << "taking the focus changed nothing on " << stop.Name;
    if (!stop.FrameworkRing) continue;
    int band = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
          band = BandPixels(stop.Bounds, *stop.FrameworkRing);
          return band - bandBefore >= RingThreshold(stop.Bounds);
        },
        3s))
        << "no ring around " << stop.Name << ": " << band << " ring pixels, " << bandBefore
        << " before, " << RingThreshold(stop.Bounds) << " wanted";
  }
  // The last Tab wraps to the first stop: the last one's ring is gone without a trace.
  const TStop& last = Stops.back();
  ASSERT_TRUE(Demo.Input().Key("Tab"));
  EXPECT_TRUE(WaitUntil([&] { return BandPixels(last.Bounds, *last.FrameworkRing) <= bandBefore; }, 3s))
      << BandPixels(last.Bounds, *last.FrameworkRing) << " ring pixels left around " << last.Name
      << ", " << bandBefore << " before it had the focus";
}

TEST_P(FocusTest, SpaceHeldOnAButtonDrawsItPressedUntilTheKeyGoesUp) {
  ASSERT_TRUE(WaitUntil([&] { return Painted(); }, 10s));
  const TStop& button1 = Stops[4];
  ASSERT_STREQ(button1.Name, "Button1");
  // Its face, inside the ring.
  const TBox face = button1.Bounds.Grown(-4);
  // A click gives it the focus (and clicks it); the pointer then leaves it, so that its face
  // shows the focus and no hover.
  ASSERT_TRUE(Demo.Click((button1.Bounds.Left + button1.Bounds.Right) / 2,
                         (button1.Bounds.Top + button1.Bounds.Bottom) / 2));
  ASSERT_TRUE(Demo.MoveTo(900, 440));
  // The focused face at rest: unchanged for a few polls.
  TScreenImage normal = Grab(face);
  ASSERT_TRUE(WaitUntil(
      [&] {
        const TScreenImage now = Grab(face);
        const bool still = now == normal;
        normal = now;
        return still;
      },
      3s, 100ms));
  ASSERT_TRUE(Demo.Input().KeyDown("space"));
  EXPECT_TRUE(WaitUntil([&] { return !(Grab(face) == normal); }, 3s)) << "not drawn pressed";
  ASSERT_TRUE(Demo.Input().KeyUp("space"));
  EXPECT_TRUE(WaitUntil([&] { return Grab(face) == normal; }, 3s)) << "not released";
}

TEST_P(FocusTest, AnInactiveWindowShowsNoRingAndNoCaretAndBothComeBack) {
  ASSERT_TRUE(WaitUntil([&] { return Painted(); }, 10s));
  FocusEdit1();
  // The caret stands after the text's end while it is shown: the ink reaches further then.
  int shown = -1, hidden = -1;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const int ink = InkRight();
        if (shown < 0 || ink > shown) shown = ink;
        if (hidden < 0 || ink < hidden) hidden = ink;
        return hidden < shown;
      },
      5s))
      << "the caret blinks";
  const auto caretShown = [&] { return InkRight() == shown; };

  TOtherWindow other(Demo.Server(), TWindowManager::NoManager);
  ASSERT_TRUE(other.TakeFocus(Demo.Input())) << "the other window did not get the focus";
  EXPECT_TRUE(WaitUntil([&] { return NoEditRing(); }, 5s))
      << BandPixels(Edit1, TRingShape::Rect) << " ring pixels around Edit1 in the inactive window";
  // The caret shows within every blink period while it blinks: a full second and a half without
  // it means it is gone.
  EXPECT_FALSE(WaitUntil(caretShown, 1500ms)) << "a caret in the inactive window";

  // A click on an empty part of the window makes it active again; the focus is still Edit1's.
  ASSERT_TRUE(Demo.Click(150, 30));
  EXPECT_TRUE(WaitUntil([&] { return EditRing(); }, 5s)) << "the ring did not come back";
  EXPECT_TRUE(WaitUntil(caretShown, 5s)) << "the caret did not come back";
}

INSTANTIATE_TEST_SUITE_P(Scales, FocusTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "At" + std::to_string(info.param) + "x";
                         });

} // namespace
} // namespace E2e
