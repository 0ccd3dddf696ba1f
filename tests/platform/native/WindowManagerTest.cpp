// What a window leaves to a window manager and what it does without one, on offscreen backends
// that play either desktop: the drag and the resize handed over, the zoom asked for (by the
// button and by a double-click on the title bar), the minimum size told, and the minimise
// button unavailable where nothing could bring the window back. Also the outline
// over the whole window, at 1x and 2x.

#include "NativeTestSupport.h"

#include "platform/native/FrameView.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Native;
using namespace NativeTest;

namespace {

// An offscreen screen with (Managed) or without a window manager; it records what it is asked.
class TDesktopBackend : public TOffscreenBackend {
public:
  TDesktopBackend(bool managed, float scale = 1) : TOffscreenBackend(scale), Managed(managed) {}

  bool CanMinimize() const override { return Managed; }
  bool BeginSystemMoveResize(TNativeWindow&, NSPoint screen, uint8_t edges) override {
    if (!Managed) return false;
    HandedOver = screen;
    HandedEdges = edges;
    return true;
  }
  bool RequestZoom(TNativeWindow&, bool maximize) override {
    if (!Managed) return false;
    ZoomRequests.push_back(maximize);
    return true;
  }

  void WindowMinimumSizeChanged(TNativeWindow&) override { ++MinimumSizesTold; }

