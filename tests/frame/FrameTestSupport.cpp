/*
 * Supplies the doubles and fixtures the frame tests run on. TTestWindowService serves each window
 * request from an offscreen native backend, finding the form's native window first and doing
 * nothing, or returning a neutral value, when there is none. TRecordingWindowService draws
 * nothing: each call appends a text line built with Tag, Rect and Point, and returns a fixed
 * value, so a test can compare the exact sequence of calls a decorator passed on. MakeSheet and
 * MakeForm build the style sheet and forms, and FrameTest::StartPack starts the unit table in a
 * fixed order, optionally swapping in a test window service before the Kivra units run.
 */
#include "tests/frame/FrameTestSupport.h"

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/CommonCustomForm.h"
#include "platform/fmx/Form.h"
#include "platform/fmx/FormWindowDelegate.h"
#include "platform/fmx/Layout.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/fmx/controls/ToolBar.h"
#include "platform/native/FrameView.h"
#include "styles/ActiveStyleObject.h"
#include "styles/ActiveStyleTextObject.h"
#include "styles/Image.h"
#include "styles/StylesObjectsUnit.h"
#include "tests/support/GraphicsTestUtil.h"

#include <cstdio>

namespace FrameTest {

using namespace Fmx;

// --- TTestWindowService -------------------------------------------------------------------------

TClassRef TTestWindowService::StaticClass() {
  // Built once, on the first call; every later call returns the same class record, whose parent is
  // TInterfacedObject's.
  static TClass cls("TTestWindowService", TInterfacedObject::StaticClass(), nullptr);
  return &cls;
}

// The service owns its backend, which is made with the given scale; each window it creates is
// given FFrameClass as its frame class.
TTestWindowService::TTestWindowService(float scale, Native::TClass* frameClass)
    : FBackend(std::make_unique<Native::TOffscreenBackend>(scale)), FFrameClass(frameClass) {}

TTestWindowService::~TTestWindowService() = default;

// The service answers IFMXWindowService itself and passes every other interface ID on to
// TInterfacedObject.
bool TTestWindowService::QueryInterface(const TGUID& iid, void** obj) {
  return GetInterface<IFMXWindowService>(this, iid, obj) ||
         TInterfacedObject::QueryInterface(iid, obj);
}

// Gives nullptr for a null form or a form without a handle, so each operation below turns into a
// no-op, or returns its default, before a window exists or after it is destroyed.
Native::TNativeWindow* TTestWindowService::WindowOf(TCommonCustomForm* form) {
  return form && form->Handle() ? form->Handle()->Wnd() : nullptr;
}

TCommonCustomForm* TTestWindowService::FindForm(const TWindowHandle* handle) {
  return handle ? TWindowHandle::FindForm(handle->Wnd()) : nullptr;
}

// The form must not be null. A titled form's frame is its client height plus the title bar: a 300
// x 200 client becomes 200 + TitleBarHeight high, while a popup's frame is exactly its client
// size.
std::unique_ptr<TWindowHandle> TTestWindowService::CreateWindow(TCommonCustomForm* form) {
  const bool titled = form->FormStyle() != TFormStyle::Popup;
  Native::TWindowParams params;
  params.Frame = Native::MakeRect(
      float(form->Left()), float(form->Top()), float(form->ClientWidth()),
      float(form->ClientHeight()) + (titled ? Native::TNativeWindow::TitleBarHeight : 0));
  params.Caption = form->Caption();
  params.Style = titled ? Native::TWindowStyle::Titled : Native::TWindowStyle::Popup;
  params.FrameClass = FFrameClass;
  Native::TNativeWindow* wnd = FBackend->CreateWindow(params);
  // The handle carries the native window, the form and a delegate built on that form.
  return std::make_unique<TWindowHandle>(wnd, form, std::make_unique<TFormWindowDelegate>(*form));
}

void TTestWindowService::DestroyWindow(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return;
  // The handle is told to let go of the window before the backend destroys it, so the handle is
  // not left holding a destroyed window.
  form->Handle()->ReleaseWnd();
  FBackend->DestroyWindow(wnd);
}

// Only hides the window; it stays alive until DestroyWindow.
void TTestWindowService::ReleaseWindow(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->Hide();
}

void TTestWindowService::SetWindowState(TCommonCustomForm* form, TWindowState state) {
  // The cast relies on TWindowState and Native::TWindowState sharing their numbering.
  if (Native::TNativeWindow* wnd = WindowOf(form))
    wnd->SetState(static_cast<Native::TWindowState>(state));
}

void TTestWindowService::ShowWindow(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return;
  wnd->Show();
  // Only titled windows are activated; a popup is shown without taking activation.
  if (wnd->Style() == Native::TWindowStyle::Titled) FBackend->Activate(wnd);
}

void TTestWindowService::HideWindow(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->Hide();
}

TModalResult TTestWindowService::ShowWindowModal(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // Without a window no modal loop runs and the result is mrCancel.
  return wnd ? FBackend->RunModal(*wnd) : mrCancel;
}

void TTestWindowService::InvalidateWindowRect(TCommonCustomForm* form, TRectF rect) {
  if (Native::TNativeWindow* wnd = WindowOf(form))
    wnd->InvalidateClientRect(Native::MakeRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

void TTestWindowService::InvalidateImmediately(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return;
  // Everything is marked dirty and then displayed at once, rather than waiting for a later draw.
  wnd->InvalidateAll();
  wnd->Display();
}

void TTestWindowService::SetWindowRect(TCommonCustomForm* form, TRectF rect) {
  if (Native::TNativeWindow* wnd = WindowOf(form))
    wnd->SetFrame(Native::MakeRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

TRectF TTestWindowService::GetWindowRect(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return {};
  const Native::NSRect& f = wnd->Frame();
  // The reverse of SetWindowRect: origin (10, 20) with size 300 x 200 gives TRectF(10, 20, 310,
  // 220).
  return TRectF(f.Origin.X, f.Origin.Y, f.Origin.X + f.Size.Width, f.Origin.Y + f.Size.Height);
}

TPointF TTestWindowService::GetClientSize(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return {};
  Native::NSSize s = wnd->ClientSize();
  return TPointF(s.Width, s.Height);
}

void TTestWindowService::SetClientSize(TCommonCustomForm* form, TPointF size) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->SetClientSize({size.X, size.Y});
}

void TTestWindowService::SetWindowCaption(TCommonCustomForm* form, const std::string& caption) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->SetCaption(caption);
}

void TTestWindowService::SetCapture(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->SetCapture(wnd);
}

void TTestWindowService::ReleaseCapture(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // Capture is released only if this form's window holds it, so releasing a form that never
  // captured leaves another window's capture in place.
  if (wnd && FBackend->Capture() == wnd) FBackend->ReleaseCapture();
}

TPointF TTestWindowService::ClientToScreen(TCommonCustomForm* form, TPointF point) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // Without a window the point comes back unchanged; ScreenToClient does the same.
  if (!wnd) return point;
  Native::NSPoint p = wnd->ClientToScreen({point.X, point.Y});
  return TPointF(p.X, p.Y);
}

TPointF TTestWindowService::ScreenToClient(TCommonCustomForm* form, TPointF point) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return point;
  Native::NSPoint p = wnd->ScreenToClient({point.X, point.Y});
  return TPointF(p.X, p.Y);
}

void TTestWindowService::BringToFront(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->BringToFront(wnd);
}

void TTestWindowService::SendToBack(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->SendToBack(wnd);
}

void TTestWindowService::Activate(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->Activate(wnd);
}

float TTestWindowService::GetWindowScale(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // Without a window the backend's display scale answers instead of a window's scale.
  return wnd ? wnd->Scale() : FBackend->DisplayScale();
}

// --- TRecordingWindowService --------------------------------------------------------------------

TClassRef TRecordingWindowService::StaticClass() {
  static TClass cls("TRecordingWindowService", TInterfacedObject::StaticClass(), nullptr);
  return &cls;
}

bool TRecordingWindowService::QueryInterface(const TGUID& iid, void** obj) {
  return GetInterface<IFMXWindowService>(this, iid, obj) ||
         TInterfacedObject::QueryInterface(iid, obj);
}

// Writes "F" followed by the pointer in %p form. The same pointer always gives the same tag, so a
// test can build the strings it expects from the same pointers.
std::string Tag(const void* p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "F%p", p);
  return buf;
}

