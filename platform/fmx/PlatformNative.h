#pragma once
// TPlatformNative: the platform layer on the native windows. One object, created by the
// platform unit at start-up, owns the native backend and the application object, and serves as
// every core platform service: the window service, the run loop, the device and the screen.
// It is counted: the registry holds it, and so does every form that fetched the window service.
//
// The platform plays macOS: its device service answers TOSPlatform::OSX.

#include "platform/fmx/ApplicationService.h"
#include "platform/fmx/DeviceService.h"
#include "platform/fmx/ScreenService.h"
#include "platform/fmx/WindowService.h"
#include "platform/native/Backend.h"

#include <memory>
#include <string>

namespace Fmx {

class TAnimationTimer;
class TApplication;

class TPlatformNative : public TInterfacedObject,
                        public IFMXWindowService,
                        public IFMXApplicationService,
                        public IDeviceBehaviorService,
                        public IFMXScreenService {
  FMX_CLASS(TPlatformNative, TInterfacedObject)
public:
  // Creates the backend of Kind and the application object (Application).
  explicit TPlatformNative(Native::TBackendKind kind);
  ~TPlatformNative() override;

  // Registers this object under every service it implements.
  void RegisterServices();

  Native::TBackend& Backend() const { return *FBackend; }
  const TAnimationTimer& AnimationTimer() const { return *FAnimationTimer; }
  // The name of the running system, as the device service reports it ("macOS" here).
  const std::string& SystemName() const { return FSystemName; }
  void SetSystemName(const std::string& v) { FSystemName = v; }

  bool QueryInterface(const TGUID& iid, void** obj) override;

  // IFMXWindowService
  TCommonCustomForm* FindForm(const TWindowHandle* handle) override;
  std::unique_ptr<TWindowHandle> CreateWindow(TCommonCustomForm* form) override;
  void DestroyWindow(TCommonCustomForm* form) override;
  void ReleaseWindow(TCommonCustomForm* form) override;
  void SetWindowState(TCommonCustomForm* form, TWindowState state) override;
  void ShowWindow(TCommonCustomForm* form) override;
  void HideWindow(TCommonCustomForm* form) override;
  TModalResult ShowWindowModal(TCommonCustomForm* form) override;
  void InvalidateWindowRect(TCommonCustomForm* form, TRectF rect) override;
  void InvalidateImmediately(TCommonCustomForm* form) override;
  void SetWindowRect(TCommonCustomForm* form, TRectF rect) override;
  TRectF GetWindowRect(TCommonCustomForm* form) override;
  TPointF GetClientSize(TCommonCustomForm* form) override;
  void SetClientSize(TCommonCustomForm* form, TPointF size) override;
  void SetWindowCaption(TCommonCustomForm* form, const std::string& caption) override;
  void SetCapture(TCommonCustomForm* form) override;
  void ReleaseCapture(TCommonCustomForm* form) override;
  TPointF ClientToScreen(TCommonCustomForm* form, TPointF point) override;
  TPointF ScreenToClient(TCommonCustomForm* form, TPointF point) override;
  void BringToFront(TCommonCustomForm* form) override;
  void SendToBack(TCommonCustomForm* form) override;
  void Activate(TCommonCustomForm* form) override;
  float GetWindowScale(TCommonCustomForm* form) override;
  bool CanShowModal() override { return true; }

  // IFMXApplicationService
  void Run() override;
  void Terminate() override;
  bool Terminating() override;
  bool HandleMessage() override;
  void WaitMessage() override;

  // IDeviceBehaviorService: the platform named by SystemName, or "Unsupported OS version: %s".
  TDeviceClass GetDeviceClass() override { return TDeviceClass::Desktop; }
  TOSPlatform GetOSPlatform() override;

  // IFMXScreenService
  TPointF GetScreenSize() override;
  float GetScreenScale() override { return FBackend->DisplayScale(); }

private:
  // The native window of Form, or null when it has none.
  static Native::TNativeWindow* WindowOf(TCommonCustomForm* form);
  Native::NSRect InitialFrame(TCommonCustomForm& form);

  std::unique_ptr<Native::TBackend> FBackend;
  // Drives the animation clock from the backend's timers; goes before the backend.
  std::unique_ptr<TAnimationTimer> FAnimationTimer;
  std::unique_ptr<TApplication> FApplication;
  std::string FSystemName = "macOS";
  int FCascade = 0; // windows placed at the default position so far
};

} // namespace Fmx
