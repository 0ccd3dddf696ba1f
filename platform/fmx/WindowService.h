#pragma once
// IFMXWindowService: everything the framework does to native windows goes through this one
// platform service, fetched by identifier from TPlatformServices. Its 24 operations follow the
// three of IInterface in this slot order; a replacement service (a decorator) implements the
// same list and may forward each operation to the service it replaced.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/Interfaces.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Fmx {

class TCommonCustomForm;
class TWindowHandle;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
FMX_ENUM_TYPE(TWindowState, "wsNormal", "wsMinimized", "wsMaximized")

using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

class IFMXWindowService : public virtual IInterface {
  FMX_INTERFACE_ID("{26C42398-9AFC-4D09-9541-9C71E769FC35}")
  // 1. The form whose window Handle is; null for a handle of no form.
  virtual TCommonCustomForm* FindForm(const TWindowHandle* handle) = 0;
  // 2. A new native window for Form, built from its current properties, hidden. The form holds
  // the handle; DestroyWindow ends the native window it leads to.
  virtual std::unique_ptr<TWindowHandle> CreateWindow(TCommonCustomForm* form) = 0;
  virtual void DestroyWindow(TCommonCustomForm* form) = 0;                         // 3
  virtual void ReleaseWindow(TCommonCustomForm* form) = 0;                         // 4
  virtual void SetWindowState(TCommonCustomForm* form, TWindowState state) = 0;    // 5
  virtual void ShowWindow(TCommonCustomForm* form) = 0;                            // 6
  virtual void HideWindow(TCommonCustomForm* form) = 0;                            // 7
  virtual TModalResult ShowWindowModal(TCommonCustomForm* form) = 0;               // 8
  // 9. Marks a rectangle of the client area (client coordinates) for repainting.
  virtual void InvalidateWindowRect(TCommonCustomForm* form, TRectF rect) = 0;
  // 10. Repaints the whole window now.
  virtual void InvalidateImmediately(TCommonCustomForm* form) = 0;
  // 11, 12. The window's frame in screen coordinates, title bar included.
  virtual void SetWindowRect(TCommonCustomForm* form, TRectF rect) = 0;
  virtual TRectF GetWindowRect(TCommonCustomForm* form) = 0;
  // 13, 14. The client area's size, as a point (X the width, Y the height).
  virtual TPointF GetClientSize(TCommonCustomForm* form) = 0;
  virtual void SetClientSize(TCommonCustomForm* form, TPointF size) = 0;
  virtual void SetWindowCaption(TCommonCustomForm* form, const std::string& caption) = 0; // 15
  virtual void SetCapture(TCommonCustomForm* form) = 0;                                   // 16
  virtual void ReleaseCapture(TCommonCustomForm* form) = 0;                               // 17
  virtual TPointF ClientToScreen(TCommonCustomForm* form, TPointF point) = 0;             // 18
  virtual TPointF ScreenToClient(TCommonCustomForm* form, TPointF point) = 0;             // 19
  virtual void BringToFront(TCommonCustomForm* form) = 0;                                 // 20
  virtual void SendToBack(TCommonCustomForm* form) = 0;                                   // 21
  virtual void Activate(TCommonCustomForm* form) = 0;                                     // 22
  // 23. Device pixels per logical unit of the form's window.
  virtual float GetWindowScale(TCommonCustomForm* form) = 0;
  virtual bool CanShowModal() = 0;                                                        // 24

protected:
  ~IFMXWindowService() = default;
};

} // namespace Fmx
