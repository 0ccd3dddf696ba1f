#pragma once
// Unit Kivra.Mac, the window-service decorator.
//
// TPlatformMac stands in for the platform's window service IFMXWindowService for the whole run:
// RegisterServices takes the platform's service out of the registry, keeps it in
// SavedWindowService and registers the decorator in its place; UnregisterServices puts the
// platform's service back. The decorator hands every operation on to SavedWindowService
// unchanged, except that CreateWindow then hooks the title bar of the window's frame
// (HookFrame, in TitleBar.cpp) and GetWindowScale answers 1.0 itself.
//
// It also keeps the painter's shared state: the hooked frame class and the cached title element,
// which every TStyleChangedMessage frees.
//
// Everything runs on the main thread.

#include "platform/fmx/WindowService.h"
#include "platform/native/Class.h"
#include "platform/rtl/Messaging.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Fmx {
class TCustomStyleObject;
class TFmxObject;
} // namespace Fmx

namespace Kivra::Mac {

// The title element of a style and the private clone of "titlestyle" it belongs to (the clone's
// first child, or the clone itself). Owning the clone owns the element.
struct TTitle {
  Fmx::TCustomStyleObject* Element = nullptr; // inside Clone
  std::unique_ptr<Fmx::TFmxObject> Clone;
  explicit operator bool() const { return Element != nullptr; }
};

class TPlatformMac : public Fmx::TInterfacedObject, public Fmx::IFMXWindowService {
  FMX_CLASS(TPlatformMac, Fmx::TInterfacedObject)
public:
  // Subscribes to TStyleChangedMessage on the default message manager. The count starts at 0:
  // hand the object to a counted reference at once.
  TPlatformMac();
  // Ends the subscription and frees the cached title element with its clone.
  ~TPlatformMac() override;

  bool QueryInterface(const Fmx::TGUID& iid, void** obj) override;

  // Installs the title-bar hook on the class of the frame view of AHandle's window, once per
  // decorator: nothing for a form that is not a TCustomForm, nothing once FrameClass is set.
  // The title-bar hook; defined in TitleBar.cpp.
  void HookFrame(Fmx::TCommonCustomForm* AForm, Fmx::TWindowHandle* AHandle);

  // The class whose drawRect: was hooked (or whose hook was attempted); null until the first
  // window of a non-popup TCustomForm with a native window. Never changes once set.
  Native::TClass* FrameClass() const { return FFrameClass; }
  // The cached title element; null until looked up and after every style change.
  Fmx::TCustomStyleObject* Title() const { return FTitle.Element; }
  // Takes Title as the cached element (the painter's lookup), freeing any cached before.
  void SetTitle(TTitle title) { FTitle = std::move(title); }
  // Frees the cached element with its clone.
  void FreeTitle() { FTitle = TTitle(); }

  // IFMXWindowService, slots 1 to 24: each forwards to SavedWindowService, except as noted.
  Fmx::TCommonCustomForm* FindForm(const Fmx::TWindowHandle* handle) override;
  // Forwards, then hooks the frame unless the form's FormStyle is Popup; returns the handle.
  std::unique_ptr<Fmx::TWindowHandle> CreateWindow(Fmx::TCommonCustomForm* form) override;
  void DestroyWindow(Fmx::TCommonCustomForm* form) override;
  void ReleaseWindow(Fmx::TCommonCustomForm* form) override;
  void SetWindowState(Fmx::TCommonCustomForm* form, Fmx::TWindowState state) override;
  void ShowWindow(Fmx::TCommonCustomForm* form) override;
  void HideWindow(Fmx::TCommonCustomForm* form) override;
  Fmx::TModalResult ShowWindowModal(Fmx::TCommonCustomForm* form) override;
  void InvalidateWindowRect(Fmx::TCommonCustomForm* form, Fmx::TRectF rect) override;
  void InvalidateImmediately(Fmx::TCommonCustomForm* form) override;
  void SetWindowRect(Fmx::TCommonCustomForm* form, Fmx::TRectF rect) override;
  Fmx::TRectF GetWindowRect(Fmx::TCommonCustomForm* form) override;
  Fmx::TPointF GetClientSize(Fmx::TCommonCustomForm* form) override;
  void SetClientSize(Fmx::TCommonCustomForm* form, Fmx::TPointF size) override;
  void SetWindowCaption(Fmx::TCommonCustomForm* form, const std::string& caption) override;
  void SetCapture(Fmx::TCommonCustomForm* form) override;
  void ReleaseCapture(Fmx::TCommonCustomForm* form) override;
  Fmx::TPointF ClientToScreen(Fmx::TCommonCustomForm* form, Fmx::TPointF point) override;
  Fmx::TPointF ScreenToClient(Fmx::TCommonCustomForm* form, Fmx::TPointF point) override;
  void BringToFront(Fmx::TCommonCustomForm* form) override;
  void SendToBack(Fmx::TCommonCustomForm* form) override;
  void Activate(Fmx::TCommonCustomForm* form) override;
  // Answers 1.0 for every form; the saved service is not asked.
  float GetWindowScale(Fmx::TCommonCustomForm* form) override;
  bool CanShowModal() override;

private:
  // Every TStyleChangedMessage, whatever its sender or content: frees the cached title element.
  void StyleChangedHandler(const Fmx::TObject* sender, const Fmx::TMessageBase& message);

  Fmx::TMessageManager::TSubscriptionId FStyleChangedId = 0;
  Native::TClass* FFrameClass = nullptr; // not owned: classes live for the process
  TTitle FTitle;                         // owned, with its clone
};

// The one decorator, set by RegisterServices and emptied by UnregisterServices. Not counted:
// it does not keep the object alive. The painter reaches the decorator through it.
extern TPlatformMac* PlatformMac;
// The platform's own window service, taken by RegisterServices and given back by
// UnregisterServices; every forwarded operation calls it.
extern Fmx::TInterfacePtr<Fmx::IFMXWindowService> SavedWindowService;

// Creates the decorator (PlatformMac) and, when the registry holds a window service, keeps that
// service in SavedWindowService and registers the decorator in its place. Without one, nothing
// is registered and nothing is reported.
void RegisterServices();
// Removes the decorator's entry, registers SavedWindowService again, releases it and empties
// PlatformMac; the decorator goes when its last counted reference does. After a RegisterServices
// that found no window service there is nothing to restore: no entry is touched, no empty service
// is registered, and the decorator, which nothing ever counted, is freed here.
void UnregisterServices();

} // namespace Kivra::Mac