namespace {
// %g drops trailing zeros, so 1.5 gives "1.5" and 30 gives "30", matching expected strings such as
// "1.5,2,30,40".
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}
// Writes the four edges (Left, Top, Right, Bottom), not the origin and size.
std::string Rect(TRectF r) {
  return Num(r.Left) + "," + Num(r.Top) + "," + Num(r.Right) + "," + Num(r.Bottom);
}
std::string Point(TPointF p) {
  return Num(p.X) + "," + Num(p.Y);
}
} // namespace

TCommonCustomForm* TRecordingWindowService::FindForm(const TWindowHandle* handle) {
  Record("FindForm " + Tag(handle));
  // The call is recorded even for a null handle, which gets nullptr; any other handle gets
  // FoundForm, which may itself still be null.
  return handle ? FoundForm : nullptr;
}

std::unique_ptr<TWindowHandle> TRecordingWindowService::CreateWindow(TCommonCustomForm* form) {
  Record("CreateWindow " + Tag(form));
  // The handle has a null native window, so Wnd() on it reports none.
  return std::make_unique<TWindowHandle>(nullptr, form);
}

void TRecordingWindowService::DestroyWindow(TCommonCustomForm* form) {
  Record("DestroyWindow " + Tag(form));
}
void TRecordingWindowService::ReleaseWindow(TCommonCustomForm* form) {
  Record("ReleaseWindow " + Tag(form));
}
void TRecordingWindowService::SetWindowState(TCommonCustomForm* form, TWindowState state) {
  Record("SetWindowState " + Tag(form) + " " + std::to_string(int(state)));
}
void TRecordingWindowService::ShowWindow(TCommonCustomForm* form) {
  Record("ShowWindow " + Tag(form));
}
void TRecordingWindowService::HideWindow(TCommonCustomForm* form) {
  Record("HideWindow " + Tag(form));
}
TModalResult TRecordingWindowService::ShowWindowModal(TCommonCustomForm* form) {
  Record("ShowWindowModal " + Tag(form));
  // A fixed value, so a test can see that the modal result came through the decorator unchanged.
  return 7;
}
void TRecordingWindowService::InvalidateWindowRect(TCommonCustomForm* form, TRectF rect) {
  Record("InvalidateWindowRect " + Tag(form) + " " + Rect(rect));
}
void TRecordingWindowService::InvalidateImmediately(TCommonCustomForm* form) {
  Record("InvalidateImmediately " + Tag(form));
}
void TRecordingWindowService::SetWindowRect(TCommonCustomForm* form, TRectF rect) {
  Record("SetWindowRect " + Tag(form) + " " + Rect(rect));
}
TRectF TRecordingWindowService::GetWindowRect(TCommonCustomForm* form) {
  Record("GetWindowRect " + Tag(form));
  return TRectF(1, 2, 3, 4);
}
TPointF TRecordingWindowService::GetClientSize(TCommonCustomForm* form) {
  Record("GetClientSize " + Tag(form));
  return TPointF(5, 6);
}
void TRecordingWindowService::SetClientSize(TCommonCustomForm* form, TPointF size) {
  Record("SetClientSize " + Tag(form) + " " + Point(size));
}
void TRecordingWindowService::SetWindowCaption(TCommonCustomForm* form,
                                               const std::string& caption) {
  Record("SetWindowCaption " + Tag(form) + " " + caption);
}
void TRecordingWindowService::SetCapture(TCommonCustomForm* form) {
  Record("SetCapture " + Tag(form));
}
void TRecordingWindowService::ReleaseCapture(TCommonCustomForm* form) {
  Record("ReleaseCapture " + Tag(form));
}
TPointF TRecordingWindowService::ClientToScreen(TCommonCustomForm* form, TPointF point) {
  Record("ClientToScreen " + Tag(form) + " " + Point(point));
  // Adds (100, 200); ScreenToClient subtracts the same amounts, so (1, 2) goes to (101, 202) and
  // back to (1, 2).
  return TPointF(point.X + 100, point.Y + 200);
}
TPointF TRecordingWindowService::ScreenToClient(TCommonCustomForm* form, TPointF point) {
  Record("ScreenToClient " + Tag(form) + " " + Point(point));
  return TPointF(point.X - 100, point.Y - 200);
}
void TRecordingWindowService::BringToFront(TCommonCustomForm* form) {
  Record("BringToFront " + Tag(form));
}
void TRecordingWindowService::SendToBack(TCommonCustomForm* form) {
  Record("SendToBack " + Tag(form));
}
void TRecordingWindowService::Activate(TCommonCustomForm* form) {
  Record("Activate " + Tag(form));
}
float TRecordingWindowService::GetWindowScale(TCommonCustomForm* form) {
  Record("GetWindowScale " + Tag(form));
  // 2 differs from the 1 the decorator answers, so a forwarded GetWindowScale would show up in
  // both the recorded calls and the result.
  return 2.0f;
}
bool TRecordingWindowService::CanShowModal() {
  Record("CanShowModal");
  return false;
}

