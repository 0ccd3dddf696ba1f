// Forms on the platform's window service: construction and the service it keeps, the window it
// gets, its stored definition, painting through the window canvas and the input entry points.

#include "platform/fmx/CanvasManager.h"
#include "platform/fmx/Control.h"
#include "platform/fmx/Form.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/StyleBook.h"
#include "platform/rtl/ClassBuilder.h"
#include "stream/ObjectWriter.h"
#include "stream/Resources.h"
#include "tests/platform/fmx/FrameworkFixture.h"
#include "tests/platform/native/NativeTestSupport.h"

namespace Fmx {
namespace {

// A child object of the tests' own.
class TProbeChild : public TFmxObject {
  FMX_CLASS(TProbeChild, TFmxObject)
public:
  explicit TProbeChild(TComponent* owner = nullptr) : TFmxObject(owner) {}
};

// A focusable control that paints itself in one colour.
class TProbeControl : public TControl {
  FMX_CLASS(TProbeControl, TControl)
public:
  // Focus is switched on here so that a click or Tab on the form can land on this control; a plain
  // TControl is not focusable.
  explicit TProbeControl(TComponent* owner = nullptr) : TControl(owner) { SetCanFocus(true); }
  TAlphaColor Color = 0xFF0000FF;

protected:
  void Paint() override {
    Canvas()->Fill()->SetKind(TBrushKind::Solid);
    Canvas()->Fill()->SetColor(Color);
    // Fills the whole local rectangle, so any pixel inside the control's bounds shows Color.
    Canvas()->FillRect(LocalRect(), 0, 0, AllCorners, 1.0f);
  }
};

// A form that records what its hooks are told and paints a red square where asked.
class TProbeForm : public TForm {
  FMX_CLASS(TProbeForm, TForm)
public:
  explicit TProbeForm(TComponent* owner) : TForm(owner) {}
  TProbeChild* Child1 = nullptr;
  std::vector<std::string> Log;
  float PaintedCanvasWidth = 0;

protected:
  // Calls the base first so the form's own background is laid down before the 10 by 10 red square
  // at the client origin; the square is what the pixel checks look for.
  void DoPaint(TCanvas& canvas, const TRectF& dirty) override {
    TForm::DoPaint(canvas, dirty);
    // Records the width of the canvas the window handed over, so a test can compare it with the
    // client width.
    PaintedCanvasWidth = canvas.Width();
    canvas.Fill()->SetColor(0xFFFF0000);
    canvas.FillRect(TRectF(0, 0, 10, 10), 0, 0, AllCorners, 1.0f);
    Log.push_back("paint");
  }
  void RealignChildren() override { Log.push_back("realign"); }
  void DoMouseDown(Native::TMouseButton, Native::TShiftState, TPointF p) override {
    Log.push_back("down " + std::to_string(int(p.X)) + "," + std::to_string(int(p.Y)));
  }
  void DoMouseUp(Native::TMouseButton, Native::TShiftState, TPointF) override { Log.push_back("up"); }
  void DoKeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState) override {
    Log.push_back("key " + std::to_string(key) + " " + std::to_string(uint32_t(keyChar)));
  }
  void DoActivate() override { Log.push_back("activate"); }
  void DoDeactivate() override { Log.push_back("deactivate"); }
};

// A form class without a stored definition.
class TUnstoredForm : public TForm {
  FMX_CLASS(TUnstoredForm, TForm)
public:
  explicit TUnstoredForm(TComponent* owner) : TForm(owner) {}
};

} // namespace

// The TProbeForm entry links the stored component named Child1 to the Child1 field; loading the
// definition fills that field this way.
FMX_IMPLEMENT_CLASS(TProbeChild, )
FMX_IMPLEMENT_CLASS(TProbeForm, .Component("Child1", &TProbeForm::Child1))
FMX_IMPLEMENT_CLASS(TUnstoredForm, )
FMX_IMPLEMENT_CLASS(TProbeControl, )

