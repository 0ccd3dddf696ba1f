#pragma once
// TWindowHandle: a form's hold on its native window. It leads to the native window (Wnd) and
// back to the form, and keeps the delegate through which the window talks to the form. The
// platform's window service makes it; the form holds it.

#include "platform/native/NativeWindow.h"

#include <memory>

namespace Fmx {

class TCommonCustomForm;

class TWindowHandle {
public:
  // Wnd: the native window (the backend owns it), or null; Form: the form it belongs to (not
  // owned), or null for a window of no form. Delegate, when given, is set on the window and
  // kept for the handle's lifetime.
  TWindowHandle(Native::TNativeWindow* wnd, TCommonCustomForm* form,
                std::unique_ptr<Native::TWindowDelegate> delegate = nullptr);
  ~TWindowHandle();
  TWindowHandle(const TWindowHandle&) = delete;
  TWindowHandle& operator=(const TWindowHandle&) = delete;

  // The native window; null once it has been destroyed.
  Native::TNativeWindow* Wnd() const { return FWnd; }
  TCommonCustomForm* Form() const { return FForm; }
  // Device pixels per point of the window (1 without one).
  float Scale() const { return FWnd ? FWnd->Scale() : 1.0f; }
  // Whether the window's next drawing repaints its whole client area anyway.
  bool ClientWhollyDamaged() const { return FWnd && FWnd->ClientWhollyDamaged(); }
  // The window is gone: the handle stops leading to it and the window to the form.
  void ReleaseWnd();

  // The form whose window Wnd is; null for a window that no form holds.
  static TCommonCustomForm* FindForm(const Native::TNativeWindow* wnd);

private:
  Native::TNativeWindow* FWnd;  // not owned: the backend's
  TCommonCustomForm* FForm;     // not owned: the form holds this handle
  std::unique_ptr<Native::TWindowDelegate> FDelegate;
};

// The platform's view of a handle (here the handle itself), for code that reads Wnd.
inline TWindowHandle* WindowHandleToPlatform(TWindowHandle* handle) { return handle; }

} // namespace Fmx
