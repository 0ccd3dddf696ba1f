#pragma once
// TFormWindowDelegate: what a form's native window tells the form. The platform's window
// service makes one per window and hands it to the form's handle; each call turns the native
// event into the form's entry point, in the form's client coordinates.

#include "platform/native/WindowDelegate.h"

namespace Fmx {

class TCommonCustomForm;

class TFormWindowDelegate : public Native::TWindowDelegate {
public:
  // Form: not owned; the form holds the handle that holds this delegate.
  explicit TFormWindowDelegate(TCommonCustomForm& form) : FForm(form) {}

  void PaintContent(cairo_t* cr, const Native::NSRect& dirty) override;
  void WillDisplay() override;
  void MouseLeave() override;
  void MouseMove(const Native::TMouseEventArgs& args) override;
  void MouseDown(const Native::TMouseEventArgs& args) override;
  void MouseUp(const Native::TMouseEventArgs& args) override;
  void MouseWheel(const Native::TWheelEventArgs& args) override;
  void KeyDown(const Native::TKeyEventArgs& args) override;
  void KeyUp(const Native::TKeyEventArgs& args) override;
  void TextInput(const std::string& text) override;
  void Activated() override;
  void Deactivated() override;
  bool CloseQuery() override;
  void Closed() override;
  void Resized(const Native::NSSize& clientSize) override;

private:
  TCommonCustomForm& FForm;
};

} // namespace Fmx
