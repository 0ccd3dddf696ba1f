/*
 * Implements the window, application, device and screen services on a native backend. The
 * constructor creates the backend, then an animation timer over it, then the application, and
 * publishes the application through the global Application pointer; the destructor takes these
 * down in reverse. Each window call finds the form's native window through its handle and does
 * nothing, or returns a neutral value, when there is none. The run loop and the screen queries go
 * straight to the backend.
 */
#include "platform/fmx/PlatformNative.h"

#include "platform/fmx/AnimationClock.h"
#include "platform/fmx/AnimationTimer.h"
#include "platform/fmx/Application.h"
#include "platform/fmx/CommonCustomForm.h"
#include "platform/fmx/FormWindowDelegate.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/graphics/MultiResBitmap.h"
#include "platform/graphics/TextLayout.h"

#include <cmath>

namespace Fmx {

TClassRef TPlatformNative::StaticClass() {
  // Built on the first call and kept for the process; its parent class is TInterfacedObject's.
  static TClass cls("TPlatformNative", TInterfacedObject::StaticClass(), nullptr);
  return &cls;
}

// Members start in declaration order, so the backend exists before the timer takes a reference to
// it.
TPlatformNative::TPlatformNative(Native::TBackendKind kind)
    : FBackend(Native::CreateBackend(kind)),
      FAnimationTimer(std::make_unique<TAnimationTimer>(*FBackend, TAnimationClock::Instance())),
      FApplication(std::make_unique<TApplication>()) {
  Application = FApplication.get();
  // Bitmaps decode ahead at the display's scale; the destructor sets this back to 0.
  TBitmapItem::DecodeAheadAtScale(FBackend->DisplayScale());
}

TPlatformNative::~TPlatformNative() {
  // The application's forms hold this object, so none is left by now; the application goes
  // before the backend whose windows it would otherwise outlive.
  FApplication.reset();
  Application = nullptr;
  TBitmapItem::DecodeAheadAtScale(0);
  FAnimationTimer.reset();
  FBackend.reset();
}

void TPlatformNative::RegisterServices() {
  TPlatformServices& services = TPlatformServices::Current();
  // Each entry holds a counted reference to this object. AddPlatformService throws for an
  // identifier already held, so a second RegisterServices fails at the first service.
  services.AddPlatformService(IFMXApplicationService::IID, TInterfacePtr<IFMXApplicationService>(this));
  services.AddPlatformService(IFMXWindowService::IID, TInterfacePtr<IFMXWindowService>(this));
  services.AddPlatformService(IDeviceBehaviorService::IID, TInterfacePtr<IDeviceBehaviorService>(this));
  services.AddPlatformService(IFMXScreenService::IID, TInterfacePtr<IFMXScreenService>(this));
}

bool TPlatformNative::QueryInterface(const TGUID& iid, void** obj) {
  // Each service interface is tried in turn, then the base class's interfaces.
  return GetInterface<IFMXWindowService>(this, iid, obj) || GetInterface<IFMXApplicationService>(this, iid, obj) ||
         GetInterface<IDeviceBehaviorService>(this, iid, obj) || GetInterface<IFMXScreenService>(this, iid, obj) ||
         TInterfacedObject::QueryInterface(iid, obj);
}

Native::TNativeWindow* TPlatformNative::WindowOf(TCommonCustomForm* form) {
  // Null for a null form and for a form with no handle yet.
  return form && form->Handle() ? form->Handle()->Wnd() : nullptr;
}

// --- IFMXWindowService ------------------------------------------------------------------------

TCommonCustomForm* TPlatformNative::FindForm(const TWindowHandle* handle) {
  return handle ? TWindowHandle::FindForm(handle->Wnd()) : nullptr;
}

Native::NSRect TPlatformNative::InitialFrame(TCommonCustomForm& form) {
  // Pop-up forms have no title bar, so only titled windows add TitleBarHeight to the frame height
  // over the client height.
  const bool titled = form.FormStyle() != TFormStyle::Popup;
  const float width = float(form.ClientWidth());
  const float height = float(form.ClientHeight()) + (titled ? Native::TNativeWindow::TitleBarHeight : 0);
  const Native::NSRect screen = FBackend->ScreenBounds();
  switch (form.Position()) {
  case TFormPosition::Designed:
  case TFormPosition::DefaultSizeOnly:
    return Native::MakeRect(float(form.Left()), float(form.Top()), width, height);
  case TFormPosition::ScreenCenter:
  case TFormPosition::DesktopCenter:
  case TFormPosition::MainFormCenter:
  case TFormPosition::OwnerFormCenter:
    // All four centre positions centre on the screen. With a 1920 x 1080 screen at (0, 0) and a
    // 400 x 330 frame: x = floor(760) = 760, y = floor(375) = 375.
    return Native::MakeRect(std::floor(screen.Origin.X + (screen.Size.Width - width) / 2),
                            std::floor(screen.Origin.Y + (screen.Size.Height - height) / 2), width, height);
  default: {
    // The platform's default place: down and to the right of the previous default window.
    const float step = 22.0f * float(FCascade++ % 10);
    return Native::MakeRect(screen.Origin.X + 40 + step, screen.Origin.Y + 40 + step, width, height);
  }
  }
}

std::unique_ptr<TWindowHandle> TPlatformNative::CreateWindow(TCommonCustomForm* form) {
  Native::TWindowParams params;
  params.Frame = InitialFrame(*form);
  params.Caption = form->Caption();
  params.Style = form->FormStyle() == TFormStyle::Popup ? Native::TWindowStyle::Popup : Native::TWindowStyle::Titled;
  Native::TNativeWindow* wnd = FBackend->CreateWindow(params);
  // Text is measured at the scale of the newest window.
  TTextLayout::MeasureAtScale(wnd->Scale());
  const TPointF minimum = form->MinimumClientSize();
  wnd->SetMinimumClientSize({minimum.X, minimum.Y});
  wnd->SetClientSize({float(form->ClientWidth()), float(form->ClientHeight())});
  // The handle owns a delegate bound to this form, so from here on native events reach the form.
  auto handle = std::make_unique<TWindowHandle>(wnd, form, std::make_unique<TFormWindowDelegate>(*form));
  // The window starts in the normal state; only another state is applied.
  if (form->WindowState() != TWindowState::wsNormal)
    wnd->SetState(static_cast<Native::TWindowState>(form->WindowState()));
  return handle;
}

void TPlatformNative::DestroyWindow(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return;
  // The handle lets go of the window before the backend destroys it, so it no longer refers to a
  // freed window.
  form->Handle()->ReleaseWnd();
  FBackend->DestroyWindow(wnd);
}

void TPlatformNative::ReleaseWindow(TCommonCustomForm* form) {
  // The window stays until DestroyWindow; releasing only takes it off the screen.
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->Hide();
}

void TPlatformNative::SetWindowState(TCommonCustomForm* form, TWindowState state) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->SetState(static_cast<Native::TWindowState>(state));
}