namespace {

// The stored definition of TProbeForm, embedded once per process.
void RegisterProbeDefinition() {
  // The bytes are static because the registered resource points into their buffer, which must
  // outlive every test; the empty check keeps a second SetUp from serialising and registering
  // again.
  static std::vector<uint8_t> bytes;
  if (!bytes.empty()) return;
  // CreateNew makes a blank form without reading any stored definition, which is needed here
  // because that definition does not exist yet.
  auto form = TCommonCustomForm::CreateNew<TProbeForm>(nullptr);
  form->SetName("Probe");
  form->SetCaption("Stored caption");
  form->SetClientWidth(200);
  form->SetClientHeight(120);
  form->SetPosition(TFormPosition::Designed);
  form->SetLeft(30);
  form->SetTop(40);
  form->FormFactor()->SetDevices({TDeviceKind::Desktop});
  form->SetDesignerMasterStyle(1);
  // The form is the child's owner and, after AddObject, also its parent; the loading test checks
  // both after reading the definition back.
  auto child = std::make_unique<TProbeChild>(form.get());
  child->SetName("Child1");
  form->AddObject(std::move(child));
  bytes = TObjectWriter::WriteRoot(*form);
  // The key is the class name in upper case; Create<TProbeForm> finds it below.
  TResources::Register({"TPROBEFORM", bytes.data(), bytes.size()});
}

class FormTest : public FrameworkTest {
protected:
  // The framework is started before the definition is built, because making a form needs the
  // window service, as the first test shows.
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterProbeDefinition();
    UseEmptyStyle();
  }
};

TEST_F(FormTest, RefusesConstructionWithoutAWindowService) {
  // The saved counted reference keeps the platform object alive while the registry has no entry,
  // so it can be put back afterwards.
  TInterfacePtr<IInterface> saved = TPlatformServices::Current().GetPlatformService(IFMXWindowService::IID);
  TPlatformServices::Current().RemovePlatformService(IFMXWindowService::IID);
  try {
    TCommonCustomForm::CreateNew<TForm>(nullptr);
    FAIL() << "a form was constructed without a window service";
  } catch (const EUnsupportedPlatformService& e) {
    EXPECT_STREQ(e.what(), "Unsupported platform service: IFMXWindowService");
  }
  TPlatformServices::Current().AddPlatformService(IFMXWindowService::IID, saved);
}

TEST_F(FormTest, KeepsTheServiceItFetchedAtConstruction) {
  TPlatformNative* platform = PlatformNative();
  // Example: if before is N, which includes the registry's reference, the new form adds one (N+1);
  // removing the registry entry drops one (N); freeing the form drops its own (N-1).
  const int32_t before = platform->RefCount();
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  EXPECT_EQ(form->WindowService(), static_cast<IFMXWindowService*>(platform));
  EXPECT_EQ(platform->RefCount(), before + 1);

  // The registry's entry changes; the form goes on with the service it holds.
  TPlatformServices::Current().RemovePlatformService(IFMXWindowService::IID);
  // The caption still reaches the native window although the registry no longer lists the service,
  // so the form uses the pointer it took at construction.
  form->SetCaption("still served");
  EXPECT_EQ(form->Handle()->Wnd()->Caption(), "still served");
  EXPECT_EQ(form->WindowService(), static_cast<IFMXWindowService*>(platform));
  form.reset();
  EXPECT_EQ(platform->RefCount(), before - 1);
}