// --- Fixtures -----------------------------------------------------------------------------------

Native::TClass* OwnFrameClass(const char* suffix) {
  // Must be called while a test is running. The class name joins the suite and test names with the
  // suffix, so each test registers its own frame class.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      std::string("TFrameView_") + info->test_suite_name() + "_" + info->name() + suffix;
  // Parameterised test names contain '/', which is replaced with '_' in the class name.
  for (char& c : name)
    if (c == '/') c = '_';
  return Native::TFrameView::RegisterFrameClass(name.c_str());
}

namespace {

// One link for each bitmap scale, sized to the 12 x 12 and 24 x 24 images that MakeSheet adds at
// scales 1 and 2.
void AddSolidRegion(TBitmapLinks& link) {
  link.AddLink(1, {0, 0, 12, 12}, {4, 4, 4, 4});
  link.AddLink(2, {0, 0, 24, 24}, {8, 8, 8, 8});
}

} // namespace

std::unique_ptr<TFmxObject> MakeSheet(const TSheetOptions& options) {
  auto sheet = std::make_unique<TStyleContainer>();
  // The description is added only when asked for. The image is always added, and the title layout
  // only when options.Title is set.
  if (options.Description) {
    auto description = std::make_unique<TStyleDescription>();
    description->SetTitle("Frame fixture");
    sheet->AddObject(std::move(description));
  }
  auto image = std::make_unique<TImage>();
  image->SetStyleName("title.png");
  // Hidden, so it serves only as the source that the bar's "title.png" lookup finds.
  image->SetVisible(false);
  image->MultiResBitmap()->AddItem(1, GfxTest::SolidPng(12, 12, options.Bar1));
  image->MultiResBitmap()->AddItem(2, GfxTest::SolidPng(24, 24, options.Bar2));
  sheet->AddObject(std::move(image));

  if (options.Title) {
    auto title = std::make_unique<TLayout>();
    title->SetStyleName("titlestyle");
    auto bar = std::make_unique<TActiveStyleObject>();
    bar->SetAlign(TAlignLayout::Top);
    bar->SetBounds(0, 0, 50, 22);
    bar->SetActiveTrigger(TStyleTrigger::Active);
    // The lookup names the image's style name above, so the bar draws from Bar1 at scale 1 and
    // Bar2 at scale 2.
    bar->SetSourceLookup("title.png");
    AddSolidRegion(*bar->SourceLink());
    AddSolidRegion(*bar->ActiveLink());
    if (options.Caption) {
      auto caption = std::make_unique<TActiveStyleTextObject>();
      caption->SetStyleName("title");
      caption->SetAlign(TAlignLayout::Client);
      caption->SetBounds(0, 0, 50, 22);
      caption->TextSettings()->Font()->SetSize(13);
      caption->TextSettings()->SetFontColor(CaptionGray);
      caption->TextSettings()->SetTrimming(TTextTrimming::Character);
      caption->SetWordWrap(false);
      caption->SetShadowVisible(false);
      caption->SetActiveTrigger(TStyleTrigger::Active);
      caption->SetActiveColor(CaptionActive);
      bar->AddObject(std::move(caption));
    }
    title->AddObject(std::move(bar));
    auto client = std::make_unique<TLayout>();
    client->SetStyleName("client");
    client->SetAlign(TAlignLayout::Client);
    client->SetHitTest(true);
    title->AddObject(std::move(client));
    sheet->AddObject(std::move(title));
  }
  return sheet;
}

