// Window behaviour on the offscreen backend: pointer handling of title bar, edges, buttons and
// client area; activation, popups, keys; damage and presentation; timers, modal loops, scale.

#include "NativeTestSupport.h"

#include "platform/native/DisplayScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Native;
using namespace NativeTest;

namespace {

class WindowTest : public ::testing::Test {
protected:
  TNativeWindow* Open(NSRect frame, TWindowStyle style = TWindowStyle::Titled,
                      TRecordingDelegate* delegate = nullptr) {
    TWindowParams params;
    params.Frame = frame;
    params.Style = style;
    TNativeWindow* window = Backend.CreateWindow(params);
    window->SetDelegate(delegate ? delegate : &Delegate);
    window->Show();
    Backend.DisplayAll();
    return window;
  }
  void Press(NSPoint p) { Backend.DispatchMouseDown(p, TMouseButton::Left, 0, 1); }
  void Release(NSPoint p) { Backend.DispatchMouseUp(p, TMouseButton::Left, 0); }
  void Click(NSPoint p) {
    Press(p);
    Release(p);
  }
  void Drag(NSPoint from, NSPoint to) {
    Press(from);
    Backend.DispatchMouseMove({(from.X + to.X) / 2, (from.Y + to.Y) / 2}, ssLeft);
    Backend.DispatchMouseMove(to, ssLeft);
    Release(to);
  }

  TRecordingDelegate Delegate; // outlives the backend and its windows
  TOffscreenBackend Backend;
};

} // namespace

TEST_F(WindowTest, DraggingTheTitleBarMovesTheWindow) {
  TNativeWindow* w = Open(MakeRect(100, 100, 300, 200));
  Drag({250, 110}, {300, 160});
  EXPECT_EQ(w->Frame(), MakeRect(150, 150, 300, 200));
  // The screen shows it at the new place: title grey at the new top, desktop at the old one.
  EXPECT_TRUE(IsGrey(PixelAt(Backend.Screen(), 300, 152)));
  EXPECT_EQ(PixelAt(Backend.Screen(), 300, 102), 0xFF000000u | TOffscreenBackend::DesktopColor);
  // After the release, moving does not drag any more.
  Backend.DispatchMouseMove({500, 500}, 0);
  EXPECT_EQ(w->Frame().Origin, (NSPoint{150, 150}));
  // A drag in the client area is the delegate's.
  Drag({200, 250}, {220, 270});
  EXPECT_EQ(w->Frame().Origin, (NSPoint{150, 150}));
  EXPECT_TRUE(Delegate.Saw("down"));
}

TEST_F(WindowTest, DraggingAnEdgeResizesWithinTheMinimum) {
  TNativeWindow* w = Open(MakeRect(100, 100, 300, 200));
  Drag({399, 299}, {449, 319}); // bottom-right corner
  EXPECT_EQ(w->Frame(), MakeRect(100, 100, 350, 220));
  EXPECT_TRUE(Delegate.Saw("resized 350x198"));
  EXPECT_EQ(cairo_image_surface_get_width(w->Surface()), 350);
  Drag({100, 200}, {600, 200}); // the left edge, far past the right one
  EXPECT_EQ(w->Frame().Size.Width, TNativeWindow::MinimumWidth);
  EXPECT_EQ(w->Frame().Right(), 450);
}

TEST_F(WindowTest, CursorFollowsEdgesAndClient) {
  TNativeWindow* w = Open(MakeRect(100, 100, 300, 200));
  w->SetClientCursor(TCursor::IBeam);
  struct Case {
    NSPoint At;
    TCursor Expected;
  } cases[] = {{{101, 200}, TCursor::SizeWE},   {{250, 299}, TCursor::SizeNS},
               {{399, 299}, TCursor::SizeNWSE}, {{399, 101}, TCursor::SizeNESW},
               {{250, 200}, TCursor::IBeam},    {{250, 110}, TCursor::Arrow}};
  for (auto& c : cases) {
    Backend.DispatchMouseMove(c.At, 0);
    EXPECT_EQ(Backend.Cursor(), c.Expected) << c.At.X << "," << c.At.Y;
  }
}

