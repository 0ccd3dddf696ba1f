/*
 * Implements the form: the constructor binds the window service and a style-change subscription,
 * and AfterConstruction reads the stored definition and creates the native window. Property
 * setters store their value and forward it to the service only once a window exists. Native events
 * enter through the public entry points, which track window-level state such as pressed buttons,
 * activation and client size, then reach the TRootHost through the Do* hooks. PaintTo is the only
 * place FCanvas is set, and the destructor tears down in an order that lets children still reach a
 * live form.
 */
#include "platform/fmx/CommonCustomForm.h"

#include "platform/fmx/Application.h"
#include "platform/fmx/Control.h"
#include "platform/fmx/ControlAligner.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/Screen.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleChangedMessage.h"
#include "platform/rtl/ClassBuilder.h"
#include "stream/ObjectReader.h"
#include "stream/Resources.h"

#include <cmath>

namespace Fmx {

// The defaults listed here are the same values as the field initialisers in the header.
FMX_IMPLEMENT_CLASS(TCommonCustomForm,
  .Property("BorderIcons", &TCommonCustomForm::BorderIcons, &TCommonCustomForm::SetBorderIcons,
            TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize})
  .Property("BorderStyle", &TCommonCustomForm::BorderStyle, &TCommonCustomForm::SetBorderStyle,
            TFmxFormBorderStyle::Sizeable)
  .Property("Caption", &TCommonCustomForm::Caption, &TCommonCustomForm::SetCaption, std::string())
  .Property("ClientHeight", &TCommonCustomForm::ClientHeight, &TCommonCustomForm::SetClientHeight)
  .Property("ClientWidth", &TCommonCustomForm::ClientWidth, &TCommonCustomForm::SetClientWidth)
  .Object("Fill", &TCommonCustomForm::Fill)
  .Object("FormFactor", &TCommonCustomForm::FormFactor)
  .Property("FormStyle", &TCommonCustomForm::FormStyle, &TCommonCustomForm::SetFormStyle, TFormStyle::Normal)
  .Property("Left", &TCommonCustomForm::Left, &TCommonCustomForm::SetLeft)
  .Property("Position", &TCommonCustomForm::Position, &TCommonCustomForm::SetPosition,
            TFormPosition::DefaultPosOnly)
  .Reference("StyleBook", &TCommonCustomForm::StyleBook, &TCommonCustomForm::SetStyleBook)
  .Property("Top", &TCommonCustomForm::Top, &TCommonCustomForm::SetTop)
  .Property("Visible", &TCommonCustomForm::Visible, &TCommonCustomForm::SetVisible, false)
  .Property("WindowState", &TCommonCustomForm::WindowState, &TCommonCustomForm::SetWindowState,
            TWindowState::wsNormal))

TCommonCustomForm::TCommonCustomForm(TComponent* owner)
    : TFmxObject(owner), FFormFactor(std::make_unique<TFormFactor>()),
      FFill(std::make_unique<TBrush>(TBrushKind::None, TAlphaColors::White)) {
  // Construction is refused outright without a window service, because every later window
  // operation calls through FWinService.
  if (!TPlatformServices::Current().SupportsPlatformService(FWinService))
    throw EUnsupportedPlatformService(Format(Msg::UnsupportedPlatformService, {"IFMXWindowService"}));
  if (Screen) Screen->AddForm(this);
  FStyleChangedId = TMessageManager::DefaultManager().SubscribeToMessage<TStyleChangedMessage>(
      [this](const TObject*, const TMessageBase& message) {
        auto& changed = static_cast<const TStyleChangedMessage&>(message);
        // A message naming no scene concerns every form; one naming a scene reaches only that
        // form.
        if (!changed.Scene() || changed.Scene() == static_cast<IScene*>(this)) StyleChanged();
      });
}

TCommonCustomForm::~TCommonCustomForm() {
  // Marked first, so AddUpdateRect and WhollyInvalid stop touching the window while the children
  // are removed below.
  MarkDestroying();
  if (Application) Application->FormDestroying(this);
  if (Screen) Screen->RemoveForm(this);
  // Unsubscribed before teardown so that the lambda capturing this cannot run on a half-destroyed
  // form.
  TMessageManager::DefaultManager().Unsubscribe<TStyleChangedMessage>(FStyleChangedId);
  // The controls go while the form is still whole, so that they can still reach their root.
  FHost.Clear();
  DeleteChildren();
  // The window goes after the children, and the service reference goes last, because DestroyHandle
  // calls through it.
  DestroyHandle();
  FWinService.Reset();
}

