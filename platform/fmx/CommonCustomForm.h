#pragma once
// TCommonCustomForm: a top-level window of the application and the root and scene of the
// controls inside it.
//
// A form fetches the window service when it is constructed and keeps that reference until it is
// destroyed; without a registered service it refuses to be constructed. Its native window comes
// from the service's CreateWindow once the form is filled from its stored definition; every
// later window operation (caption, size, showing, capture, invalidation) goes through the same
// service.
//
// Input arrives at the public entry points below, which do the window-level part (pointer
// capture through the service, activation state) and then call a protected Do* hook; painting
// arrives at PaintTo, which makes the window canvas and calls DoPaint; a resize calls
// RealignChildren. The hooks hand the control work (layout, hit testing, focus, Tab, the paint
// pass) to the form's TRootHost.

#include "platform/fmx/CanvasManager.h"
#include "platform/fmx/FmxObject.h"
#include "platform/fmx/FormFactor.h"
#include "platform/fmx/RootHost.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/WindowHandle.h"
#include "platform/fmx/WindowService.h"
#include "platform/graphics/Brush.h"
#include "platform/native/Events.h"

#include <memory>
#include <string>

namespace Fmx {

enum class TFormStyle { Normal, Popup, StayOnTop };
FMX_ENUM_TYPE(TFormStyle, "Normal", "Popup", "StayOnTop")

enum class TFormPosition {
  Designed, Default, DefaultPosOnly, DefaultSizeOnly, ScreenCenter, DesktopCenter, MainFormCenter,
  OwnerFormCenter
};
FMX_ENUM_TYPE(TFormPosition, "Designed", "Default", "DefaultPosOnly", "DefaultSizeOnly", "ScreenCenter",
              "DesktopCenter", "MainFormCenter", "OwnerFormCenter")

enum class TFmxFormBorderStyle { None, Single, Sizeable, ToolWindow, SizeToolWin };
FMX_ENUM_TYPE(TFmxFormBorderStyle, "None", "Single", "Sizeable", "ToolWindow", "SizeToolWin")

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
FMX_ENUM_TYPE(TBorderIcon, "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
using TBorderIcons = TSet<TBorderIcon>;

// Whether construction reads the stored definition named after the form's class.
enum class TFormInit { ReadDefinition, NoDefinition };

class TStyleBook;

class TCommonCustomForm : public TFmxObject, public IRoot, public IScene {
  FMX_CLASS(TCommonCustomForm, TFmxObject)
public:
  // Fetches the window service; fails with "Unsupported platform service: IFMXWindowService"
  // when none is registered. The form is not usable before AfterConstruction.
  explicit TCommonCustomForm(TComponent* owner);
  ~TCommonCustomForm() override;

  // A form of class T, held by the caller: constructed, filled from the resource named after
  // its class in strict mode ("Resource %s not found" without one), its window created.
  template <class T> static std::unique_ptr<T> Create(TComponent* owner) {
    auto form = std::make_unique<T>(owner);
    form->AfterConstruction(TFormInit::ReadDefinition);
    return form;
  }
  // As Create, without a stored definition.
  template <class T> static std::unique_ptr<T> CreateNew(TComponent* owner) {
    auto form = std::make_unique<T>(owner);
    form->AfterConstruction(TFormInit::NoDefinition);
    return form;
  }
  // As Create, for a form class known at run time (the virtual constructor).
  static std::unique_ptr<TCommonCustomForm> CreateOfClass(TClassRef cls, TComponent* owner);
  // The second half of construction: reads the definition if asked, creates the window, and
  // shows the form if the definition made it visible.
  virtual void AfterConstruction(TFormInit init);

  // --- Window -------------------------------------------------------------------------------
  TWindowHandle* Handle() const { return FHandle.get(); }
  // The window service fetched at construction (a counted reference held until destruction).
  IFMXWindowService* WindowService() const { return FWinService.Get(); }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t v);
  int32_t Top() const { return FTop; }
  void SetTop(int32_t v);
  int32_t ClientWidth() const { return FClientWidth; }
  void SetClientWidth(int32_t v);
  int32_t ClientHeight() const { return FClientHeight; }
  void SetClientHeight(int32_t v);
  // The smallest client area in which the docked controls do not overlap (a toolbar's left
  // and right buttons, say); the window is not let smaller.
  TPointF MinimumClientSize() const;
  // The window's outer size, title bar included (the client size before there is a window).
  float Width() const;
  float Height() const;
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle v) { FFormStyle = v; }
  TFormPosition Position() const { return FPosition; }
  void SetPosition(TFormPosition v) { FPosition = v; }
  TFmxFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFmxFormBorderStyle v) { FBorderStyle = v; }
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons v) { FBorderIcons = v; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState v);
  TFormFactor* FormFactor() const { return FFormFactor.get(); }
  TBrush* Fill() const { return FFill.get(); }
  // Not owned: the book is normally a component of this form.
  TStyleBook* StyleBook() const { return FStyleBook; }
  void SetStyleBook(TStyleBook* book);

  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  void Show();
  void Hide();
  // Asks CloseQuery; when it agrees, hides the form, and ends the application if this is its
  // main form.
  void Close();
  virtual bool CloseQuery() { return true; }
  TModalResult ShowModal();
  // Whether the window is the active one; setting it true activates the window.
  bool Active() const { return FActive; }
  void SetActive(bool v);
  void Invalidate();

  // --- Entry points from the window (client coordinates, logical units) -------------------
  // Before the window takes its damage for a paint: the form and its controls take their styles
  // and are laid out, so that what that changes is drawn in the same paint.
  void PrepareToPaint();
  // Paints the dirty part of the client area into Context through a window canvas.
  void PaintTo(cairo_t* context, const TRectF& dirty);
  void MouseMove(Native::TShiftState shift, TPointF p);
  // Captures the pointer for the form while a button is held.
  void MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF p);
  void MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF p);
  // WheelDelta: 120 per notch, positive away from the user.
  void MouseWheel(Native::TShiftState shift, int wheelDelta);
  void MouseLeave();
  // Ctrl+W (or Command+W) closes the form as its close button does; Ctrl+Q closes the main
  // form, which ends the application. Other keys go to DoKeyDown.
  void KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift);
  void KeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift);
  // Text typed or composed (UTF-8).
  void TextInput(const std::string& text);
  // The window's activation changed (from the window, not a request).
  void WindowActivated(bool active);
  // The window's client area has a new size.
  void WindowResized(TSizeF clientSize);
  // The window was closed by the user or the system.
  void WindowClosed();

  // --- IRoot and IScene ---------------------------------------------------------------------
  TFmxObject* GetObject() override { return this; }
  TControl* GetFocused() const override { return FHost.Focused(); }
  void SetFocused(TControl* control) override { FHost.SetFocused(control); }
  TControl* GetCaptured() const override { return FHost.Captured(); }
  void SetCaptured(TControl* control) override { FHost.SetCaptured(control); }
  // The control under the pointer, if any.
  TControl* GetHovered() const { return FHost.Hovered(); }
  TRootHost& Host() { return FHost; }
  bool GetActive() const override { return FActive; }
  void ControlRemoved(TControl* control) override;
  // Invalidates the rectangle of the window through the window service.
  void AddUpdateRect(const TRectF& rect) override;
  bool WhollyInvalid() const override;
  TCanvas* GetCanvas() const override { return FCanvas; }
  // The native window's own scale (1 before there is a window).
  float GetSceneScale() const override;
  TStyleBook* GetStyleBook() const override { return FStyleBook; }