TEST_F(WindowTest, WindowButtonsActOnlyWhenReleasedOverThemselves) {
  TNativeWindow* w = Open(MakeRect(100, 100, 300, 200));
  NSPoint close{114, 111}, minimize{134, 111}, zoom{154, 111};

  // Pressed on close, released elsewhere: nothing.
  Press(close);
  EXPECT_TRUE(w->FrameView()->Button(TWindowButtonKind::Close)->IsPressed());
  Backend.DispatchMouseMove({200, 200}, ssLeft);
  EXPECT_FALSE(w->FrameView()->Button(TWindowButtonKind::Close)->IsPressed());
  Release({200, 200});
  EXPECT_FALSE(Delegate.Saw("closequery"));

  Click(zoom);
  EXPECT_EQ(w->State(), TWindowState::Maximized);
  EXPECT_EQ(w->Frame(), Backend.ScreenBounds());
  Click({54, 11}); // zoom again, now at the screen's top-left
  EXPECT_EQ(w->Frame(), MakeRect(100, 100, 300, 200));

  Click(minimize);
  EXPECT_EQ(w->State(), TWindowState::Minimized);
  EXPECT_FALSE(w->IsVisible());
  EXPECT_EQ(Backend.WindowAt({200, 200}), nullptr);
  w->SetState(TWindowState::Normal);
  EXPECT_TRUE(w->IsVisible());

  // The delegate may refuse to close.
  Delegate.AllowClose = false;
  Click(close);
  EXPECT_TRUE(w->IsShown());
  Delegate.AllowClose = true;
  Click(close);
  EXPECT_FALSE(w->IsShown());
  EXPECT_TRUE(Delegate.Saw("closed"));
}

TEST_F(WindowTest, ClientEventsComeInClientCoordinatesAndFollowTheDrag) {
  TNativeWindow* w = Open(MakeRect(100, 100, 300, 200));
  Backend.DispatchMouseMove({110, 105}, 0); // title bar: not the client's
  Backend.DispatchMouseMove({150, 150}, 0);
  Press({150, 150});
  Backend.DispatchMouseMove({600, 600}, ssLeft); // outside, still the window's while held
  Release({600, 600});
  Backend.DispatchMouseWheel({150, 150}, 0, 1, 0);
  EXPECT_EQ(Delegate.Log, (std::vector<std::string>{"activated", "enter", "move", "down", "move",
                                                    "up", "leave", "wheel"}));
  EXPECT_EQ(Delegate.Mouse[0].Position, (NSPoint{50, 28}));
  EXPECT_EQ(Delegate.Mouse[2].Position, (NSPoint{500, 478}));
  EXPECT_EQ(w->ScreenToClient({150, 150}), (NSPoint{50, 28}));
  EXPECT_EQ(w->ClientToScreen({50, 28}), (NSPoint{150, 150}));
}

TEST_F(WindowTest, ClickingAWindowActivatesItAndKeysFollowActivation) {
  TRecordingDelegate other;
  TNativeWindow* a = Open(MakeRect(0, 0, 300, 200));
  TNativeWindow* b = Open(MakeRect(400, 0, 300, 200), TWindowStyle::Titled, &other);
  EXPECT_EQ(Backend.ActiveWindow(), b);
  Backend.DispatchKeyDown({vkReturn, 0, false});
  Click({150, 100});
  EXPECT_EQ(Backend.ActiveWindow(), a);
  EXPECT_EQ(Backend.ZOrder().back(), a);
  Backend.DispatchTextInput("é");
  EXPECT_TRUE(other.Saw("keydown 13"));
  EXPECT_TRUE(other.Saw("deactivated"));
  EXPECT_TRUE(Delegate.Saw("text é"));
  // Hiding the active window hands activation to the next titled one.
  a->Hide();
  EXPECT_EQ(Backend.ActiveWindow(), b);
}