TEST_F(FormTest, IsFilledFromTheDefinitionNamedAfterItsClass) {
  auto form = TCommonCustomForm::Create<TProbeForm>(nullptr);
  EXPECT_EQ(form->Name(), "Probe");
  EXPECT_EQ(form->Caption(), "Stored caption");
  // ASSERT stops the test here, so the lines after it never dereference a null Child1.
  ASSERT_NE(form->Child1, nullptr);
  EXPECT_EQ(form->Child1->Parent(), form.get());
  EXPECT_EQ(form->Child1->Owner(), form.get());
  EXPECT_EQ(form->FormFactor()->Devices(), TDeviceKinds{TDeviceKind::Desktop});

  // The window was made from the filled form.
  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  EXPECT_EQ(wnd->Caption(), "Stored caption");
  EXPECT_EQ(wnd->ClientSize(), (Native::NSSize{200, 120}));
  // With the Designed position the stored Left 30 and Top 40 become the window frame's origin.
  EXPECT_EQ(wnd->Frame().Origin, (Native::NSPoint{30, 40}));
  // Create fills and builds the window but does not show it.
  EXPECT_FALSE(wnd->IsShown());

  try {
    // No resource exists under this class's name, so Create throws and the message names the class
    // as written.
    TCommonCustomForm::Create<TUnstoredForm>(nullptr);
    FAIL();
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource TUnstoredForm not found");
  }
}

TEST_F(FormTest, TheWindowServiceLeadsFromHandleToFormAndWindow) {
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  auto other = TCommonCustomForm::CreateNew<TForm>(nullptr);
  IFMXWindowService* service = form->WindowService();
  EXPECT_EQ(service->FindForm(form->Handle()), form.get());
  EXPECT_EQ(service->FindForm(other->Handle()), other.get());
  EXPECT_EQ(TWindowHandle::FindForm(form->Handle()->Wnd()), form.get());

  // A handle on a window that no form holds finds no form.
  Native::TNativeWindow* bare = Backend().CreateWindow({});
  // A handle made with no form, so the service has a window to look up that no form claims.
  TWindowHandle strayHandle(bare, nullptr);
  EXPECT_EQ(service->FindForm(&strayHandle), nullptr);
  EXPECT_EQ(service->FindForm(nullptr), nullptr);
  // The window is detached from the handle before the backend destroys it.
  strayHandle.ReleaseWnd();
  Backend().DestroyWindow(bare);

  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  EXPECT_EQ(service->GetWindowScale(form.get()), wnd->Scale());
  EXPECT_EQ(form->GetSceneScale(), wnd->Scale());
  TPointF screen = service->ClientToScreen(form.get(), TPointF(5, 6));
  // The service's answer must equal the native window's own conversion, turned from NSPoint into
  // TPointF.
  EXPECT_EQ(screen, (TPointF(wnd->ClientToScreen({5, 6}).X, wnd->ClientToScreen({5, 6}).Y)));
  EXPECT_EQ(service->ScreenToClient(form.get(), screen), TPointF(5, 6));
  service->SetClientSize(form.get(), TPointF(300, 200));
  EXPECT_EQ(service->GetClientSize(form.get()), TPointF(300, 200));
  // The window rectangle includes the title bar, so its height is the client height 200 plus
  // TitleBarHeight.
  EXPECT_EQ(service->GetWindowRect(form.get()).Height(), 200 + Native::TNativeWindow::TitleBarHeight);
  EXPECT_TRUE(service->CanShowModal());

  // Destroying the form ends its window.
  form.reset();
  // After the form is freed its window no longer maps back to it.
  EXPECT_EQ(TWindowHandle::FindForm(wnd), nullptr);
  EXPECT_EQ(Backend().ZOrder().size(), 0u);
}

