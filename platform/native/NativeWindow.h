#pragma once

// A native window: a rectangle on the screen with a frame view (the system frame, or whatever
// implementation its class has now), a content view for the client area below the title bar, the
// window buttons, a surface holding its pixels (the backend's screen buffer where it lends one,
// else an image of its own), and the region of that surface that needs drawing. Windows are
// created and owned by a backend (TBackend); the backend feeds them input in screen coordinates
// and presents what they draw.
//
// Coordinates: Frame() is in screen points, origin at the window's top-left corner, screen y
// growing downwards (as the X server has it); the size covers the whole window, title bar
// included. Views work bottom-up inside the window (View.h); the delegate works in client
// coordinates (Events.h). The surface has Scale() pixels per point.

#include "platform/native/Events.h"
#include "platform/native/FrameView.h"
#include "platform/native/WindowDelegate.h"

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <string>

namespace Native {

class TBackend;

struct TWindowParams {
  NSRect Frame = MakeRect(100, 100, 400, 300);
  std::string Caption;
  TWindowStyle Style = TWindowStyle::Titled;
  // The class of the frame view: TFrameView::Class() when nullptr, else a class registered by
  // TFrameView::RegisterFrameClass.
  TClass* FrameClass = nullptr;
};

// Pixels lent by a backend for a window to draw into: Cairo's ARGB32 layout, Stride bytes a row.
struct TPixelBuffer {
  uint8_t* Data = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
};

class TNativeWindow {
public:
  static constexpr float TitleBarHeight = 22;
  // Width of the band along the edges of a titled window in which a drag resizes it.
  static constexpr float ResizeBorder = 4;
  static constexpr float MinimumWidth = 120;
  static constexpr float MinimumHeight = 60;
  // Modal results answered by TBackend::RunModal: none yet, and closed without a result.
  static constexpr int mrNone = 0;
  static constexpr int mrCancel = 2;
  // The edges a resize drags, as bits (screen y grows downwards: Top is the title bar's edge).
  enum TEdge : uint8_t { EdgeLeft = 1, EdgeRight = 2, EdgeTop = 4, EdgeBottom = 8 };

  // backend: not owned; it owns this window and outlives it.
  TNativeWindow(TBackend& backend, const TWindowParams& params, float scale);
  ~TNativeWindow();
  TNativeWindow(const TNativeWindow&) = delete;
  TNativeWindow& operator=(const TNativeWindow&) = delete;

  TBackend& Backend() const { return FBackend; }
  TFrameView* FrameView() const { return FFrameView.get(); }
  TContentView* ContentView() const { return FFrameView->ContentView(); }
  TWindowStyle Style() const { return FStyle; }
  float Scale() const { return FScale; }

  // Not owned: the delegate must outlive the window or be reset to nullptr first.
  TWindowDelegate* Delegate() const { return FDelegate; }
  void SetDelegate(TWindowDelegate* delegate) { FDelegate = delegate; }

  const NSRect& Frame() const { return FFrame; }
  // Moves and sizes the window (sizes below the minimum are raised to it for titled windows);
  // a new size gives it a new surface and damages the whole window.
  void SetFrame(const NSRect& frame);
  // The smallest frame a titled window takes: at least MinimumWidth x MinimumHeight, more
  // when its contents ask for it (SetMinimumClientSize). The backend tells a window manager.
  NSSize MinimumSize() const { return FMinimumSize; }
  // The smallest client area in which the contents still fit; the frame adds the title bar.
  void SetMinimumClientSize(const NSSize& size);
  // The client area in window-local top-down points: below the title bar of a titled window.
  NSRect ClientRect() const;
  NSSize ClientSize() const { return ClientRect().Size; }
  void SetClientSize(const NSSize& size);
  NSPoint ClientToScreen(NSPoint client) const;
  NSPoint ScreenToClient(NSPoint screen) const;

  const std::string& Caption() const { return FCaption; }
  // Damages the title bar, whose next drawing shows the new caption.
  void SetCaption(const std::string& caption);

  // Shown and not minimised.
  bool IsVisible() const { return FShown && FState != TWindowState::Minimized; }
  bool IsShown() const { return FShown; }
  void Show();
  void Hide();
  bool IsActive() const { return FActive; }
  TWindowState State() const { return FState; }
  // Minimising is refused where the backend cannot minimise (nothing could bring the window
  // back); zooming goes through the window manager where there is one.
  void SetState(TWindowState state);
  // The backend's abilities changed (a window manager came or went): the minimise button is
  // available only where minimising is.
  void UpdateButtons();
  // The close button's path: asks the delegate, and closes when it agrees. Answers whether the
  // window closed.
  bool PerformClose();
  // Hides the window and tells the delegate, without asking.
  void Close();

  int ModalResult() const { return FModalResult; }
  void SetModalResult(int result) { FModalResult = result; }