std::unique_ptr<TCommonCustomForm> TCommonCustomForm::CreateOfClass(TClassRef cls, TComponent* owner) {
  // Checked before the static_cast below; a null class is reported as "nil" in the message.
  if (!cls || !cls->InheritsFrom(StaticClass()))
    throw EComponentError("Not a form class: " + std::string(cls ? cls->Name() : "nil"));
  std::unique_ptr<TObject> obj = cls->CreateInstance(owner);
  std::unique_ptr<TCommonCustomForm> form(static_cast<TCommonCustomForm*>(obj.release()));
  form->AfterConstruction(TFormInit::ReadDefinition);
  return form;
}

void TCommonCustomForm::AfterConstruction(TFormInit init) {
  if (init == TFormInit::ReadDefinition) {
    std::span<const uint8_t> data = TResources::Load(ClassName());
    TObjectReader reader(data, TReadMode::Strict);
    reader.ReadRootComponent(*this);
  }
  CreateHandle();
  // A definition that sets Visible only records it, since SetVisible defers while loading or
  // windowless; the flag is cleared so that Show, now that a window exists, sets it again and
  // shows the window.
  if (FVisible) {
    FVisible = false;
    Show();
  }
}

void TCommonCustomForm::CreateHandle() {
  // A second call keeps the existing window.
  if (FHandle) return;
  FHandle = FWinService->CreateWindow(this);
}

void TCommonCustomForm::DestroyHandle() {
  if (!FHandle) return;
  FWinService->DestroyWindow(this);
  FHandle.reset();
}

// --- Properties -----------------------------------------------------------------------------

void TCommonCustomForm::SetCaption(const std::string& v) {
  FCaption = v;
  if (FHandle) FWinService->SetWindowCaption(this, v);
}

void TCommonCustomForm::SetLeft(int32_t v) {
  FLeft = v;
  if (FHandle) {
    TRectF r = FWinService->GetWindowRect(this);
    // Moves horizontally while keeping the width: rect (10,20,410,320) with v 50 becomes
    // (50,20,450,320).
    FWinService->SetWindowRect(this, TRectF(float(v), r.Top, float(v) + r.Width(), r.Bottom));
  }
}

void TCommonCustomForm::SetTop(int32_t v) {
  FTop = v;
  if (FHandle) {
    TRectF r = FWinService->GetWindowRect(this);
    // Keeps the height, as SetLeft keeps the width.
    FWinService->SetWindowRect(this, TRectF(r.Left, float(v), r.Right, float(v) + r.Height()));
  }
}

void TCommonCustomForm::SetClientWidth(int32_t v) {
  FClientWidth = v;
  // Sends both dimensions, pairing the new width with the stored height.
  if (FHandle) FWinService->SetClientSize(this, TPointF(float(v), float(FClientHeight)));
}

void TCommonCustomForm::SetClientHeight(int32_t v) {
  FClientHeight = v;
  if (FHandle) FWinService->SetClientSize(this, TPointF(float(FClientWidth), float(v)));
}

float TCommonCustomForm::Width() const {
  // With a window this is the outer rect, frame included; the const_cast is there because the
  // service takes a non-const form.
  return FHandle ? FWinService->GetWindowRect(const_cast<TCommonCustomForm*>(this)).Width() : float(FClientWidth);
}

float TCommonCustomForm::Height() const {
  return FHandle ? FWinService->GetWindowRect(const_cast<TCommonCustomForm*>(this)).Height() : float(FClientHeight);
}

void TCommonCustomForm::SetWindowState(TWindowState v) {
  FWindowState = v;
  if (FHandle) FWinService->SetWindowState(this, v);
}

void TCommonCustomForm::SetStyleBook(TStyleBook* book) {
  if (FStyleBook == book) return;
  FStyleBook = book;
  // A new book repaints the whole client area.
  Invalidate();
}

void TCommonCustomForm::DoRemoveObject(TFmxObject* child) {
  if (child == FStyleBook) FStyleBook = nullptr;
  // What the control showed must go from the window (a closed pop-up over the other controls).
  if (auto* control = ObjectAs<TControl>(child); control && control->Visible() && !WhollyInvalid())
    AddUpdateRect(control->UpdateRect());
  TFmxObject::DoRemoveObject(child);
}

void TCommonCustomForm::SetVisible(bool v) {
  if (IsLoading() || !FHandle) {
    FVisible = v; // applied when the window exists
    return;
  }
  if (v) Show();
  else Hide();
}

