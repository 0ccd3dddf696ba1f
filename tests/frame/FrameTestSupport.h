#pragma once
// Shared pieces of the window-frame tests.
//
// TTestWindowService stands for the platform's window service: a complete IFMXWindowService on an
// offscreen backend of its own, at a chosen display scale, whose windows use a frame class of the
// test's own. The hook on a frame class lasts for the process, so each test that hooks registers
// a fresh class and puts this service into the registry before the pack's units run.
//
// TRecordingWindowService answers every operation with a fixed value and writes down each call,
// for the decorator's forwarding.
//
// The fixture sheet has one image and a "titlestyle" shaped like the Sierra one: a bar element
// over a solid region (light blue in the 1.0 item, light orange in the 2.0 item, so that probes
// tell the scales apart) whose first child is the caption, gray #FF808080 and dark grey
// #FF4F4F4F while active.

#include "frame/KivraUnits.h"
#include "frame/PlatformMac.h"
#include "platform/fmx/CustomForm.h"
#include "platform/fmx/WindowService.h"
#include "platform/native/OffscreenBackend.h"
#include "tests/platform/fmx/FrameworkFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace FrameTest {

inline constexpr Fmx::TAlphaColor BarColor1 = 0xFFA0C8F0; // the bar's 1.0 item
inline constexpr Fmx::TAlphaColor BarColor2 = 0xFFF0C8A0; // the bar's 2.0 item
inline constexpr Fmx::TAlphaColor CaptionGray = 0xFF808080;
inline constexpr Fmx::TAlphaColor CaptionActive = 0xFF4F4F4F;

class TTestWindowService : public Fmx::TInterfacedObject, public Fmx::IFMXWindowService {
  FMX_CLASS(TTestWindowService, Fmx::TInterfacedObject)
public:
  // frameClass: the class of every window's frame view (null: the shared TFrameView class).
  TTestWindowService(float scale, Native::TClass* frameClass);
  ~TTestWindowService() override;

  Native::TOffscreenBackend& Backend() { return *FBackend; }
  Native::TClass* FrameClass() const { return FFrameClass; }
  // The frame class of the windows made from now on.
  void SetFrameClass(Native::TClass* cls) { FFrameClass = cls; }

  bool QueryInterface(const Fmx::TGUID& iid, void** obj) override;

  Fmx::TCommonCustomForm* FindForm(const Fmx::TWindowHandle* handle) override;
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
  // The native window's own scale, as the platform answers it.
  float GetWindowScale(Fmx::TCommonCustomForm* form) override;
  bool CanShowModal() override { return true; }

private:
  static Native::TNativeWindow* WindowOf(Fmx::TCommonCustomForm* form);

  std::unique_ptr<Native::TOffscreenBackend> FBackend;
  Native::TClass* FFrameClass;
};

class TRecordingWindowService : public Fmx::TInterfacedObject, public Fmx::IFMXWindowService {
  FMX_CLASS(TRecordingWindowService, Fmx::TInterfacedObject)
public:
  TRecordingWindowService() = default;
  bool QueryInterface(const Fmx::TGUID& iid, void** obj) override;

  // Every call in order: the operation's name and its arguments.
  std::vector<std::string> Calls;
  Fmx::TCommonCustomForm* FoundForm = nullptr; // what FindForm answers for a non-null handle

  Fmx::TCommonCustomForm* FindForm(const Fmx::TWindowHandle* handle) override;
  // A handle without a native window.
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
  float GetWindowScale(Fmx::TCommonCustomForm* form) override;
  bool CanShowModal() override;

private:
  void Record(std::string call) { Calls.push_back(std::move(call)); }
};

// "F<address>" for a form pointer in a recorded call.
std::string Tag(const void* p);

// A frame class of the running test's own, "TFrameView_<suite>_<test>[_suffix]".
Native::TClass* OwnFrameClass(const char* suffix = "");

// The fixture sheet. Without a title it has the image only. Description
// adds a TStyleDescription (which makes a style book's sheet answer "titlestyle" alone).
struct TSheetOptions {
  bool Title = true;
  bool Description = false;
  bool Caption = true; // the bar element has its caption child
  Fmx::TAlphaColor Bar1 = BarColor1, Bar2 = BarColor2;
};
std::unique_ptr<Fmx::TFmxObject> MakeSheet(const TSheetOptions& options = {});

// A window of a form: a TForm of ClientWidth x ClientHeight at (40, 40), designed position.
std::unique_ptr<Fmx::TCustomForm> MakeForm(const std::string& caption, int width = 400,
                                           int height = 200,
                                           Fmx::TFormStyle style = Fmx::TFormStyle::Normal);
// Adds a toolbar to Parent, aligned None at (X, Y), Width x 40.
Fmx::TControl* AddToolBar(Fmx::TFmxObject& parent, float x, float y, float width = 200);

// The darkest red channel in a rectangle of a surface (pixels).
int DarkestRed(cairo_surface_t* surface, int x0, int y0, int x1, int y1);

// The framework started as in the program, with the pack's four units between the platform and
// the forms units; when a test window service is given, an entry before the pack's units makes
// it the registry's window service (the "platform's own" that the decorator wraps).
class FrameTest : public Fmx::FrameworkTest {
protected:
  void SetUp() override {}
  // Service: null keeps the platform's own window service.
  void StartPack(Fmx::TInterfacePtr<Fmx::IFMXWindowService> service = nullptr,
                 bool withKivra = true);
  void TearDown() override;

  // Forms are destroyed before the halt (they hold the window service).
  std::vector<std::unique_ptr<Fmx::TCustomForm>> Forms;
  Fmx::TCustomForm* Keep(std::unique_ptr<Fmx::TCustomForm> form) {
    Forms.push_back(std::move(form));
    return Forms.back().get();
  }
};

} // namespace FrameTest