  // The cursor shown over the client area.
  void SetClientCursor(TCursor cursor);

  // Damage. Window rectangles are bottom-up window points (as views give them), client
  // rectangles top-down client points.
  void InvalidateWindowRect(const NSRect& rect);
  void InvalidateClientRect(const NSRect& rect);
  void InvalidateAll();
  // Whether the whole client area is damaged: the next Display draws all of it, so finer
  // damage inside it changes nothing until then.
  bool ClientWhollyDamaged() const;
  // What the screen showed of the window was lost (mapped again, exposed, the backend's buffer
  // made anew) while the surface still holds it: the next Display presents the whole surface
  // again and draws only what is damaged.
  void PresentAllAgain() { FPresentAll = true; }
  // The pixels of the surface were lost with it (the backend made its buffer anew): the whole
  // window is drawn again into a new one.
  void SurfaceLost();
  bool NeedsDisplay() const;
  // The damaged region in surface pixels, until the next Display().
  const cairo_region_t* Damage() const { return FDamage.get(); }
  // Draws the damaged region of the surface through the views, then has the backend present
  // exactly that region (the whole surface after PresentAllAgain). Does nothing while there is
  // nothing to draw or present, or the window is not visible.
  void Display();
  // The window's pixels: ARGB32, premultiplied, Scale() pixels per point. They are the
  // backend's screen buffer where it lends one, else an image of the window's own; a new one
  // holds nothing yet, and the whole window is damaged.
  cairo_surface_t* Surface();

  // Input from the backend, in screen points. See the pointer table in NativeWindow.cpp.
  void HandleMouseMove(NSPoint screen, TShiftState shift);
  void HandleMouseDown(NSPoint screen, TMouseButton button, TShiftState shift, int clickCount);
  void HandleMouseUp(NSPoint screen, TMouseButton button, TShiftState shift);
  void HandleMouseWheel(NSPoint screen, float dx, float dy, TShiftState shift);
  // The pointer left the window (or another window took it).
  void HandleMouseLeave();
  // Whether a drag that started in this window (a button, the title bar, an edge, the client
  // area) is still going on; the backend keeps sending it pointer events meanwhile.
  bool IsTrackingPointer() const { return FMode != TPointerMode::Idle; }

  // Called by the backend when activation moves; tells the delegate and redraws the frame.
  void SetActive(bool active);

private:
  enum class TPointerMode : uint8_t { Idle, Button, Drag, Resize, Client };

  struct TRegionDeleter {
    void operator()(cairo_region_t* r) const { cairo_region_destroy(r); }
  };
  struct TSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };

  NSPoint ToLocal(NSPoint screen) const {
    return {screen.X - FFrame.Origin.X, screen.Y - FFrame.Origin.Y};
  }
  NSPoint LocalToClient(NSPoint local) const;
  bool InTitleBar(NSPoint local) const;
  TWindowButton* ButtonAt(NSPoint local) const;
  uint8_t EdgesAt(NSPoint local) const;
  void UpdateHover(NSPoint local);
  void SetButtonsHot(bool hot);
  void PerformButton(TWindowButtonKind kind);
  void ApplyCursor(TCursor cursor);
  // The frame's size in surface pixels.
  int PixelWidth() const;
  int PixelHeight() const;
  TMouseEventArgs ClientArgs(NSPoint local, TMouseButton button, TShiftState shift,
                             int clickCount) const;

  TBackend& FBackend;
  TWindowStyle FStyle;
  float FScale;
  NSRect FFrame;
  std::string FCaption;
  TWindowDelegate* FDelegate = nullptr;
  std::unique_ptr<cairo_surface_t, TSurfaceDeleter> FSurface; // made when first drawn into
  bool FSurfaceOwned = false; // its pixels are the window's own, not the backend's buffer
  // Rect (bottom-up window points) as surface pixels, clipped to the surface.
  cairo_rectangle_int_t DamagePixels(const NSRect& rect) const;
  std::unique_ptr<cairo_region_t, TRegionDeleter> FDamage;
  bool FPresentAll = false;
  std::unique_ptr<TFrameView> FFrameView;

  bool FShown = false;
  bool FActive = false;
  TWindowState FState = TWindowState::Normal;
  NSRect FRestoreFrame{};
  NSSize FMinimumSize{MinimumWidth, MinimumHeight};
  int FModalResult = mrNone;

  TPointerMode FMode = TPointerMode::Idle;
  TWindowButton* FTrackedButton = nullptr; // not owned: a subview of the frame view
  uint8_t FResizeEdges = 0;
  NSPoint FAnchor{};     // screen point where the drag began
  NSRect FAnchorFrame{}; // frame when the drag began
  uint8_t FClientButtons = 0;
  bool FPointerInClient = false;
  TCursor FClientCursor = TCursor::Arrow;
  TCursor FCursor = TCursor::Arrow;
};

} // namespace Native