TEST_F(WindowTest, PopupsCloseOnAClickElsewhereWhichTheyConsume) {
  TRecordingDelegate menu;
  TNativeWindow* owner = Open(MakeRect(0, 0, 400, 300));
  TNativeWindow* popup = Open(MakeRect(50, 50, 100, 80), TWindowStyle::Popup, &menu);
  EXPECT_EQ(Backend.ActiveWindow(), owner); // a popup does not take activation
  Backend.BringToFront(owner);
  EXPECT_EQ(Backend.ZOrder().back(), popup); // and stays above titled windows
  EXPECT_EQ(popup->ClientRect(), MakeRect(0, 0, 100, 80));

  Click({60, 60});
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(menu.Saw("down"));
  Click({300, 200});
  EXPECT_FALSE(popup->IsShown());
  EXPECT_TRUE(menu.Saw("closed"));
  EXPECT_FALSE(Delegate.Saw("down")); // consumed
  Click({300, 200});
  EXPECT_TRUE(Delegate.Saw("down"));
}

TEST_F(WindowTest, OnlyTheDamagedRegionIsDrawnAndPresented) {
  Delegate.PaintColor = 0x0000FF;
  TNativeWindow* w = Open(MakeRect(100, 100, 300, 200));
  int presents = Backend.Presents();
  w->Display(); // nothing damaged: nothing presented
  EXPECT_EQ(Backend.Presents(), presents);

  Delegate.PaintColor = 0xFF0000;
  w->InvalidateClientRect(MakeRect(0, 0, 5, 5));
  w->Display();
  cairo_rectangle_int_t e;
  cairo_region_get_extents(Backend.LastPresented(), &e);
  EXPECT_EQ(e.x, 100);
  EXPECT_EQ(e.y, 122);
  EXPECT_EQ(e.width, 5);
  EXPECT_EQ(e.height, 5);
  // Inside the damage the new colour, outside it the old one survives.
  EXPECT_EQ(PixelAt(w->Surface(), 2, 24), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(w->Surface(), 7, 24), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(Backend.Screen(), 102, 124), 0xFFFF0000u);
}

TEST(WholeDamageTest, TheClientIsWhollyDamagedOnlyUntilItIsDrawn) {
  for (float scale : {1.0f, 1.5f, 2.0f}) {
    SCOPED_TRACE(scale);
    TOffscreenBackend backend(scale);
    TRecordingDelegate delegate;
    TWindowParams params;
    params.Frame = MakeRect(10, 10, 301, 201); // odd sizes: fractional pixels at 1.5
    TNativeWindow* w = backend.CreateWindow(params);
    w->SetDelegate(&delegate);
    w->Show();
    backend.DisplayAll();
    EXPECT_FALSE(w->ClientWhollyDamaged()) << "drawn: nothing pending";

    const NSSize client = w->ClientSize();
    w->InvalidateWindowRect(MakeRect(0, client.Height, 301, 201 - client.Height)); // the bar
    EXPECT_FALSE(w->ClientWhollyDamaged()) << "only the title bar";
    w->Display();
    w->InvalidateClientRect(MakeRect(0, 0, client.Width, client.Height - 1));
    EXPECT_FALSE(w->ClientWhollyDamaged()) << "a strip of the client is still clean";
    w->InvalidateClientRect(MakeRect(0, client.Height - 1, client.Width, 1));
    EXPECT_TRUE(w->ClientWhollyDamaged()) << "the pieces cover the client, the bar aside";
    w->Display();
    EXPECT_FALSE(w->ClientWhollyDamaged());
    w->InvalidateAll();
    EXPECT_TRUE(w->ClientWhollyDamaged());
  }
}

namespace {

// A screen whose windows draw straight into its buffers, as on SDL: a buffer follows the
// window's size, and Remake makes it anew, empty, at the same address.
class TLendingBackend : public TOffscreenBackend {
public:
  std::optional<TPixelBuffer> ScreenBuffer(TNativeWindow& window) override {
    int w = int(window.Frame().Size.Width), h = int(window.Frame().Size.Height);
    if (Pixels.size() != size_t(w) * h) Pixels.assign(size_t(w) * h, 0);
    Width = w;
    return TPixelBuffer{reinterpret_cast<uint8_t*>(Pixels.data()), w, h, w * 4};
  }
  void Remake() { std::fill(Pixels.begin(), Pixels.end(), 0u); }
  uint32_t At(int x, int y) const { return Pixels[size_t(y) * Width + x]; }

  std::vector<uint32_t> Pixels;
  int Width = 0;
};

} // namespace

