// The frame view's system look and the title-bar hook that later layers install on its class,
// probed on window surfaces of the offscreen backend.

#include "NativeTestSupport.h"

#include "platform/graphics/Canvas.h"
#include "platform/native/BezierPath.h"
#include "platform/native/GraphicsContext.h"

#include <gtest/gtest.h>

using namespace Native;
using namespace NativeTest;

namespace {

constexpr int W = 300, H = 200;

class FrameViewTest : public ::testing::Test {
protected:
  // A window on a frame class of its own when frameClass is given (exchanges are forever).
  TNativeWindow* Open(const char* caption, TClass* frameClass = nullptr, float x = 20) {
    TWindowParams params;
    params.Frame = MakeRect(x, 30, W, H);
    params.Caption = caption;
    params.FrameClass = frameClass;
    TNativeWindow* window = Backend.CreateWindow(params);
    window->SetDelegate(&Delegate);
    window->Show();
    window->Display();
    return window;
  }
  TClass* OwnFrameClass() {
    std::string name = "TFrameView_";
    name += ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return TFrameView::RegisterFrameClass(name.c_str());
  }
  // Centre of a window button in surface pixels.
  static std::pair<int, int> ButtonCentre(TWindowButtonKind kind) {
    int i = int(kind);
    return {int(TWindowButton::FirstLeft + i * TWindowButton::Pitch + TWindowButton::Diameter / 2),
            11};
  }

  TRecordingDelegate Delegate; // outlives the backend and its windows
  TOffscreenBackend Backend;
};

// The caption's pixels lie in the middle third of the bar.
int CaptionDarkest(cairo_surface_t* s) {
  return DarkestIn(s, W / 3, 4, 2 * W / 3, 19);
}

} // namespace

TEST_F(FrameViewTest, DrawsTheSystemTitleBarAboveTheClientArea) {
  Delegate.PaintColor = 0xFF0000;
  TNativeWindow* window = Open("Kivra");
  cairo_surface_t* s = window->Surface();
  EXPECT_EQ(NSSize(window->ClientSize()), (NSSize{W, H - 22}));

  // Light grey bar with rounded top corners: the corner pixel stays transparent.
  uint32_t bar = PixelAt(s, 40, 2);
  EXPECT_TRUE(IsGrey(bar));
  EXPECT_GE(Red(bar), 0xD0);
  EXPECT_EQ(Alpha(PixelAt(s, 0, 0)), 0);
  EXPECT_EQ(Alpha(PixelAt(s, W - 1, 0)), 0);
  // A thin rim: the left column is darker than the bar next to it.
  EXPECT_LT(Red(PixelAt(s, 0, 12)), Red(PixelAt(s, 3, 12)));
  // The caption, centred and dark grey.
  EXPECT_LT(CaptionDarkest(s), 0x70);
  int left = W, right = 0;
  for (int x = 70; x < W; ++x)
    if (DarkestIn(s, x, 4, x + 1, 19) < 0xA0) left = std::min(left, x), right = std::max(right, x);
  EXPECT_NEAR((left + right) / 2.0, W / 2.0, 2.0);
  // The client area begins below the 22-unit bar: the delegate's red square sits at y 22.
  EXPECT_EQ(PixelAt(s, 5, 22), 0xFFFF0000u);
  EXPECT_NE(PixelAt(s, 5, 21), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(s, 50, 100), 0xFF000000u | TContentView::BackgroundColor);
  // The window buttons, in their colours.
  for (auto kind :
       {TWindowButtonKind::Close, TWindowButtonKind::Minimize, TWindowButtonKind::Zoom}) {
    auto [x, y] = ButtonCentre(kind);
    EXPECT_EQ(PixelAt(s, x, y) & 0xFFFFFF, TWindowButton::FaceColor(kind)) << int(kind);
  }
}

TEST_F(FrameViewTest, InactiveWindowShowsItsCaptionInGrey) {
  TNativeWindow* first = Open("First window caption");
  TNativeWindow* second = Open("Second window caption", nullptr, 400);
  Backend.DisplayAll();
  ASSERT_FALSE(first->IsActive());
  ASSERT_TRUE(second->IsActive());

  int inactive = CaptionDarkest(first->Surface());
  EXPECT_GT(inactive, 0x80);
  EXPECT_LT(inactive, 0xE0); // grey, but there
  EXPECT_LT(CaptionDarkest(second->Surface()), 0x70);
  auto [x, y] = ButtonCentre(TWindowButtonKind::Close);
  EXPECT_EQ(PixelAt(first->Surface(), x, y) & 0xFFFFFF, TWindowButton::InactiveFaceColor);

  // Activation repaints the frame without any help.
  Backend.Activate(first);
  Backend.DisplayAll();
  EXPECT_LT(CaptionDarkest(first->Surface()), 0x70);
  EXPECT_GT(CaptionDarkest(second->Surface()), 0x80);
}