void TPlatformNative::ShowWindow(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return;
  wnd->Show();
  // Only titled windows are activated when shown; a pop-up appears without taking activation.
  if (wnd->Style() == Native::TWindowStyle::Titled) FBackend->Activate(wnd);
}

void TPlatformNative::HideWindow(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->Hide();
}

TModalResult TPlatformNative::ShowWindowModal(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // A form without a window runs no modal loop and answers mrCancel.
  return wnd ? FBackend->RunModal(*wnd) : mrCancel;
}

void TPlatformNative::InvalidateWindowRect(TCommonCustomForm* form, TRectF rect) {
  // Left/top/right/bottom become origin plus size: (10, 20, 110, 70) becomes origin (10, 20), size
  // 100 x 50.
  if (Native::TNativeWindow* wnd = WindowOf(form))
    wnd->InvalidateClientRect(Native::MakeRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

void TPlatformNative::InvalidateImmediately(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return;
  wnd->InvalidateAll();
  // Marks the whole window dirty and displays it at once instead of waiting for the next pass of
  // the loop.
  wnd->Display();
}

void TPlatformNative::SetWindowRect(TCommonCustomForm* form, TRectF rect) {
  if (Native::TNativeWindow* wnd = WindowOf(form))
    wnd->SetFrame(Native::MakeRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

TRectF TPlatformNative::GetWindowRect(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return {};
  const Native::NSRect& f = wnd->Frame();
  // The reverse of the conversion used by SetWindowRect: origin (10, 20) with size 100 x 50 gives
  // (10, 20, 110, 70).
  return TRectF(f.Origin.X, f.Origin.Y, f.Origin.X + f.Size.Width, f.Origin.Y + f.Size.Height);
}

TPointF TPlatformNative::GetClientSize(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return {};
  Native::NSSize s = wnd->ClientSize();
  return TPointF(s.Width, s.Height);
}

void TPlatformNative::SetClientSize(TCommonCustomForm* form, TPointF size) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->SetClientSize({size.X, size.Y});
}

void TPlatformNative::SetWindowCaption(TCommonCustomForm* form, const std::string& caption) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) wnd->SetCaption(caption);
}

void TPlatformNative::SetCapture(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->SetCapture(wnd);
}

void TPlatformNative::ReleaseCapture(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // Releases only when this window holds the capture, so another window's capture is left alone.
  if (wnd && FBackend->Capture() == wnd) FBackend->ReleaseCapture();
}

TPointF TPlatformNative::ClientToScreen(TCommonCustomForm* form, TPointF point) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // With no window the point comes back unchanged.
  if (!wnd) return point;
  Native::NSPoint p = wnd->ClientToScreen({point.X, point.Y});
  return TPointF(p.X, p.Y);
}