TEST(LentBufferTest, TheWindowDrawsIntoTheScreenBufferAndAgainWhenItIsLost) {
  TRecordingDelegate delegate;
  TLendingBackend backend;
  TWindowParams params;
  params.Frame = MakeRect(100, 100, 300, 200);
  TNativeWindow* w = backend.CreateWindow(params);
  w->SetDelegate(&delegate);
  delegate.PaintColor = 0x0000FF;
  w->Show();
  backend.DisplayAll();
  const uint32_t background = 0xFF000000u | TContentView::BackgroundColor;
  EXPECT_EQ(cairo_image_surface_get_data(w->Surface()), reinterpret_cast<uint8_t*>(backend.Pixels.data()));
  EXPECT_EQ(backend.At(2, 24), 0xFF0000FFu);
  EXPECT_EQ(backend.At(150, 100), background);

  // A small damage draws that much: a mark elsewhere in the buffer stays.
  backend.Pixels[size_t(150) * 300 + 250] = 0xFF123456u;
  delegate.PaintColor = 0xFF0000;
  w->InvalidateClientRect(MakeRect(0, 0, 5, 5));
  w->Display();
  EXPECT_EQ(backend.At(2, 24), 0xFFFF0000u);
  EXPECT_EQ(backend.At(250, 150), 0xFF123456u);

  // The buffer made anew at the same address: the whole window is drawn again.
  backend.Remake();
  w->SurfaceLost();
  w->Display();
  EXPECT_EQ(backend.At(250, 150), background);
  EXPECT_EQ(backend.At(7, 24), 0xFFFF0000u);
  EXPECT_TRUE(IsGrey(backend.At(150, 5)));

  // A new size lends a new buffer, which the window fills whole.
  w->SetFrame(MakeRect(100, 100, 400, 250));
  w->Display();
  EXPECT_EQ(backend.Width, 400);
  EXPECT_EQ(backend.At(380, 230), background);
  EXPECT_EQ(cairo_image_surface_get_width(w->Surface()), 400);
}

TEST_F(WindowTest, TimersFireInOrderOnTheVirtualClock) {
  std::vector<std::string> fired;
  auto caret =
      Backend.SetTimer(500, [&] { fired.push_back("caret@" + std::to_string(Backend.NowMs())); });
  TTimerQueue::TTimerId anim = 0;
  anim = Backend.SetTimer(16, [&] {
    fired.push_back("anim@" + std::to_string(Backend.NowMs()));
    if (Backend.NowMs() >= 32) Backend.KillTimer(anim); // a timer may kill itself
  });
  Backend.AdvanceTime(1000);
  EXPECT_EQ(fired, (std::vector<std::string>{"anim@16", "anim@32", "caret@500", "caret@1000"}));
  EXPECT_TRUE(Backend.KillTimer(caret));
  EXPECT_FALSE(Backend.KillTimer(caret));
}

TEST_F(WindowTest, RunModalTurnsTheLoopUntilAResultOrClose) {
  TNativeWindow* dialog = Open(MakeRect(0, 0, 200, 100));
  dialog->Hide();
  Backend.SetTimer(100, [&] { dialog->SetModalResult(1); });
  EXPECT_EQ(Backend.RunModal(*dialog), 1);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(Backend.NowMs(), 100u);

  Backend.Post([&] { dialog->Close(); });
  EXPECT_EQ(Backend.RunModal(*dialog), TNativeWindow::mrCancel);
}

TEST_F(WindowTest, DestroyingAWindowForgetsIt) {
  TNativeWindow* w = Open(MakeRect(0, 0, 200, 100));
  Backend.SetCapture(w);
  Backend.DestroyWindow(w);
  EXPECT_EQ(Backend.ActiveWindow(), nullptr);
  EXPECT_EQ(Backend.Capture(), nullptr);
  EXPECT_TRUE(Backend.ZOrder().empty());
  Backend.DispatchMouseMove({50, 50}, 0); // must not reach the freed window
}