protected:
  // What the form does for its controls. DoPaint fills the form's Fill when it is visible, then
  // lets the controls take their styles and paints them; DoTextInput passes each character to
  // DoKeyDown with key 0; activation sets IsActive on every control of the form.
  virtual void DoPaint(TCanvas& canvas, const TRectF& dirty);
  // Before a paint: the place where a form takes a style of its own.
  virtual void PrepareForPaint() {}
  virtual void RealignChildren();
  virtual void DoMouseMove(Native::TShiftState shift, TPointF p) { FHost.MouseMove(shift, p); }
  virtual void DoMouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF p) {
    FHost.MouseDown(button, shift, p);
  }
  virtual void DoMouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF p) {
    FHost.MouseUp(button, shift, p);
  }
  virtual void DoMouseWheel(Native::TShiftState shift, int wheelDelta, bool& handled) {
    handled = FHost.MouseWheel(shift, wheelDelta);
  }
  virtual void DoMouseLeave() { FHost.MouseLeave(); }
  virtual void DoKeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
    FHost.KeyDown(key, keyChar, shift);
  }
  virtual void DoKeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
    FHost.KeyUp(key, keyChar, shift);
  }
  virtual void DoTextInput(const std::string& text);
  virtual void DoActivate() { SetControlsActive(true); }
  virtual void DoDeactivate() { SetControlsActive(false); }
  // The active style changed: every control looks its style up again before the next paint.
  virtual void StyleChanged();

  // Forgets the style book when it leaves the form.
  void DoRemoveObject(TFmxObject* child) override;
  IRoot* AsRoot() override { return this; }
  IScene* AsScene() override { return this; }

private:
  void CreateHandle();
  void DestroyHandle();
  void SetControlsActive(bool active);

  TInterfacePtr<IFMXWindowService> FWinService;
  std::unique_ptr<TWindowHandle> FHandle;
  std::string FCaption;
  int32_t FLeft = 0;
  int32_t FTop = 0;
  int32_t FClientWidth = 640;
  int32_t FClientHeight = 480;
  TFormStyle FFormStyle = TFormStyle::Normal;
  TFormPosition FPosition = TFormPosition::DefaultPosOnly;
  TFmxFormBorderStyle FBorderStyle = TFmxFormBorderStyle::Sizeable;
  TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
  TWindowState FWindowState = TWindowState::wsNormal;
  std::unique_ptr<TFormFactor> FFormFactor;
  std::unique_ptr<TBrush> FFill;
  TStyleBook* FStyleBook = nullptr; // not owned
  bool FVisible = false;
  bool FActive = false;
  uint8_t FMouseButtons = 0;        // buttons held, one bit per TMouseButton
  TRootHost FHost{*this};
  int32_t FStyleChangedId = 0;      // subscription to TStyleChangedMessage
  TCanvas* FCanvas = nullptr;       // not owned: the canvas of the paint in progress
};

} // namespace Fmx