TPointF TPlatformNative::ScreenToClient(TCommonCustomForm* form, TPointF point) {
  Native::TNativeWindow* wnd = WindowOf(form);
  if (!wnd) return point;
  Native::NSPoint p = wnd->ScreenToClient({point.X, point.Y});
  return TPointF(p.X, p.Y);
}

void TPlatformNative::BringToFront(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->BringToFront(wnd);
}

void TPlatformNative::SendToBack(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->SendToBack(wnd);
}

void TPlatformNative::Activate(TCommonCustomForm* form) {
  if (Native::TNativeWindow* wnd = WindowOf(form)) FBackend->Activate(wnd);
}

float TPlatformNative::GetWindowScale(TCommonCustomForm* form) {
  Native::TNativeWindow* wnd = WindowOf(form);
  // A form without a window gets the display's scale.
  return wnd ? wnd->Scale() : FBackend->DisplayScale();
}

// --- IFMXApplicationService ---------------------------------------------------------------------

void TPlatformNative::Run() { FBackend->Run(); }

void TPlatformNative::Terminate() { FBackend->Terminate(); }

bool TPlatformNative::Terminating() { return FBackend->IsTerminated(); }

bool TPlatformNative::HandleMessage() { return FBackend->HandleMessages(false); }

void TPlatformNative::WaitMessage() { FBackend->HandleMessages(true); }

// --- Device and screen --------------------------------------------------------------------------

TOSPlatform TPlatformNative::GetOSPlatform() {
  struct TKnown {
    const char* Name;
    TOSPlatform Platform;
  };
  static constexpr TKnown known[] = {{"Windows", TOSPlatform::Windows}, {"macOS", TOSPlatform::OSX},
                                     {"iOS", TOSPlatform::iOS}, {"Android", TOSPlatform::Android}};
  // Matched without regard to case, so "MACOS" gives OSX; any other name, the empty one included,
  // throws EUnsupportedOSVersion.
  for (const TKnown& k : known)
    if (SameText(k.Name, FSystemName)) return k.Platform;
  throw EUnsupportedOSVersion(Format(Msg::UnsupportedOSVersion, {FSystemName}));
}

TPointF TPlatformNative::GetScreenSize() {
  // Only the size of the screen bounds is returned; their origin is dropped.
  Native::NSRect r = FBackend->ScreenBounds();
  return TPointF(r.Size.Width, r.Size.Height);
}

} // namespace Fmx