TEST_F(FormTest, ShowActivatesAndTheInputEntryPointsReachTheHooks) {
  auto form = TCommonCustomForm::CreateNew<TProbeForm>(nullptr);
  form->Show();
  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  EXPECT_TRUE(wnd->IsShown());
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(form->Active());
  EXPECT_TRUE(form->GetActive());
  EXPECT_EQ(Application->ActiveForm(), form.get());

  // A press captures the pointer for the form's window until the last button is up.
  Native::NSPoint at = wnd->ClientToScreen({12, 8});
  Backend().DispatchMouseDown(at, Native::TMouseButton::Left, 0, 1);
  EXPECT_EQ(Backend().Capture(), wnd);
  Backend().DispatchMouseUp(at, Native::TMouseButton::Left, 0);
  EXPECT_EQ(Backend().Capture(), nullptr);

  // With the form active, backend input reaches its hooks: Tab arrives as key 9 with no character.
  Backend().DispatchKeyDown({Native::vkTab, 0, false});
  // Each decoded character arrives as its own key-down with key 0 and the code point: 97 for "a"
  // and 233 for the U+00E9 accent.
  Backend().DispatchTextInput("a\xC3\xA9"); // "aé"
  // Paint entries are dropped so the comparison covers only the order of the other hooks, whatever
  // number of paints happened.
  form->Log.erase(std::remove(form->Log.begin(), form->Log.end(), "paint"), form->Log.end());
  EXPECT_EQ(form->Log, (std::vector<std::string>{"realign", "activate", "down 12,8", "up", "key 9 0", "key 0 97",
                                                 "key 0 233"}));
  form->Hide();
  EXPECT_FALSE(wnd->IsShown());
}

TEST_F(FormTest, PaintsThroughAWindowCanvasOfTheClientSize) {
  auto form = TCommonCustomForm::CreateNew<TProbeForm>(nullptr);
  form->SetClientWidth(150);
  form->Show();
  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  wnd->Display();
  // The canvas is as wide as the client area, 150, with the fixture holding the scale at 1.
  EXPECT_EQ(form->PaintedCanvasWidth, 150);
  EXPECT_EQ(form->GetCanvas(), nullptr); // only while painting
  // The surface includes the title bar, so client row 0 sits TitleBarHeight times the scale rows
  // down; at scale 1 that is TitleBarHeight.
  const int top = static_cast<int>(Native::TNativeWindow::TitleBarHeight * wnd->Scale());
  // Client point (2, 2) lies inside the form's 10 by 10 red square; (20, 20) lies outside it.
  EXPECT_EQ(NativeTest::PixelAt(wnd->Surface(), 2, top + 2), 0xFFFF0000u);
  EXPECT_NE(NativeTest::PixelAt(wnd->Surface(), 20, top + 20), 0xFFFF0000u);

  // An update rectangle of the scene damages the window through the service.
  form->Log.clear();
  // The Display above has already drawn everything pending.
  EXPECT_FALSE(wnd->NeedsDisplay());
  form->AddUpdateRect(TRectF(0, 0, 4, 4));
  EXPECT_TRUE(wnd->NeedsDisplay());
  wnd->Display();
  // One update rectangle leads to exactly one paint on the next Display.
  EXPECT_EQ(form->Log, (std::vector<std::string>{"paint"}));
}