void TCommonCustomForm::Show() {
  if (!FHandle) return;
  FVisible = true;
  // Children are laid out before the window appears, so its first paint shows them in place.
  RealignChildren();
  FWinService->ShowWindow(this);
}

void TCommonCustomForm::Hide() {
  if (!FHandle) return;
  FVisible = false;
  FWinService->HideWindow(this);
}

void TCommonCustomForm::Close() {
  if (!CloseQuery()) return;
  Hide();
  WindowClosed();
}

TModalResult TCommonCustomForm::ShowModal() {
  // Without a window or modal support the form is not shown and the result is mrCancel; Visible is
  // true only while the modal loop runs.
  if (!FHandle || !FWinService->CanShowModal()) return mrCancel;
  RealignChildren();
  FVisible = true;
  TModalResult result = FWinService->ShowWindowModal(this);
  FVisible = false;
  return result;
}

void TCommonCustomForm::SetActive(bool v) {
  // Only activation is requested; false does nothing, and FActive changes only when the window
  // reports it through WindowActivated.
  if (v && FHandle) FWinService->Activate(this);
}

void TCommonCustomForm::Invalidate() {
  // Covers the whole client area from the origin, 640x480 for a form left at its initial size.
  AddUpdateRect(TRectF(0, 0, float(FClientWidth), float(FClientHeight)));
}

// --- Entry points -----------------------------------------------------------------------------

void TCommonCustomForm::PrepareToPaint() {
  PrepareForPaint();
  FHost.PrepareForPaint();
}

void TCommonCustomForm::PaintTo(cairo_t* context, const TRectF& dirty) {
  // A fresh canvas for each paint, sized to the client area, with the dirty rect as its only clip.
  auto canvas = TCanvasManager::CreateFromWindow(FHandle.get(), FClientWidth, FClientHeight,
                                                 TCanvasQuality::SystemDefault);
  const std::vector<TRectF> clips{dirty};
  if (!canvas->BeginScene(&clips, context)) return;
  // Resets FCanvas to null on every exit from this method, an exception from DoPaint included, so
  // GetCanvas is non-null only during a paint.
  struct TPaintScope {
    TCanvas*& Slot;
    ~TPaintScope() { Slot = nullptr; }
  } scope{FCanvas};
  FCanvas = canvas->Canvas();
  DoPaint(*FCanvas, dirty);
  canvas->EndScene();
}

void TCommonCustomForm::DoPaint(TCanvas& canvas, const TRectF& dirty) {
  // Preparation is repeated here as well as in PrepareToPaint, so a paint always draws prepared
  // controls.
  PrepareForPaint();
  FHost.PrepareForPaint();
  if (FFill->IsVisible()) {
    canvas.Fill()->Assign(FFill.get());
    // Only the dirty rect is filled, with zero corner radius and full opacity; the controls then
    // paint over it.
    canvas.FillRect(dirty, 0, 0, AllCorners, 1.0f);
  }
  FHost.Paint(canvas, dirty);
}

TPointF TCommonCustomForm::MinimumClientSize() const {
  return TControlAligner::MinimumSize(*this, nullptr);
}

void TCommonCustomForm::RealignChildren() {
  // The layout area is the client rect from the origin, in logical units.
  FHost.Realign(TRectF(0, 0, float(FClientWidth), float(FClientHeight)));
}

void TCommonCustomForm::StyleChanged() {
  FHost.StyleChanged();
  Invalidate();
}

void TCommonCustomForm::SetControlsActive(bool active) {
  // Walks the child tree depth first; a skipped, non-stored child is not descended into either.
  std::function<void(TFmxObject&)> visit = [&](TFmxObject& parent) {
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
      TFmxObject* child = parent.Children(i);
      if (!child->Stored()) continue; // style copies follow their control's triggers
      if (auto* control = ObjectAs<TControl>(child)) control->SetIsActive(active);
      visit(*child);
    }
  };
  visit(*this);
}

void TCommonCustomForm::MouseMove(Native::TShiftState shift, TPointF p) { DoMouseMove(shift, p); }

void TCommonCustomForm::MouseDown(Native::TMouseButton button, Native::TShiftState shift, TPointF p) {
  // Capture is taken on the first button down and released in MouseUp when the last goes up: with
  // button values 0 and 1, holding both gives mask 3, and releasing one leaves 1 or 2, still
  // captured.
  if (FMouseButtons == 0 && FHandle) FWinService->SetCapture(this);
  FMouseButtons |= uint8_t(1u << static_cast<unsigned>(button));
  DoMouseDown(button, shift, p);
}