TEST(DisplayScaleTest, KivraScaleThenGdkScaleThenXftDpiThenOne) {
  struct Case {
    const char* KivraScale;
    const char* GdkScale;
    const char* Resources;
    float Scale;
  } cases[] = {
      {nullptr, nullptr, nullptr, 1.0f},
      // Xft.dpi / 96 to the nearest quarter, at least 1, at most 4.
      {nullptr, nullptr, "Xft.antialias:\t1\nXft.dpi:\t96\n", 1.0f},
      {nullptr, nullptr, "Xft.dpi:\t72\n", 1.0f},
      {nullptr, nullptr, "Xft.dpi:\t108\n", 1.25f}, // 1.125 rounds up
      {nullptr, nullptr, "Xft.dpi:\t107\n", 1.0f},
      {nullptr, nullptr, "Xft.dpi:\t120\n", 1.25f},
      {nullptr, nullptr, "Xft.antialias:\t1\nXft.dpi:\t144\n", 1.5f},
      {nullptr, nullptr, "Xft.dpi:\t168", 1.75f},
      {nullptr, nullptr, "Xft.dpi:\t192", 2.0f},
      {nullptr, nullptr, "Xft.dpi:\t9600", 4.0f},
      {nullptr, nullptr, "Xft.dpix:\t200\n", 1.0f},
      {nullptr, nullptr, "Xft.dpi:\tnan\n", 1.0f},
      // GDK_SCALE: a whole number from 1 to 4, ahead of the dpi; anything else is passed over.
      {nullptr, "2", nullptr, 2.0f},
      {nullptr, "3", "Xft.dpi:\t120\n", 3.0f},
      {nullptr, "1", "Xft.dpi:\t192\n", 1.0f},
      {nullptr, "1.5", "Xft.dpi:\t120\n", 1.25f},
      {nullptr, "5", nullptr, 1.0f},
      {nullptr, "0", "Xft.dpi:\t144\n", 1.5f},
      // KIVRA_SCALE ahead of both, fractions allowed.
      {"1.5", "2", "Xft.dpi:\t192\n", 1.5f},
      {"1.25", nullptr, nullptr, 1.25f},
      {"1", "2", nullptr, 1.0f},
      {"4", nullptr, nullptr, 4.0f},
      {"4.0", nullptr, nullptr, 4.0f},
      {"1.333", nullptr, nullptr, 1.333f},
  };
  for (auto& c : cases)
    EXPECT_EQ(DisplayScaleFrom(c.KivraScale, c.GdkScale, XftDpiFromResources(c.Resources)), c.Scale)
        << (c.KivraScale ? c.KivraScale : "-") << " " << (c.GdkScale ? c.GdkScale : "-") << " "
        << (c.Resources ? c.Resources : "-");
}

TEST(DisplayScaleTest, KivraScaleOutsideOneToFourIsRefused) {
  for (const char* bad : {"", "0", "0.5", "0.999", "4.01", "5", "-2", "+2", "2x", "1e0", "inf",
                          "nan", " 2", "2 ", "1.2.5", ".", "0x2"}) {
    EXPECT_FALSE(ParseDisplayScale(bad)) << "'" << bad << "'";
    try {
      DisplayScaleFrom(bad, "2", 144.0);
      ADD_FAILURE() << "'" << bad << "' was taken";
    } catch (const EDisplayScaleError& e) {
      EXPECT_STREQ(e.what(), "KIVRA_SCALE must be a number from 1 to 4");
    }
  }
}

TEST(ScaledWindowTest, SurfaceHasTwoPixelsPerPointAndEventsStayInPoints) {
  TOffscreenBackend backend(2.0f);
  TRecordingDelegate delegate;
  TWindowParams params;
  params.Frame = MakeRect(10, 10, 200, 100);
  TNativeWindow* w = backend.CreateWindow(params);
  w->SetDelegate(&delegate);
  w->Show();
  backend.DisplayAll();
  EXPECT_EQ(cairo_image_surface_get_width(w->Surface()), 400);
  EXPECT_EQ(cairo_image_surface_get_height(w->Surface()), 200);
  // The bar is 44 pixels high, the client area starts below it.
  EXPECT_TRUE(IsGrey(PixelAt(w->Surface(), 200, 40)));
  EXPECT_EQ(PixelAt(w->Surface(), 200, 46), 0xFF000000u | TContentView::BackgroundColor);
  backend.DispatchMouseDown({60, 60}, TMouseButton::Left, 0, 1);
  EXPECT_EQ(delegate.Mouse.back().Position, (NSPoint{50, 28}));
}
