// The title-bar painter on windows of the offscreen backend: where the hook goes and
// when, which forms have a toolbar at their top-left corner, and what a frame paint draws, probed
// pixel by pixel at scale 1 and 2, from a fixture sheet and from the Sierra sheet.

#include "tests/frame/FrameTestSupport.h"

#include "frame/TitleBar.h"
#include "platform/fmx/Form.h"
#include "platform/fmx/Layout.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/fmx/controls/ToolBar.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/native/FrameView.h"
#include "platform/native/GraphicsContext.h"
#include "platform/native/Runtime.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"
#include "styles/ActiveStyleObject.h"
#include "styles/CustomStyleObject.h"
#include "tests/platform/native/NativeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace FrameTest {

// A form that is not a TCustomForm.
class TPlainForm : public Fmx::TCommonCustomForm {
  FMX_CLASS(TPlainForm, Fmx::TCommonCustomForm)
public:
  explicit TPlainForm(Fmx::TComponent* owner) : Fmx::TCommonCustomForm(owner) {}
};

FMX_IMPLEMENT_CLASS(TPlainForm)

// A title bar element that fails whenever it is drawn while Failing is set, the way a damaged
// element would.
class TFailingBar : public Fmx::TActiveStyleObject {
  FMX_CLASS(TFailingBar, Fmx::TActiveStyleObject)
public:
  explicit TFailingBar(Fmx::TComponent* owner = nullptr) : Fmx::TActiveStyleObject(owner) {}
  static inline bool Failing = false;
  const Fmx::TBitmapLinks* CurrentLink() const override {
    if (Failing) throw Fmx::Exception("Out of system resources");
    return Fmx::TActiveStyleObject::CurrentLink();
  }
};

FMX_IMPLEMENT_CLASS(TFailingBar)

namespace {

using namespace Fmx;
using Kivra::Mac::PlatformMac;
using NativeTest::Alpha;
using NativeTest::IsGrey;
using NativeTest::PixelAt;
using NativeTest::Red;

Native::TSel DrawRectSel() {
  return Native::sel_getUid("drawRect:");
}
Native::TSel SavedSel() {
  return Native::sel_getUid("drawRectOriginalKivra:");
}
Native::TImp DrawRectImp(Native::TClass* cls) {
  return Native::method_getImplementation(Native::class_getInstanceMethod(cls, DrawRectSel()));
}
Native::TImp SystemImp() {
  return reinterpret_cast<Native::TImp>(&Native::TFrameView::SystemDrawRect);
}
Native::TImp PainterImp() {
  return reinterpret_cast<Native::TImp>(&Kivra::Mac::frameDrawRect);
}

// --- Toolbar
// --------------------------------------------------------------------------------------

TEST(ToolBarTest, TakesTheTopEdgeAndTheToolbarStyleByDefault) {
  TToolBar toolbar;
  EXPECT_EQ(toolbar.Align(), TAlignLayout::Top);
  EXPECT_EQ(toolbar.GetDefaultStyleLookupName(), "toolbarstyle");
  EXPECT_TRUE(toolbar.Is<TStyledControl>());
  // Published with Top as its default, so a toolbar at the top does not store its Align.
  const TPropInfo* align = TToolBar::StaticClass()->FindProperty("Align");
  ASSERT_NE(align, nullptr);
  ASSERT_TRUE(align->Default);
  EXPECT_EQ(align->Default->AsOrdinal(), int64_t(TAlignLayout::Top));
  EXPECT_FALSE(align->IsStoredIn(toolbar));
  toolbar.SetAlign(TAlignLayout::Client);
  EXPECT_TRUE(align->IsStoredIn(toolbar));
  RegisterToolBarClasses();
  EXPECT_EQ(TClassRegistry::Instance().Get("TToolBar"), TToolBar::StaticClass());
}

// --- Fixture
// --------------------------------------------------------------------------------------

class PainterTest : public FrameTest {
protected:
  // The pack on a window service of the test's own at Scale, with a fixture sheet as the active
  // style unless Sheet is false (then the platform's default, the Sierra sheet, is active).
  void Start(float scale = 1.0f, bool sheet = true, TSheetOptions options = {}) {
    Scale = scale;
    K = int(scale);
    Class = OwnFrameClass();
    Service = new TTestWindowService(scale, Class);
    StartPack(TInterfacePtr<IFMXWindowService>(Service));
    if (sheet) TStyleManager::SetStyle(MakeSheet(options));
  }
  // A shown window with a toolbar aligned at the top, like the demo window's ToolBar4.
  TCustomForm* DemoLike(const std::string& caption, int width = 400, int height = 200) {
    TCustomForm* form = Keep(MakeForm(caption, width, height));
    auto* toolbar = static_cast<TToolBar*>(form->AddObject(std::make_unique<TToolBar>()));
    toolbar->SetHeight(40);
    form->Show();
    Paint(form);
    return form;
  }
  Native::TNativeWindow* Wnd(TCommonCustomForm* form) { return form->Handle()->Wnd(); }
  cairo_surface_t* Paint(TCommonCustomForm* form) {
    Native::TNativeWindow* wnd = Wnd(form);
    wnd->InvalidateAll();
    wnd->Display();
    return wnd->Surface();
  }
  // The device pixel under the point (X, Y) of the window, in points.
  uint32_t At(TCommonCustomForm* form, float x, float y) {
    return PixelAt(Wnd(form)->Surface(), int(std::floor(x * Scale)), int(std::floor(y * Scale)));
  }
  // The darkest red in the middle of the title strip, where a short caption goes.
  int CaptionDarkest(TCommonCustomForm* form) {
    const float w = Wnd(form)->Frame().Size.Width;
    return DarkestRed(Wnd(form)->Surface(), int((w / 2 - 60) * Scale), 2 * K,
                      int((w / 2 + 60) * Scale), 20 * K);
  }
  uint32_t Bar() const { return K == 1 ? BarColor1 : BarColor2; }