TEST_F(FrameViewTest, CaptionChangeRedrawsOnlyTheTitleBar) {
  TNativeWindow* window = Open("");
  EXPECT_GT(CaptionDarkest(window->Surface()), 0xC0);
  window->SetCaption("Now with a caption");
  window->Display();
  EXPECT_LT(CaptionDarkest(window->Surface()), 0x70);
  cairo_rectangle_int_t e;
  cairo_region_get_extents(Backend.LastPresented(), &e);
  EXPECT_EQ(e.height, 22);
  EXPECT_EQ(e.width, W);
}

// The frame's own drawRect: is a method of its class, not an inherited one.
TEST_F(FrameViewTest, FrameClassDefinesItsOwnDrawRect) {
  TNativeWindow* window = Open("x");
  TClass* cls = object_getClass(window->FrameView());
  EXPECT_EQ(cls, TFrameView::Class());
  EXPECT_NE(cls->OwnMethod(TNativeView::DrawRectSelector()), nullptr);
  EXPECT_EQ(window->ContentView()->Superview(), window->FrameView());
}

// The hook as the title-bar painter installs it ------------------------------------------------

namespace {

int HookCalls = 0;
TSel SavedSelector() {
  return sel_getUid("drawRectOriginalKivra:");
}

// Paints the whole frame blue.
void BlueFrame(TId, TSel, NSRect) {
  ++HookCalls;
  cairo_t* port = TGraphicsContext::CurrentContext()->GraphicsPort();
  cairo_set_source_rgb(port, 0, 0, 1);
  cairo_paint(port);
}

// Hands the paint to whatever drawRect: did before the exchange.
void Forwarding(TId self, TSel, NSRect rect) {
  ++HookCalls;
  objc_msgSend<void, NSRect>(self, SavedSelector(), rect);
}

// What a canvas on the frame's context does: translate by the frame height, flip, clip to the
// frame rounded by 4.5, then draw the title strip's 23 units green.
void TopStrip(TId self, TSel, NSRect) {
  ++HookCalls;
  auto* view = dynamic_cast<TNativeView*>(self);
  NSSize frame = view->Window()->Frame().Size;
  cairo_t* port = TGraphicsContext::CurrentContext()->GraphicsPort();
  CGContextTranslateCTM(port, 0.0, frame.Height);
  cairo_scale(port, 1, -1); // the canvas's flip
  TBezierPath::BezierPathWithRoundedRect(MakeRect(0, 0, frame.Width, frame.Height), 4.5, 4.5)
      ->AddClip();
  cairo_set_source_rgb(port, 0, 1, 0);
  cairo_rectangle(port, 0, 0, frame.Width, 23);
  cairo_fill(port);
}

// The same through the framework's canvas: made on the frame's context after the translation,
// flipped, it draws from the top of the frame.
void CanvasTopStrip(TId self, TSel, NSRect) {
  ++HookCalls;
  auto* view = dynamic_cast<TNativeView*>(self);
  NSSize frame = view->Window()->Frame().Size;
  cairo_t* port = TGraphicsContext::CurrentContext()->GraphicsPort();
  CGContextTranslateCTM(port, 0.0, frame.Height);
  Fmx::TCanvas canvas(port, frame.Width, frame.Height, view->Window()->Scale(), Fmx::TCanvasOrientation::FlipY);
  ASSERT_TRUE(canvas.BeginScene());
  canvas.Fill()->SetKind(Fmx::TBrushKind::Solid);
  canvas.Fill()->SetColor(0xFFFF0000);
  canvas.FillRect({0, 0, frame.Width, 23}, 0, 0, {}, 1);
  canvas.EndScene();
}

void Hook(TClass* cls, void (*imp)(TId, TSel, NSRect)) {
  ASSERT_TRUE(class_addMethod(cls, SavedSelector(), imp, TNativeView::DrawRectTypes));
  method_exchangeImplementations(class_getInstanceMethod(cls, TNativeView::DrawRectSelector()),
                                 class_getInstanceMethod(cls, SavedSelector()));
}

} // namespace

