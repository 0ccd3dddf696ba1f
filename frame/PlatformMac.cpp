/*
 * Implements the window-service decorator and its registration. RegisterServices creates the
 * decorator, puts it in the registry in place of the platform's service and keeps that service in
 * SavedWindowService. Every interface method then calls that service. UnregisterServices reverses
 * the swap. The constructor subscribes to style changes so that each change drops the cached
 * title, and the destructor ends the subscription before freeing the title.
 */
#include "frame/PlatformMac.h"

#include "platform/fmx/CommonCustomForm.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/StyleChangedMessage.h"
#include "styles/CustomStyleObject.h"

namespace Kivra::Mac {

using namespace Fmx;

TPlatformMac* PlatformMac = nullptr;
// Filled through the out parameter of SupportsPlatformService in RegisterServices.
TInterfacePtr<IFMXWindowService> SavedWindowService;

// The decorator is made by RegisterServices only, never by name: its class has no factory.
TClassRef TPlatformMac::StaticClass() {
  static TClass cls("TPlatformMac", TInterfacedObject::StaticClass(), nullptr);
  return &cls;
}

TPlatformMac::TPlatformMac() {
  // The lambda captures this, so the destructor must unsubscribe before the object goes. Otherwise
  // a later style change would call into a freed object.
  FStyleChangedId = TMessageManager::DefaultManager().SubscribeToMessage<TStyleChangedMessage>(
      [this](const TObject* sender, const TMessageBase& message) {
        StyleChangedHandler(sender, message);
      });
}

TPlatformMac::~TPlatformMac() {
  TMessageManager::DefaultManager().Unsubscribe<TStyleChangedMessage>(FStyleChangedId, false);
  FreeTitle();
}

bool TPlatformMac::QueryInterface(const TGUID& iid, void** obj) {
  // The window-service identifier is answered from this object; every other identifier, IInterface
  // included, falls to the base.
  return GetInterface<IFMXWindowService>(this, iid, obj) ||
         TInterfacedObject::QueryInterface(iid, obj);
}

void TPlatformMac::StyleChangedHandler(const TObject*, const TMessageBase&) {
  FreeTitle();
}

// --- IFMXWindowService ------------------------------------------------------------------------

TCommonCustomForm* TPlatformMac::FindForm(const TWindowHandle* handle) {
  // Like every forwarder below, this has no null check, so SavedWindowService must be set.
  return SavedWindowService->FindForm(handle);
}

std::unique_ptr<TWindowHandle> TPlatformMac::CreateWindow(TCommonCustomForm* form) {
  // The platform creates the window first because HookFrame needs the native handle. A null handle
  // only makes HookFrame return.
  std::unique_ptr<TWindowHandle> handle = SavedWindowService->CreateWindow(form);
  // Popup forms and a null form skip the hook. Example: the first non-popup TCustomForm hooks the
  // frame class, and each later form returns early in HookFrame because FrameClass is set.
  if (form && form->FormStyle() != TFormStyle::Popup) HookFrame(form, handle.get());
  return handle;
}

void TPlatformMac::DestroyWindow(TCommonCustomForm* form) {
  SavedWindowService->DestroyWindow(form);
}

void TPlatformMac::ReleaseWindow(TCommonCustomForm* form) {
  SavedWindowService->ReleaseWindow(form);
}

void TPlatformMac::SetWindowState(TCommonCustomForm* form, TWindowState state) {
  SavedWindowService->SetWindowState(form, state);
}

void TPlatformMac::ShowWindow(TCommonCustomForm* form) {
  SavedWindowService->ShowWindow(form);
}

void TPlatformMac::HideWindow(TCommonCustomForm* form) {
  SavedWindowService->HideWindow(form);
}

TModalResult TPlatformMac::ShowWindowModal(TCommonCustomForm* form) {
  return SavedWindowService->ShowWindowModal(form);
}

void TPlatformMac::InvalidateWindowRect(TCommonCustomForm* form, TRectF rect) {
  SavedWindowService->InvalidateWindowRect(form, rect);
}

void TPlatformMac::InvalidateImmediately(TCommonCustomForm* form) {
  SavedWindowService->InvalidateImmediately(form);
}

void TPlatformMac::SetWindowRect(TCommonCustomForm* form, TRectF rect) {
  SavedWindowService->SetWindowRect(form, rect);
}

TRectF TPlatformMac::GetWindowRect(TCommonCustomForm* form) {
  return SavedWindowService->GetWindowRect(form);
}

TPointF TPlatformMac::GetClientSize(TCommonCustomForm* form) {
  return SavedWindowService->GetClientSize(form);
}

void TPlatformMac::SetClientSize(TCommonCustomForm* form, TPointF size) {
  SavedWindowService->SetClientSize(form, size);
}

void TPlatformMac::SetWindowCaption(TCommonCustomForm* form, const std::string& caption) {
  SavedWindowService->SetWindowCaption(form, caption);
}

void TPlatformMac::SetCapture(TCommonCustomForm* form) {
  SavedWindowService->SetCapture(form);
}

void TPlatformMac::ReleaseCapture(TCommonCustomForm* form) {
  SavedWindowService->ReleaseCapture(form);
}

TPointF TPlatformMac::ClientToScreen(TCommonCustomForm* form, TPointF point) {
  return SavedWindowService->ClientToScreen(form, point);
}

TPointF TPlatformMac::ScreenToClient(TCommonCustomForm* form, TPointF point) {
  return SavedWindowService->ScreenToClient(form, point);
}

void TPlatformMac::BringToFront(TCommonCustomForm* form) {
  SavedWindowService->BringToFront(form);
}

void TPlatformMac::SendToBack(TCommonCustomForm* form) {
  SavedWindowService->SendToBack(form);
}

void TPlatformMac::Activate(TCommonCustomForm* form) {
  SavedWindowService->Activate(form);
}

float TPlatformMac::GetWindowScale(TCommonCustomForm*) {
  return 1.0f;
}

bool TPlatformMac::CanShowModal() {
  return SavedWindowService->CanShowModal();
}

// --- Registration -----------------------------------------------------------------------------

void RegisterServices() {
  // Created before the check, so PlatformMac is set even when no service is found;
  // UnregisterServices then frees it.
  PlatformMac = new TPlatformMac();
  TPlatformServices& services = TPlatformServices::Current();
  // When the registry holds a window service, SupportsPlatformService stores it in
  // SavedWindowService.
  if (services.SupportsPlatformService(SavedWindowService)) {
    // The registry refuses an identifier it holds: the platform's entry goes first.
    services.RemovePlatformService(IFMXWindowService::IID);
    // The registry's entry is the first counted reference, so the decorator lives as long as that
    // entry.
    services.AddPlatformService(IFMXWindowService::IID, TInterfacePtr<IInterface>(PlatformMac));
  }
}

void UnregisterServices() {
  TPlatformServices& services = TPlatformServices::Current();
  if (!SavedWindowService) {
    // RegisterServices found no window service (or this ran already): nothing was registered,
    // so nothing is restored. A decorator that nothing ever counted goes with this reference.
    TInterfacePtr<IInterface> unregistered(PlatformMac);
    PlatformMac = nullptr;
    return;
  }
  // The decorator's entry must go first because the registry refuses an identifier it holds.
  // Removing the entry may free the decorator if it held the last counted reference.
  services.RemovePlatformService(IFMXWindowService::IID);
  services.AddPlatformService(IFMXWindowService::IID, SavedWindowService);
  // Released only after AddPlatformService, when the registry holds its own reference to the
  // platform's service.
  SavedWindowService.Reset();
  // The decorator may already be freed, so the pointer is emptied; the painter checks PlatformMac
  // for null before using it.
  PlatformMac = nullptr;
}

} // namespace Kivra::Mac