  TTestWindowService* Service = nullptr; // held by the registry and the unit table
  Native::TClass* Class = nullptr;
  float Scale = 1;
  int K = 1;
};

// --- Where the hook goes
// --------------------------------------------------------------------------

TEST_F(PainterTest, APopupFormGetsNoHookAndTheHookWaitsForTheFirstNonPopupForm) {
  Start();
  auto popup = MakeForm("Popup", 200, 100, TFormStyle::Popup);
  ASSERT_NE(Wnd(popup.get()), nullptr);
  EXPECT_EQ(object_getClass(Wnd(popup.get())->FrameView()), Class);
  EXPECT_EQ(PlatformMac->FrameClass(), nullptr);
  EXPECT_EQ(PlatformMac->Title(), nullptr);
  EXPECT_EQ(Class->OwnMethod(SavedSel()), nullptr);
  EXPECT_EQ(DrawRectImp(Class), SystemImp());

  // A form that is not a TCustomForm gets its window without a hook either.
  auto plain = TCommonCustomForm::CreateNew<TPlainForm>(nullptr);
  ASSERT_NE(Wnd(plain.get()), nullptr);
  EXPECT_EQ(PlatformMac->FrameClass(), nullptr);

  auto form = MakeForm("First non-popup");
  EXPECT_EQ(PlatformMac->FrameClass(), Class);
  EXPECT_NE(PlatformMac->Title(), nullptr);
  EXPECT_EQ(DrawRectImp(Class), PainterImp());
  EXPECT_EQ(Native::method_getImplementation(Class->OwnMethod(SavedSel())), SystemImp());
  EXPECT_STREQ(Native::method_getTypeEncoding(Class->OwnMethod(SavedSel())),
               "v@:{NSRect={NSPoint=ff}{NSSize=ff}}");

  // Later windows repeat nothing: a second exchange would have undone the first.
  auto second = MakeForm("Second");
  EXPECT_EQ(DrawRectImp(Class), PainterImp());
  // The popup's frame view is of the hooked class, so it is painted like any other window.
  EXPECT_EQ(object_getClass(Wnd(popup.get())->FrameView()), PlatformMac->FrameClass());
}

TEST_F(PainterTest, TheFrameClassIsSetEvenWhenTheMethodWasNotAdded) {
  Start();
  ASSERT_TRUE(Native::class_addMethod(Class, SavedSel(), &Native::TFrameView::SystemDrawRect,
                                      Native::TNativeView::DrawRectTypes));
  TCustomForm* form = DemoLike("Kivra");
  EXPECT_EQ(PlatformMac->FrameClass(), Class);
  EXPECT_EQ(DrawRectImp(Class), SystemImp()); // nothing was exchanged
  EXPECT_TRUE(IsGrey(At(form, 300, 3)));      // the system's title bar
}

TEST_F(PainterTest, OnlyTheClassOfTheFirstHookedWindowIsHooked) {
  Start();
  TCustomForm* first = DemoLike("First");
  Native::TClass* other = OwnFrameClass("_other");
  Service->SetFrameClass(other);
  TCustomForm* second = DemoLike("Other class");
  EXPECT_EQ(PlatformMac->FrameClass(), Class);
  EXPECT_EQ(DrawRectImp(other), SystemImp());
  Paint(first);
  EXPECT_EQ(At(first, 300, 3), Bar());
  EXPECT_TRUE(IsGrey(At(second, 300, 3))); // a toolbar at its corner, and the system's title bar
}

// --- HasToolbar
// -----------------------------------------------------------------------------------

TEST_F(PainterTest, HasToolbarLooksAtTheDirectChildrenForOneAtTheTopLeftCorner) {
  Start();
  using Kivra::Mac::HasToolbar;
  {
    auto form = MakeForm("None");
    EXPECT_FALSE(HasToolbar(form.get()));
    AddToolBar(*form, 0, 100);
    EXPECT_FALSE(HasToolbar(form.get()));
  }
  {
    auto form = MakeForm("At (0, 0)");
    AddToolBar(*form, 0, 0);
    EXPECT_TRUE(HasToolbar(form.get()));
  }
  {
    auto form = MakeForm("At (0, 0.5)");
    AddToolBar(*form, 0, 0.5f);
    EXPECT_FALSE(HasToolbar(form.get()));
  }
  {
    auto form = MakeForm("At (0.5, 0)");
    AddToolBar(*form, 0.5f, 0);
    EXPECT_FALSE(HasToolbar(form.get()));
  }
  {
    auto form = MakeForm("At (-0, -0)");
    AddToolBar(*form, -0.0f, -0.0f);
    EXPECT_TRUE(HasToolbar(form.get()));
  }
  {
    auto form = MakeForm("Inside a layout");
    auto* layout = static_cast<TLayout*>(form->AddObject(std::make_unique<TLayout>()));
    layout->SetBounds(0, 0, 300, 60);
    AddToolBar(*layout, 0, 0);
    EXPECT_FALSE(HasToolbar(form.get()));
  }
  {
    auto form = MakeForm("Two toolbars");
    AddToolBar(*form, 0, 100);
    AddToolBar(*form, 0, 0);
    EXPECT_TRUE(HasToolbar(form.get()));
  }
  {
    auto form = MakeForm("Aligned at the top");
    auto* toolbar = static_cast<TToolBar*>(form->AddObject(std::make_unique<TToolBar>()));
    toolbar->SetHeight(40);
    form->Show();
    Paint(form.get());
    EXPECT_EQ(toolbar->GetAbsoluteRect(), TRectF(0, 0, 400, 40));
    EXPECT_TRUE(HasToolbar(form.get()));
  }
  {
    auto plain = TCommonCustomForm::CreateNew<TPlainForm>(nullptr);
    AddToolBar(*plain, 0, 0);
    EXPECT_FALSE(HasToolbar(plain.get()));
  }
  EXPECT_FALSE(HasToolbar(nullptr));
}

TEST_F(PainterTest, OnlyAToolbarAtTheCornerGetsTheCustomTitle) {
  Start();
  TCustomForm* lower = Keep(MakeForm("Lower"));
  AddToolBar(*lower, 0, 0.5f);
  TCustomForm* nested = Keep(MakeForm("Nested"));
  auto* layout = static_cast<TLayout*>(nested->AddObject(std::make_unique<TLayout>()));
  layout->SetBounds(0, 0, 300, 60);
  AddToolBar(*layout, 0, 0);
  TCustomForm* two = Keep(MakeForm("Two"));
  AddToolBar(*two, 0, 100);
  AddToolBar(*two, 0, 0);
  for (TCustomForm* f : {lower, nested, two})
    f->Show();
  for (TCustomForm* f : {lower, nested, two})
    Paint(f);
  EXPECT_TRUE(IsGrey(At(lower, 300, 3)));
  EXPECT_TRUE(IsGrey(At(nested, 300, 3)));
  EXPECT_EQ(At(two, 300, 3), Bar());
}

// --- What a frame paint draws
// ---------------------------------------------------------------------

class PainterScaleTest : public PainterTest, public ::testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(Scales, PainterScaleTest, ::testing::Values(1.0f, 2.0f),
                         [](const auto& info) { return info.param == 1.0f ? "x1" : "x2"; });

TEST_P(PainterScaleTest, TheDemoLikeWindowPaintsItsTitleStripFromTheStyle) {
  Start(GetParam());
  TCustomForm* form = DemoLike("Kivra");
  ASSERT_TRUE(form->Active());
  ASSERT_TRUE(Kivra::Mac::HasToolbar(form));
  cairo_surface_t* s = Wnd(form)->Surface();

  // The bar, from the item of the window's scale, over the whole strip down to 23.
  // (The window's 1-unit outline lies over its outermost row and columns.)
  for (float x : {100.0f, 300.0f, 394.0f})
    for (float y : {1.0f, 3.0f, 11.0f, 21.0f})
      EXPECT_EQ(At(form, x, y), Bar()) << x << "," << y;
  EXPECT_EQ(PixelAt(s, 398 * K + K - 1, 21 * K + K - 1), Bar()); // to the outline and down to 22
  // Clipped to the frame rounded by 4.5: the corner pixels are left clear.
  EXPECT_EQ(Alpha(PixelAt(s, 0, 0)), 0);
  EXPECT_EQ(Alpha(PixelAt(s, 400 * K - 1, 0)), 0);
  // The window buttons still draw over the strip; the client area starts at 22.
  const int close = int(Native::TWindowButton::FirstLeft + Native::TWindowButton::Diameter / 2);
  EXPECT_EQ(PixelAt(s, close * K, 11 * K) & 0xFFFFFF,
            Native::TWindowButton::FaceColor(Native::TWindowButtonKind::Close));
  EXPECT_NE(At(form, 300, 22), Bar());
  // The caption in the active colour: its darkest pixels are the caption colour itself.
  EXPECT_EQ(CaptionDarkest(form), 0x4F);

  // Another window takes the activation: the same bar, the caption in gray.
  TCustomForm* other = Keep(MakeForm("Other", 200, 100));
  other->Show();
  ASSERT_FALSE(form->Active());
  Service->Backend().DisplayAll();
  EXPECT_EQ(At(form, 300, 3), Bar());
  EXPECT_EQ(CaptionDarkest(form), 0x80);
  // And back.
  Service->Backend().Activate(Wnd(form));
  Service->Backend().DisplayAll();
  EXPECT_EQ(CaptionDarkest(form), 0x4F);
}

TEST_P(PainterScaleTest, TheStripSpansTheFrameWidthTruncated) {
  Start(GetParam());
  TCustomForm* form = DemoLike("Wide", 946, 120);
  Native::TNativeWindow* wnd = Wnd(form);
  const Native::NSRect f = wnd->Frame();
  wnd->SetFrame(Native::MakeRect(f.Origin.X, f.Origin.Y, 946.6f, f.Size.Height));
  Paint(form);
  cairo_surface_t* s = wnd->Surface();
  EXPECT_EQ(PixelAt(s, 945 * K - 1, 10 * K), Bar());
  // The canvas is 946 wide: past it lies only the window's outline, at the window's own edge.
  EXPECT_NE(PixelAt(s, 946 * K, 10 * K), Bar()) << "the canvas is 946 wide";
}

TEST_F(PainterTest, ACaptionChangeShowsAtTheNextPaint) {
  Start();
  TCustomForm* form = DemoLike("");
  EXPECT_EQ(CaptionDarkest(form), Red(Bar())); // the bar alone
  form->SetCaption("Changed caption");
  // The platform service re-captions the window, whose title bar is damaged and drawn again.
  EXPECT_TRUE(Wnd(form)->NeedsDisplay());
  Wnd(form)->Display();
  EXPECT_EQ(CaptionDarkest(form), 0x4F);
}

TEST_F(PainterTest, ATitleWithoutACaptionDrawsTheBarAlone) {
  Start(1.0f, true, {.Caption = false});
  TCustomForm* form = DemoLike("Not shown");
  EXPECT_EQ(At(form, 300, 3), Bar());
  EXPECT_EQ(CaptionDarkest(form), Red(Bar()));
}

TEST_F(PainterTest, AWindowOfTheHookedClassThatNoFormOwnsUsesTheOldImplementation) {
  Start();
  DemoLike("Hooked");
  ASSERT_EQ(DrawRectImp(Class), PainterImp());
  Native::TWindowParams params;
  params.Frame = Native::MakeRect(500, 40, 300, 100);
  params.Caption = "System panel";
  params.FrameClass = Class;
  Native::TNativeWindow* panel = Service->Backend().CreateWindow(params);
  panel->Show();
  panel->Display();
  EXPECT_TRUE(IsGrey(PixelAt(panel->Surface(), 40, 3)));
  EXPECT_LT(DarkestRed(panel->Surface(), 100, 4, 200, 19), 0x70); // the system's caption
  Service->Backend().DestroyWindow(panel);
}

TEST_F(PainterTest, AStyleWithoutTitleStyleKeepsTheSystemTitleBar) {
  Start(1.0f, true, {.Title = false});
  TCustomForm* form = DemoLike("No title style");
  EXPECT_EQ(PlatformMac->Title(), nullptr);
  EXPECT_TRUE(IsGrey(At(form, 300, 3)));
  EXPECT_LT(CaptionDarkest(form), 0x70); // the system's caption
  // Every such paint looks again: a style with a title is taken at the next paint.
  TStyleManager::SetStyle(MakeSheet({.Bar1 = 0xFF20C040}));
  Paint(form);
  ASSERT_NE(PlatformMac->Title(), nullptr);
  EXPECT_EQ(At(form, 300, 3), 0xFF20C040u);
  // A style change frees the title; the next paint takes the new one.
  TStyleManager::SetStyle(MakeSheet({.Bar1 = 0xFFC02040}));
  EXPECT_EQ(PlatformMac->Title(), nullptr);
  Paint(form);
  EXPECT_EQ(At(form, 300, 3), 0xFFC02040u);
  // And a style without one brings the system's title bar back.
  TStyleManager::SetStyle(MakeSheet({.Title = false}));
  Paint(form);
  EXPECT_TRUE(IsGrey(At(form, 300, 3)));
}

TEST_F(PainterTest, AStyleBookWithADescriptionAnswersForItselfOnly) {
  Start();
  TCustomForm* form = Keep(MakeForm("Book"));
  auto* book = static_cast<TStyleBook*>(form->AddObject(std::make_unique<TStyleBook>(form)));
  form->SetStyleBook(book);
  AddToolBar(*form, 0, 0);
  form->Show();
  TStyleManager::SetStyle(MakeSheet()); // any style change drops the title the hook cached

  // A book without a description: its title first, through the look-up.
  book->SetStyle(MakeSheet({.Bar1 = 0xFF3060A0}));
  Paint(form);
  EXPECT_EQ(At(form, 300, 3), 0xFF3060A0u);
  // A book without a title: the active style's, through the same look-up.
  book->SetStyle(MakeSheet({.Title = false}));
  Paint(form);
  EXPECT_EQ(At(form, 300, 3), Bar());
  // A book with a description but no title: nothing, although the active style has one.
  book->SetStyle(MakeSheet({.Title = false, .Description = true}));
  Paint(form);
  EXPECT_TRUE(IsGrey(At(form, 300, 3)));
  // A book with a description and a title: its own.
  book->SetStyle(MakeSheet({.Description = true, .Bar1 = 0xFF9060C0}));
  Paint(form);
  EXPECT_EQ(At(form, 300, 3), 0xFF9060C0u);
}

TEST_F(PainterTest, AfterUnregisterServicesTheReplacementStaysAndForwardsEveryPaint) {
  Start();
  TCustomForm* form = DemoLike("Kivra");
  EXPECT_EQ(At(form, 300, 3), Bar());
  // The shutdown's order: the forms go, then UnregisterServices.
  Forms.clear();
  Kivra::Mac::UnregisterServices();
  ASSERT_EQ(PlatformMac, nullptr);
  // A window of the hooked class, with a toolbar at its corner, made through the platform's own
  // service: the replacement is still installed and hands the paint to the old implementation.
  TCustomForm* after = DemoLike("After the decorator");
  EXPECT_EQ(after->WindowService(), static_cast<IFMXWindowService*>(Service));
  EXPECT_EQ(object_getClass(Wnd(after)->FrameView()), Class);
  EXPECT_EQ(DrawRectImp(Class), PainterImp());
  EXPECT_TRUE(IsGrey(At(after, 300, 3)));
  EXPECT_LT(CaptionDarkest(after), 0x70); // the system's caption
  // The unit's own finalisation then finds nothing left to restore.
}

// A failure anywhere in the custom drawing never leaves the paint: the system draws the frame
// instead, without the painter's translation and clip, and the next paint tries again.
TEST_F(PainterTest, AFailureInTheCustomDrawingGivesThePaintToTheSystemAndTheNextPaintTriesAgain) {
  Start();
  TCustomForm* form = DemoLike("Failing title");
  ASSERT_EQ(At(form, 300, 3), Bar());
  auto clone = std::make_unique<TLayout>();
  auto* bar = static_cast<TFailingBar*>(clone->AddObject(std::make_unique<TFailingBar>()));
  bar->SetSourceLookup("title.png");
  bar->SetActiveTrigger(TStyleTrigger::Active);
  for (TBitmapLinks* link : {bar->SourceLink(), bar->ActiveLink()}) {
    link->AddLink(1, {0, 0, 12, 12}, {4, 4, 4, 4});
    link->AddLink(2, {0, 0, 24, 24}, {8, 8, 8, 8});
  }
  PlatformMac->SetTitle(Kivra::Mac::TTitle{bar, std::move(clone)});

  TFailingBar::Failing = true;
  EXPECT_NO_THROW(Paint(form));
  EXPECT_TRUE(IsGrey(At(form, 300, 3))) << std::hex << At(form, 300, 3);
  EXPECT_LT(CaptionDarkest(form), 0x70); // the system's caption, where the system draws it
  EXPECT_NO_THROW(Paint(form)) << "and so on, paint after paint";
  EXPECT_TRUE(IsGrey(At(form, 300, 3)));

  TFailingBar::Failing = false;
  Paint(form);
  EXPECT_EQ(At(form, 300, 3), Bar()) << "the next paint draws the custom title again";
  EXPECT_EQ(PlatformMac->Title(), bar);
}

// --- The old implementation
// -----------------------------------------------------------------------

int OldCalls = 0;
bool OldSawRoundedClip = false;

// The old implementation of the test's frame class: counts its calls and notes whether the top-left
// device pixel was clipped away (the painter's rounded clip), then draws the system look.
void RecordingOld(Native::TId self, Native::TSel cmd, Native::NSRect rect) {
  ++OldCalls;
  cairo_t* port = Native::TGraphicsContext::CurrentContext()->GraphicsPort();
  double x = 0.5, y = 0.5;
  cairo_device_to_user(port, &x, &y);
  if (!cairo_in_clip(port, x, y)) OldSawRoundedClip = true;
  Native::TFrameView::SystemDrawRect(self, cmd, rect);
}

TEST_F(PainterTest, TheOldImplementationNeverRunsInAPaintInWhichTheClipWasInstalled) {
  Start();
  Native::class_getInstanceMethod(Class, DrawRectSel())
      ->SetImplementation(reinterpret_cast<Native::TImp>(&RecordingOld));
  OldCalls = 0;
  OldSawRoundedClip = false;
  TCustomForm* form = DemoLike("Custom");
  TCustomForm* other = Keep(MakeForm("No toolbar", 200, 100));
  other->Show();
  OldCalls = 0;

  // Custom paints, active and inactive, with a new caption: never the old implementation.
  Paint(form);
  Service->Backend().Activate(Wnd(form));
  Service->Backend().DisplayAll();
  form->SetCaption("Another caption");
  Paint(form);
  EXPECT_EQ(At(form, 300, 3), Bar());
  const int otherBefore = OldCalls;
  EXPECT_EQ(otherBefore, 1) << "only the window without a toolbar, deactivated";
  OldCalls = 0;
  Paint(form);
  EXPECT_EQ(OldCalls, 0);

  // The paints that cannot draw the custom title go to it, and never with the clip.
  Paint(other);
  EXPECT_EQ(OldCalls, 1);
  TStyleManager::SetStyle(MakeSheet({.Title = false}));
  Paint(form);
  EXPECT_EQ(OldCalls, 2);
  EXPECT_FALSE(OldSawRoundedClip);
}

// --- The Sierra sheet
// -----------------------------------------------------------------------------

// The Sierra title bar drawn on its own, W x 23 at Scale: what the strip must show.
std::unique_ptr<TBitmap> SierraTitleReference(float width, float scale) {
  TFmxObject* title = TStyleManager::ActiveStyle()->FindStyleResource("titlestyle");
  auto* bar = ObjectAs<TCustomStyleObject>(title->Children(0));
  auto bitmap = std::make_unique<TBitmap>(int(width * scale), int(23 * scale), scale);
  TCanvas canvas(*bitmap);
  canvas.BeginScene();
  canvas.Clear(0);
  bar->DrawToCanvas(canvas, TRectF(0, 0, width, 23), bar->TintColor(), 1.0f);
  canvas.EndScene();
  return bitmap;
}

bool Near(uint32_t a, uint32_t b, int tolerance = 2) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

TEST_P(PainterScaleTest, TheDemoLikeWindowPaintsItsTitleStripFromTheSierraSheet) {
  Start(GetParam(), false);
  TCustomForm* form = DemoLike("Default macOS style from Kivra", 600, 300);
  ASSERT_NE(PlatformMac->Title(), nullptr);
  std::unique_ptr<TBitmap> reference = SierraTitleReference(600, Scale);
  cairo_surface_t* s = Wnd(form)->Surface();
  // Away from the buttons and the caption, pixel for pixel the Sierra title band.
  for (int x : {80, 120, 500, 560, 590})
    for (int y : {1, 2, 6, 11, 16, 20, 21}) { // row 0 is the outline
      const int px = x * K, py = y * K + K - 1;
      const uint32_t expected = PixelAt(reference->Surface(), px, py);
      EXPECT_TRUE(Near(PixelAt(s, px, py), expected))
          << x << "," << y << ": " << std::hex << PixelAt(s, px, py) << " vs " << expected;
    }
  // Not the system's title bar: its lightest grey is EBEBEB at the top.
  EXPECT_NE(At(form, 500, 1), 0xFFEBEBEBu);
  EXPECT_EQ(Alpha(PixelAt(s, 0, 0)), 0);
  // The caption: dark grey while active, gray otherwise.
  EXPECT_EQ(DarkestRed(s, 150 * K, 2 * K, 450 * K, 20 * K), 0x4F);
  TCustomForm* other = Keep(MakeForm("Other", 200, 100));
  other->Show();
  Service->Backend().DisplayAll();
  EXPECT_EQ(DarkestRed(s, 150 * K, 2 * K, 450 * K, 20 * K), 0x80);
  for (int x : {80, 560})
    EXPECT_TRUE(Near(PixelAt(s, x * K, 6 * K), PixelAt(reference->Surface(), x * K, 6 * K))) << x;
}

} // namespace
} // namespace FrameTest