std::unique_ptr<TCustomForm> MakeForm(const std::string& caption, int width, int height,
                                      TFormStyle style) {
  // The window is made when construction ends, from the form's properties as they are then:
  // everything that shapes the window is set by a stored definition in the program, here before
  // AfterConstruction.
  auto form = std::make_unique<TForm>(nullptr);
  form->SetCaption(caption);
  form->SetClientWidth(width);
  form->SetClientHeight(height);
  form->SetPosition(TFormPosition::Designed);
  form->SetLeft(40);
  form->SetTop(40);
  form->SetFormStyle(style);
  // The window service's CreateWindow runs here, reading the caption, the client size, the
  // position and the style set above.
  form->AfterConstruction(TFormInit::NoDefinition);
  return form;
}

TControl* AddToolBar(TFmxObject& parent, float x, float y, float width) {
  // AddObject returns the object it added, the toolbar just made; its height is always 40.
  auto* toolbar = static_cast<TToolBar*>(parent.AddObject(std::make_unique<TToolBar>()));
  toolbar->SetAlign(TAlignLayout::None);
  toolbar->SetBounds(x, y, width, 40);
  return toolbar;
}

// Scans the half-open rectangle [x0, x1) x [y0, y1) and returns the smallest red byte (bits 16 to
// 23 of each 32-bit pixel), or 255 if the rectangle is empty.
int DarkestRed(cairo_surface_t* surface, int x0, int y0, int x1, int y1) {
  // Flushing first puts any pending drawing into the data that is read below.
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  int darkest = 255;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      darkest = std::min(
          darkest, int((reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 16) & 0xFF));
  return darkest;
}

// The units start in this order: style objects, the optional service swap, Kivra.Styles.Mac,
// Kivra.Styles, Kivra.Mac and, when withKivra is set, Kivra. The swap comes before Kivra.Mac, so
// the service that Kivra.Mac saves is the one passed in here.
void FrameTest::StartPack(TInterfacePtr<IFMXWindowService> service, bool withKivra) {
  std::vector<TUnitEntry> between{FmxStylesObjectsUnit()};
  if (service)
    between.push_back({"test platform window service",
                       [service] {
                         TPlatformServices::Current().RemovePlatformService(IFMXWindowService::IID);
                         TPlatformServices::Current().AddPlatformService(IFMXWindowService::IID,
                                                                         service);
                       },
                       nullptr});
  between.push_back(Kivra::Styles::Mac::UnitEntry());
  between.push_back(Kivra::Styles::UnitEntry());
  between.push_back(Kivra::Mac::UnitEntry());
  if (withKivra) between.push_back(Kivra::UnitEntry());
  StartUp(std::move(between));
}

void FrameTest::TearDown() {
  // The forms are destroyed first, before the framework's own teardown runs.
  Forms.clear();
  FrameworkTest::TearDown();
}

} // namespace FrameTest
