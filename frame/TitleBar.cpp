#include "frame/TitleBar.h"

#include "platform/fmx/CanvasManager.h"
#include "platform/fmx/CustomForm.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyledControl.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/fmx/controls/ToolBar.h"
#include "platform/native/BezierPath.h"
#include "platform/native/GraphicsContext.h"
#include "platform/native/NativeWindow.h"
#include "platform/native/Runtime.h"
#include "platform/rtl/SysUtils.h"
#include "styles/ActiveStyleTextObject.h"
#include "styles/CustomStyleObject.h"
#include "styles/Image.h"

#include <cairo.h>

#include <exception>

namespace Kivra::Mac {

using namespace Fmx;
using Native::NSRect;
using Native::TId;
using Native::TSel;

namespace {

// Whether Sheet holds, among its top-level objects, the image a bitmap element names.
bool HoldsImage(const TFmxObject* sheet, const std::string& name) {
  if (!sheet || name.empty()) return false;
  for (int i = 0; i < sheet->ChildrenCount(); ++i) {
    const TFmxObject* child = sheet->Children(i);
    if (child->Is<TImage>() && SameText(child->StyleName(), name)) return true;
  }
  return false;
}

// The sheet the cached element takes its image from when it is painted for Form: the form's
// style book if that holds the image, else the style active for the form; the same order in
// which the element was looked up. The clone belongs to no scene, so it cannot find the sheet
// itself; and it keeps no sheet of its own, because a style book may go with its form.
const TFmxObject* ImageSheetFor(const TCustomStyleObject& element, TCustomForm& form) {
  const TStyleBook* book = form.StyleBook();
  const TFmxObject* bookStyle = book ? book->GetStyle() : nullptr;
  if (HoldsImage(bookStyle, element.SourceLookup())) return bookStyle;
  try {
    return TStyleManager::ActiveStyleForScene(&form);
  } catch (const std::exception&) {
    return nullptr; // no style to take it from: the element draws no picture
  }
}

// Gives the element its image sheet for one paint and takes it back after, also on a failure, so
// that the shared element never keeps a pointer to a sheet that may go.
class TStyleSourceScope {
public:
  TStyleSourceScope(TCustomStyleObject& element, const TFmxObject* sheet) : FElement(element) {
    FElement.SetStyleSource(sheet);
  }
  ~TStyleSourceScope() { FElement.SetStyleSource(nullptr); }
  TStyleSourceScope(const TStyleSourceScope&) = delete;
  TStyleSourceScope& operator=(const TStyleSourceScope&) = delete;

private:
  TCustomStyleObject& FElement;
};

// Ends the scene on every way out of the drawing, a failure included.
class TSceneScope {
public:
  explicit TSceneScope(TWindowCanvas& canvas) : FCanvas(canvas) {}
  ~TSceneScope() { FCanvas.EndScene(); }
  TSceneScope(const TSceneScope&) = delete;
  TSceneScope& operator=(const TSceneScope&) = delete;

private:
  TWindowCanvas& FCanvas;
};

} // namespace

// --- HookFrame --------------------------------------------------------------------------------

void TPlatformMac::HookFrame(TCommonCustomForm* AForm, TWindowHandle* AHandle) {
  if (!ObjectAs<TCustomForm>(AForm) || FFrameClass) return;
  Native::TNativeWindow* window = AHandle ? WindowHandleToPlatform(AHandle)->Wnd() : nullptr;
  if (!window) return; // a later window tries again
  if (!FTitle) FTitle = FindTitle(AForm);

  Native::TNativeView* frameView = window->ContentView()->Superview();
  FFrameClass = Native::object_getClass(frameView);
  // From here on no later window repeats the hook, whether or not the method is added.
  const TSel saved = Native::sel_getUid(SavedDrawRectName);
  if (Native::class_addMethod(FFrameClass, saved, &frameDrawRect, DrawRectEncoding)) {
    Native::method_exchangeImplementations(
        Native::class_getInstanceMethod(FFrameClass, Native::sel_getUid("drawRect:")),
        Native::class_getInstanceMethod(FFrameClass, saved));
  }
}

// --- FindTitle --------------------------------------------------------------------------------

TTitle FindTitle(TCommonCustomForm* AForm) {
  auto* form = ObjectAs<TCustomForm>(AForm);
  if (!form) return {};
  TFmxObject* style = form->StyleBook() ? form->StyleBook()->GetStyle() : nullptr;

  std::unique_ptr<TFmxObject> clone;
  if (style && TStyleManager::FindStyleDescriptor(style)) {
    // A style book with a description of its own: its title or none; the look-up below is not
    // tried.
    if (TFmxObject* found = style->FindStyleResource(TitleStyleName))
      clone = TStyleCopyCache::Instance().Take(*found);
  } else {
    TStyleLookupResult found = TStyledControl::LookupStyleObject(
        form, form, form, TitleStyleName, {}, {}, TStyleClone::Clone, TStylePool::Skip);
    clone = std::move(found.Copy);
  }
  if (!clone) return {};

  TFmxObject* title = clone->ChildrenCount() > 0 ? clone->Children(0) : clone.get();
  auto* element = ObjectAs<TCustomStyleObject>(title);
  if (!element) return {}; // the clone goes here
  return TTitle{element, std::move(clone)};
}

// --- HasToolbar -------------------------------------------------------------------------------

bool HasToolbar(TCommonCustomForm* AForm) {
  auto* form = ObjectAs<TCustomForm>(AForm);
  if (!form) return false;
  for (int i = 0; i < form->ChildrenCount(); ++i) {
    auto* toolbar = ObjectAs<TToolBar>(form->Children(i));
    if (!toolbar) continue;
    const TRectF r = toolbar->GetAbsoluteRect();
    if (r.Left == 0.0f && r.Top == 0.0f) return true; // -0.0 compares equal to 0.0
  }
  return false;
}

// --- frameDrawRect ----------------------------------------------------------------------------

namespace {

// The custom part of a frame paint: the title strip of the form that owns the view's window,
// when it has a toolbar at its top-left corner and the style a title element. Answers whether
// the paint still goes to the old implementation. Throws whatever the drawing throws.
bool PaintCustomTitle(TId self) {
  auto* view = dynamic_cast<Native::TNativeView*>(self);
  Native::TNativeWindow* window = view ? view->Window() : nullptr;
  TCommonCustomForm* form = window ? TWindowHandle::FindForm(window) : nullptr;
  if (!form || !PlatformMac || !HasToolbar(form)) return true;
  if (!PlatformMac->Title()) PlatformMac->SetTitle(FindTitle(form));
  TCustomStyleObject* title = PlatformMac->Title();
  if (!title) return true;

  const float frameWidth = window->Frame().Size.Width;
  const float frameHeight = window->Frame().Size.Height;
  const NSRect frame = Native::MakeRect(0, 0, frameWidth, frameHeight);
  Native::TGraphicsContext* context = Native::TGraphicsContext::CurrentContext();
  cairo_t* port = context ? context->GraphicsPort() : nullptr;
  Native::CGContextTranslateCTM(port, 0.0, frameHeight);
  std::unique_ptr<TWindowCanvas> canvas = TCanvasManager::CreateFromWindow(
      form->Handle(), static_cast<int>(frameWidth), static_cast<int>(frameHeight),
      TCanvasQuality::SystemDefault);
  if (!canvas->BeginScene(nullptr, port)) return true;

  TSceneScope scene(*canvas);
  canvas->Clear(0);
  Native::TBezierPath::BezierPathWithRoundedRect(frame, ClipCornerRadius, ClipCornerRadius)->AddClip();
  // From here on the paint is the painter's, whatever the drawing below achieves.

  // HasToolbar answered true: the form is a TCustomForm.
  TStyleSourceScope source(*title, ImageSheetFor(*title, *static_cast<TCustomForm*>(form)));
  const TRectF strip(0, 0, canvas->Width(), TitleStripHeight);
  title->DrawToCanvas(*canvas->Canvas(), strip, title->TintColor(), 1.0f);
  if (title->ChildrenCount() > 0)
    if (auto* caption = ObjectAs<TActiveStyleTextObject>(title->Children(0))) {
      caption->SetActive(form->Active());
      caption->SetText(form->Caption());
      caption->DrawToCanvas(*canvas->Canvas(), strip, 1.0f);
    }
  return false;
}

} // namespace

void frameDrawRect(TId self, TSel cmd, NSRect rect) {
  (void)cmd;
  // A drawing callback of the system reports nothing. When the custom drawing fails anywhere,
  // the old implementation draws the frame instead, from the graphics state the paint began
  // with (no translation, no rounded clip); nothing of the failure is kept, so the next paint
  // tries again.
  Native::TGraphicsContext* context = Native::TGraphicsContext::CurrentContext();
  cairo_t* port = context ? context->GraphicsPort() : nullptr;
  if (port) cairo_save(port);
  bool forward = true; // stays true when the custom drawing fails
  bool failed = false;
  try {
    forward = PaintCustomTitle(self);
  } catch (...) {
    failed = true;
  }
  if (port) {
    cairo_matrix_t painted;
    cairo_get_matrix(port, &painted);
    cairo_restore(port);
    // Without a failure the old implementation gets the port as the painter left it: after a
    // refused BeginScene, with the translation already applied.
    if (!failed) cairo_set_matrix(port, &painted);
  }

  if (forward)
    Native::objc_msgSend<void, NSRect>(self, Native::sel_getUid(SavedDrawRectName), rect);
}

} // namespace Kivra::Mac