TEST_F(FrameViewTest, ExchangedDrawRectPaintsEveryFrameOfTheClassAndButtonsStillWork) {
  TClass* cls = OwnFrameClass();
  TNativeWindow* first = Open("one", cls);
  TNativeWindow* other = Open("other class"); // the shared frame class stays untouched
  Hook(cls, &BlueFrame);
  // A window opened after the hook gets it too.
  TNativeWindow* second = Open("two", cls, 400);
  HookCalls = 0;
  first->InvalidateAll();
  second->InvalidateAll();
  other->InvalidateAll();
  Backend.DisplayAll();
  EXPECT_EQ(HookCalls, 2);

  for (TNativeWindow* w : {first, second}) {
    EXPECT_EQ(PixelAt(w->Surface(), 150, 5), 0xFF0000FFu);
    // The buttons draw after the frame, whatever drew it.
    auto [x, y] = ButtonCentre(TWindowButtonKind::Zoom);
    uint32_t face = w->IsActive() ? TWindowButton::FaceColor(TWindowButtonKind::Zoom)
                                  : TWindowButton::InactiveFaceColor;
    EXPECT_EQ(PixelAt(w->Surface(), x, y) & 0xFFFFFF, face);
  }
  EXPECT_TRUE(IsGrey(PixelAt(other->Surface(), 150, 5)));

  // And they still answer: the close button closes the hooked window.
  auto [x, y] = ButtonCentre(TWindowButtonKind::Close);
  NSPoint p{second->Frame().Origin.X + x, second->Frame().Origin.Y + y};
  Backend.DispatchMouseDown(p, TMouseButton::Left, 0, 1);
  Backend.DispatchMouseUp(p, TMouseButton::Left, 0);
  EXPECT_FALSE(second->IsShown());
  EXPECT_TRUE(Delegate.Saw("closed"));
}

TEST_F(FrameViewTest, TheOldImplementationRunsUnderTheAddedSelector) {
  TClass* cls = OwnFrameClass();
  TNativeWindow* window = Open("Forwarded caption", cls);
  Hook(cls, &Forwarding);
  HookCalls = 0;
  window->InvalidateAll();
  window->Display();
  EXPECT_EQ(HookCalls, 1);
  EXPECT_TRUE(IsGrey(PixelAt(window->Surface(), 40, 2)));
  EXPECT_LT(CaptionDarkest(window->Surface()), 0x70);
}

TEST_F(FrameViewTest, AddingASelectorTheClassHasAddsNothingSoNothingIsExchanged) {
  TClass* cls = OwnFrameClass();
  TNativeWindow* window = Open("Still the system look", cls);
  TSel drawRect = TNativeView::DrawRectSelector();
  TImp before = method_getImplementation(class_getInstanceMethod(cls, drawRect));
  // The painter only exchanges when its add succeeded.
  if (class_addMethod(cls, drawRect, &BlueFrame, TNativeView::DrawRectTypes))
    method_exchangeImplementations(class_getInstanceMethod(cls, drawRect),
                                   class_getInstanceMethod(cls, SavedSelector()));
  EXPECT_EQ(method_getImplementation(class_getInstanceMethod(cls, drawRect)), before);
  window->InvalidateAll();
  window->Display();
  EXPECT_TRUE(IsGrey(PixelAt(window->Surface(), 40, 2)));
}

TEST_F(FrameViewTest, TranslatedByTheFrameHeightAFlippedDrawingLandsAtTheTop) {
  TClass* cls = OwnFrameClass();
  Hook(cls, &TopStrip);
  for (float scale : {1.0f, 2.0f}) {
    TOffscreenBackend backend(scale);
    TWindowParams params;
    params.Frame = MakeRect(10, 10, W, H);
    params.FrameClass = cls;
    TNativeWindow* window = backend.CreateWindow(params);
    window->Show();
    window->Display();
    cairo_surface_t* s = window->Surface();
    int k = int(scale);
    EXPECT_EQ(PixelAt(s, 150 * k, 2 * k), 0xFF00FF00u) << scale;
    EXPECT_EQ(PixelAt(s, 150 * k, 21 * k), 0xFF00FF00u) << scale;
    EXPECT_EQ(Alpha(PixelAt(s, 0, 0)), 0) << scale; // the rounded clip
    EXPECT_NE(PixelAt(s, 150 * k, (H - 2) * k), 0xFF00FF00u) << scale;
  }
}

TEST_F(FrameViewTest, ACanvasOnTheFramesContextAfterTheTranslationDrawsFromTheTop) {
  TClass* cls = OwnFrameClass();
  Hook(cls, &CanvasTopStrip);
  for (float scale : {1.0f, 2.0f}) {
    TOffscreenBackend backend(scale);
    TWindowParams params;
    params.Frame = MakeRect(10, 10, W, H);
    params.FrameClass = cls;
    TNativeWindow* window = backend.CreateWindow(params);
    window->Show();
    window->Display();
    cairo_surface_t* s = window->Surface();
    int k = int(scale);
    EXPECT_EQ(PixelAt(s, 150 * k, 1 * k), 0xFFFF0000u) << scale;
    EXPECT_EQ(PixelAt(s, 150 * k, 21 * k + k - 1), 0xFFFF0000u) << scale;
    // The content view, a subview drawn after the frame, covers the strip from 22 down.
    EXPECT_NE(PixelAt(s, 150 * k, 22 * k), 0xFFFF0000u) << scale;
    EXPECT_NE(PixelAt(s, 150 * k, (H - 2) * k), 0xFFFF0000u) << scale;
  }
}