void TCommonCustomForm::MouseUp(Native::TMouseButton button, Native::TShiftState shift, TPointF p) {
  FMouseButtons &= uint8_t(~(1u << static_cast<unsigned>(button)));
  if (FMouseButtons == 0 && FHandle) FWinService->ReleaseCapture(this);
  DoMouseUp(button, shift, p);
}

void TCommonCustomForm::MouseWheel(Native::TShiftState shift, int wheelDelta) {
  bool handled = false;
  // The handled result is not used further: a wheel no control takes goes nowhere else.
  DoMouseWheel(shift, wheelDelta, handled);
}

void TCommonCustomForm::MouseLeave() { DoMouseLeave(); }

void TCommonCustomForm::KeyDown(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  // The window's own shortcuts come before the controls, as menu shortcuts do: Ctrl+W closes
  // the window and Ctrl+Q quits by closing the main form, both the way the close button does.
  const bool command = (shift & (Native::ssCtrl | Native::ssCommand)) != 0 &&
                       !(shift & (Native::ssShift | Native::ssAlt));
  if (command && (key == 'W' || key == 'Q')) {
    TCommonCustomForm* form = this;
    // Without an application or a main form, Ctrl+Q closes this form instead.
    if (key == 'Q' && Application && Application->MainForm()) form = Application->MainForm();
    // The key is consumed so the controls never see it; closing goes through Close, so CloseQuery
    // can still refuse.
    key = Native::vkNone;
    keyChar = 0;
    form->Close();
    return;
  }
  DoKeyDown(key, keyChar, shift);
}

void TCommonCustomForm::KeyUp(uint16_t& key, char32_t& keyChar, Native::TShiftState shift) {
  DoKeyUp(key, keyChar, shift);
}

void TCommonCustomForm::TextInput(const std::string& text) { DoTextInput(text); }

void TCommonCustomForm::DoTextInput(const std::string& text) {
  // UTF-8 to code points; the lead byte of a cut-off sequence stands for itself.
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte decides the sequence length: 0xF0 and above takes three more bytes, 0xE0 two,
    // 0xC0 one, anything lower none.
    std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A sequence that would run past the end is cut off: its lead byte is passed alone and
    // decoding resumes at the next byte.
    if (i + extra >= text.size()) extra = 0;
    // The mask keeps the lead's payload bits: "é" is C3 A9, so 0xC3 & 0x1F gives 3, then (3 << 6)
    // | 0x29 gives 0xE9.
    char32_t cp = extra ? char32_t(lead & (0x3F >> extra)) : char32_t(lead);
    for (std::size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += 1 + extra;
    uint16_t key = 0;
    // Each code point arrives as a key-down with key 0 and no shift state.
    DoKeyDown(key, cp, 0);
  }
}

void TCommonCustomForm::WindowActivated(bool active) {
  // Repeated notices of the same state are ignored, so the hooks run once per change.
  if (FActive == active) return;
  FActive = active;
  // The application's active form is set on activation only; deactivation leaves it as it was.
  if (active && Application) Application->SetActiveForm(this);
  if (active) DoActivate();
  else DoDeactivate();
}

void TCommonCustomForm::WindowResized(TSizeF clientSize) {
  // Rounded to nearest: a client 639.5 wide becomes 640.
  FClientWidth = static_cast<int32_t>(std::lround(clientSize.Width));
  FClientHeight = static_cast<int32_t>(std::lround(clientSize.Height));
  RealignChildren();
}

void TCommonCustomForm::WindowClosed() {
  FVisible = false;
  // The button mask is cleared because the matching MouseUp may never arrive after a close.
  FMouseButtons = 0;
  if (Application && Application->MainForm() == this) Application->Terminate();
}

// --- IRoot and IScene ---------------------------------------------------------------------------

void TCommonCustomForm::ControlRemoved(TControl* control) { FHost.ControlRemoved(control); }

void TCommonCustomForm::AddUpdateRect(const TRectF& rect) {
  // Nothing is invalidated without a window or once destruction has begun.
  if (FHandle && !IsDestroying()) FWinService->InvalidateWindowRect(this, rect);
}

bool TCommonCustomForm::WhollyInvalid() const {
  // Without a window nothing is gathered (AddUpdateRect passes it over).
  return !FHandle || IsDestroying() || FHandle->ClientWhollyDamaged();
}

float TCommonCustomForm::GetSceneScale() const { return FHandle ? FHandle->Scale() : 1.0f; }

} // namespace Fmx