  bool Managed;
  int MinimumSizesTold = 0;
  std::optional<NSPoint> HandedOver;
  uint8_t HandedEdges = 0xFF;
  std::vector<bool> ZoomRequests;
};

TNativeWindow* Open(TBackend& backend, TRecordingDelegate& delegate) {
  TWindowParams params;
  params.Frame = MakeRect(100, 100, 300, 200);
  TNativeWindow* window = backend.CreateWindow(params);
  window->SetDelegate(&delegate);
  window->Show();
  backend.DisplayAll();
  return window;
}

void Click(TBackend& backend, NSPoint p) {
  backend.DispatchMouseDown(p, TMouseButton::Left, 0, 1);
  backend.DispatchMouseUp(p, TMouseButton::Left, 0);
}

constexpr NSPoint Title{250, 110}, Minimize{134, 111}, Zoom{154, 111};

TEST(WindowManagerTest, WithAManagerTheDragResizeAndZoomAreItsToDo) {
  TRecordingDelegate delegate;
  TDesktopBackend backend(true);
  TNativeWindow* w = Open(backend, delegate);
  EXPECT_TRUE(w->FrameView()->Button(TWindowButtonKind::Minimize)->IsEnabled());

  // The press stays with the window until the pointer moves; then the manager moves it, from
  // the press point.
  backend.DispatchMouseDown(Title, TMouseButton::Left, 0, 1);
  EXPECT_FALSE(backend.HandedOver.has_value()) << "a click could be the first of two";
  backend.DispatchMouseMove({Title.X + 3, Title.Y}, ssLeft);
  ASSERT_TRUE(backend.HandedOver.has_value());
  EXPECT_EQ(*backend.HandedOver, Title);
  EXPECT_EQ(backend.HandedEdges, 0) << "a move";
  EXPECT_FALSE(w->IsTrackingPointer()) << "the manager has the pointer now";
  backend.DispatchMouseMove({300, 160}, ssLeft);
  backend.DispatchMouseUp({300, 160}, TMouseButton::Left, 0);
  EXPECT_EQ(w->Frame(), MakeRect(100, 100, 300, 200)) << "the window does not move itself";

  // The bottom-right corner resizes through the manager too.
  backend.DispatchMouseDown({399, 299}, TMouseButton::Left, 0, 1);
  EXPECT_EQ(backend.HandedEdges, TNativeWindow::EdgeRight | TNativeWindow::EdgeBottom);
  backend.DispatchMouseUp({399, 299}, TMouseButton::Left, 0);

  // Zoom asks; the frame is left for the manager to tell.
  Click(backend, Zoom);
  EXPECT_EQ(backend.ZoomRequests, std::vector<bool>{true});
  EXPECT_EQ(w->State(), TWindowState::Maximized);
  EXPECT_EQ(w->Frame(), MakeRect(100, 100, 300, 200));
  w->SetState(TWindowState::Normal);
  EXPECT_EQ(backend.ZoomRequests, (std::vector<bool>{true, false}));

  // A double-click in the title bar zooms through the manager too, and a second one unzooms.
  backend.HandedOver.reset();
  for (TWindowState expected : {TWindowState::Maximized, TWindowState::Normal}) {
    Click(backend, Title);
    backend.DispatchMouseDown(Title, TMouseButton::Left, 0, 2);
    backend.DispatchMouseUp(Title, TMouseButton::Left, 0);
    EXPECT_EQ(w->State(), expected);
  }
  EXPECT_EQ(backend.ZoomRequests, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(backend.HandedOver.has_value()) << "clicks without a move are no drag";

  // Minimise works: the manager can bring the window back, painted.
  Click(backend, Minimize);
  EXPECT_EQ(w->State(), TWindowState::Minimized);
  EXPECT_FALSE(w->IsVisible());
  w->SetState(TWindowState::Normal);
  EXPECT_TRUE(w->NeedsDisplay()) << "a window back from the dock repaints in full";
  backend.DisplayAll();
  EXPECT_TRUE(IsGrey(PixelAt(backend.Screen(), 300, 110)));
}

TEST(WindowManagerTest, WithoutOneTheWindowDragsItselfAndMinimiseIsUnavailable) {
  TRecordingDelegate delegate;
  TDesktopBackend backend(false);
  TNativeWindow* w = Open(backend, delegate);
  TWindowButton* minimize = w->FrameView()->Button(TWindowButtonKind::Minimize);
  EXPECT_FALSE(minimize->IsEnabled());
  // Drawn as an inactive window's button, while the close button keeps its colour.
  uint32_t face = PixelAt(w->Surface(), 34 - 3, 11 - 3);
  EXPECT_EQ(face & 0xFFFFFF, TWindowButton::InactiveFaceColor) << std::hex << face;
  EXPECT_EQ(PixelAt(w->Surface(), 14 - 3, 11 - 3) & 0xFFFFFF,
            TWindowButton::FaceColor(TWindowButtonKind::Close));

  Click(backend, Minimize);
  w->SetState(TWindowState::Minimized);
  EXPECT_EQ(w->State(), TWindowState::Normal) << "refused: nothing could bring it back";
  EXPECT_TRUE(w->IsVisible());
  EXPECT_FALSE(minimize->IsPressed());

  // Even steps of the pointer move the window by as much, each from the press.
  backend.DispatchMouseDown(Title, TMouseButton::Left, 0, 1);
  for (int step = 1; step <= 8; ++step)
    backend.DispatchMouseMove({Title.X + 20 * step, Title.Y + 10 * step}, ssLeft);
  backend.DispatchMouseUp({Title.X + 160, Title.Y + 80}, TMouseButton::Left, 0);
  EXPECT_EQ(w->Frame(), MakeRect(260, 180, 300, 200));
  EXPECT_FALSE(backend.HandedOver.has_value());

  Click(backend, {Zoom.X + 160, Zoom.Y + 80});
  EXPECT_EQ(w->Frame(), backend.ScreenBounds()) << "zoomed by the window itself";

  // When a manager comes, the button becomes available.
  backend.Managed = true;
  w->UpdateButtons();
  EXPECT_TRUE(minimize->IsEnabled());
}

TEST(WindowManagerTest, TheContentsMinimumHoldsForEveryFrameAndTheManagerIsTold) {
  TRecordingDelegate delegate;
  TDesktopBackend backend(true);
  TNativeWindow* w = Open(backend, delegate);
  w->SetMinimumClientSize({250, 40});
  EXPECT_EQ(w->MinimumSize(), (NSSize{250, 40 + TNativeWindow::TitleBarHeight}));
  EXPECT_EQ(backend.MinimumSizesTold, 1);
  w->SetFrame(MakeRect(100, 100, 150, 60));
  EXPECT_EQ(w->Frame(), MakeRect(100, 100, 250, 62));
  // Never below the frame's own minimum.
  w->SetMinimumClientSize({10, 10});
  EXPECT_EQ(w->MinimumSize(), (NSSize{TNativeWindow::MinimumWidth, TNativeWindow::MinimumHeight}));
  EXPECT_EQ(backend.MinimumSizesTold, 2);
}

TEST(WindowManagerTest, TheOutlineLiesOverTheWholeWindowOneUnitWide) {
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    TRecordingDelegate delegate;
    TOffscreenBackend backend(scale);
    TNativeWindow* w = Open(backend, delegate);
    const int s = int(scale), midY = 150 * s;
    for (int i = 0; i < s; ++i) {
      EXPECT_EQ(PixelAt(w->Surface(), i, midY), 0xFFB1B1B1u) << "left, pixel " << i;
      EXPECT_EQ(PixelAt(w->Surface(), 300 * s - 1 - i, midY), 0xFFB1B1B1u) << "right";
      EXPECT_EQ(PixelAt(w->Surface(), 150 * s, 200 * s - 1 - i), 0xFFB1B1B1u) << "bottom";
    }
    EXPECT_NE(PixelAt(w->Surface(), s, midY), 0xFFB1B1B1u) << "one unit, no more";
    // The rounded top corner leaves its outermost pixel empty.
    EXPECT_EQ(Alpha(PixelAt(w->Surface(), 0, 0)), 0);
  }
}

} // namespace
