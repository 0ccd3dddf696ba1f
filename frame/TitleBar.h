#pragma once
// Unit Kivra.Mac, the title-bar painter.
//
// TPlatformMac::HookFrame replaces, once per process, drawRect: of the class of a window's frame
// view with frameDrawRect and keeps the old implementation under "drawRectOriginalKivra:". From
// then on every frame view of that class is drawn by frameDrawRect: a window whose form has a
// toolbar at its top-left corner gets its title strip painted from the style's "titlestyle"
// with the form's caption, in the active or inactive colour; every other paint goes to the old
// implementation. Nothing is ever reported: whatever cannot be drawn falls back to the old
// implementation.

#include "frame/PlatformMac.h"
#include "platform/native/Geometry.h"
#include "platform/native/NativeObject.h"

namespace Fmx {
class TCommonCustomForm;
}

namespace Kivra::Mac {

// The constants of the painter.
inline constexpr float TitleStripHeight = 23.0f; // bottom of the title strip, canvas units
inline constexpr float ClipCornerRadius = 4.5f;  // x and y radius of the rounded clip
inline constexpr const char* TitleStyleName = "titlestyle";
inline constexpr const char* SavedDrawRectName = "drawRectOriginalKivra:";
// The type encoding of the added method: no result, receiver, selector, one NSRect.
inline constexpr const char* DrawRectEncoding = "v@:{NSRect={NSPoint=ff}{NSSize=ff}}";

// The title element of AForm's style: a clone of "titlestyle" from the form's style book when
// the book's style has a style description (and then from there only), otherwise from the
// style book and then the active style through the style look-up. The element is the clone's
// first child, or the clone itself without children; empty when nothing is found, when AForm is
// not a TCustomForm, or when that element is not a style element (TCustomStyleObject). The caller
// owns the result.
TTitle FindTitle(Fmx::TCommonCustomForm* AForm);

// Whether a direct child of AForm (a TCustomForm) is a TToolBar whose absolute rectangle starts
// exactly at (0, 0). Nested toolbars are not visited.
bool HasToolbar(Fmx::TCommonCustomForm* AForm);

// The replacement of drawRect: for the hooked frame class: self the frame view, cmd the selector
// it was sent by, rect the area to redraw (which only the old implementation uses).
void frameDrawRect(Native::TId self, Native::TSel cmd, Native::NSRect rect);

} // namespace Kivra::Mac