TEST_F(FormTest, AWindowCanvasDrawsIntoTheContextGivenToBeginScene) {
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  auto canvas = TCanvasManager::CreateFromWindow(form->Handle(), 40, 30, TCanvasQuality::SystemDefault);
  EXPECT_EQ(canvas->Width(), 40);
  EXPECT_EQ(canvas->Height(), 30);
  // With no context there is nothing to draw into: BeginScene fails and no inner canvas is
  // exposed.
  EXPECT_FALSE(canvas->BeginScene(nullptr, nullptr));
  EXPECT_EQ(canvas->Canvas(), nullptr);

  // A bottom-up context, moved to its top as a frame painter does: the canvas still draws from
  // the top.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
  cairo_t* cr = cairo_create(surface);
  cairo_matrix_t upwards;
  // After this matrix and the translate, a user point (x, y) lands at device (x, -y), so drawing
  // through it unchanged would put y 0 to 5 above the surface.
  cairo_matrix_init(&upwards, 1, 0, 0, -1, 0, 30);
  cairo_set_matrix(cr, &upwards);
  cairo_translate(cr, 0, 30);
  ASSERT_TRUE(canvas->BeginScene(nullptr, cr));
  canvas->Clear(0xFF0000FF);
  canvas->Canvas()->Fill()->SetColor(0xFFFF0000);
  canvas->Canvas()->FillRect(TRectF(0, 0, 40, 5), 0, 0, AllCorners, 1.0f);
  canvas->EndScene();
  // The red band from y 0 to 5 shows at device row 2 and the Clear colour at row 27, so the canvas
  // draws top-down in spite of the flipped context.
  EXPECT_EQ(NativeTest::PixelAt(surface, 20, 2), 0xFFFF0000u);
  EXPECT_EQ(NativeTest::PixelAt(surface, 20, 27), 0xFF0000FFu);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST_F(FormTest, ForgetsAStyleBookThatLeavesIt) {
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  auto* book = static_cast<TStyleBook*>(form->AddObject(std::make_unique<TStyleBook>(form.get())));
  form->SetStyleBook(book);
  EXPECT_EQ(form->GetStyleBook(), book);
  // RemoveObject hands the book back as a unique_ptr; reset frees it, and the form must then
  // report no style book.
  form->RemoveObject(book).reset();
  EXPECT_EQ(form->StyleBook(), nullptr);
}

TEST_F(FormTest, TheDeviceServicePlaysMacOS) {
  TInterfacePtr<IDeviceBehaviorService> device;
  ASSERT_TRUE(TPlatformServices::Current().SupportsPlatformService(device));
  EXPECT_EQ(device->GetOSPlatform(), TOSPlatform::OSX);
  // Changing the name the native platform reports makes the device service fail to map it to any
  // OS platform.
  PlatformNative()->SetSystemName("Plan 9");
  try {
    device->GetOSPlatform();
    FAIL();
  } catch (const EUnsupportedOSVersion& e) {
    EXPECT_STREQ(e.what(), "Unsupported OS version: Plan 9");
  }
}

} // namespace
} // namespace Fmx

namespace Fmx {
namespace {

TEST_F(FormTest, ItsControlsArePaintedHitTestedFocusedAndTabbedThrough) {
  auto form = TCommonCustomForm::CreateNew<TForm>(nullptr);
  form->SetClientWidth(200);
  form->SetClientHeight(100);
  auto* first = static_cast<TProbeControl*>(form->AddObject(std::make_unique<TProbeControl>()));
  auto* second = static_cast<TProbeControl*>(form->AddObject(std::make_unique<TProbeControl>()));
  first->SetBounds(10, 10, 50, 30);
  second->SetBounds(100, 10, 50, 30);
  second->Color = 0xFF00FF00;
  second->SetTabOrder(0);
  first->SetTabOrder(1);
  form->Show();
  Native::TNativeWindow* wnd = form->Handle()->Wnd();
  wnd->Display();
  // Same title bar offset as in the painting test; the checks below fall inside the first and
  // second control.
  const int top = static_cast<int>(Native::TNativeWindow::TitleBarHeight * wnd->Scale());
  EXPECT_EQ(NativeTest::PixelAt(wnd->Surface(), 20, top + 20), 0xFF0000FFu);
  EXPECT_EQ(NativeTest::PixelAt(wnd->Surface(), 110, top + 20), 0xFF00FF00u);

  // A click on the first control gives it the focus; Tab then follows the stored tab orders.
  Native::NSPoint at = wnd->ClientToScreen({20, 20});
  // A move before the press sets the hover, as a real pointer would.
  Backend().DispatchMouseMove(at, 0);
  EXPECT_TRUE(first->IsMouseOver());
  Backend().DispatchMouseDown(at, Native::TMouseButton::Left, 0, 1);
  Backend().DispatchMouseUp(at, Native::TMouseButton::Left, 0);
  EXPECT_EQ(form->GetFocused(), first);
  Backend().DispatchKeyDown({Native::vkTab, 0, false});
  EXPECT_EQ(form->GetFocused(), second) << "tab order 0 comes after 1 by wrapping";
  EXPECT_TRUE(second->IsFocused());
  EXPECT_FALSE(first->IsFocused());
  form.reset(); // the controls go with the form, which forgets them first
}

} // namespace
} // namespace Fmx
