#include "platform/native/NativeWindow.h"

#include "platform/native/Backend.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Pointer handling of a window, one event at a time (local = window top-down points):
//
// | mode   | event | condition                                   | effect, next mode             |
// |--------|-------|---------------------------------------------|-------------------------------|
// | Idle   | down  | left button on a window button              | press it; Button              |
// |        |       | (an unavailable button takes nothing)       |                               |
// | Idle   | down  | left button within ResizeBorder of an edge  | remember frame; Resize        |
// |        |       | (titled, not maximised)                     |                               |
// | Idle   | down  | the same, with a window manager             | it resizes; Idle              |
// | Idle   | down  | second click of a double-click in the title | zoom (or unzoom)              |
// | Idle   | down  | left button in the title bar                | remember frame; Drag          |
// | Idle   | down  | in the client area                          | delegate MouseDown; Client    |
// | Idle   | move  |                                             | hover, enter/leave, cursor;   |
// |        |       |                                             | delegate MouseMove in client  |
// | Button | move  |                                             | pressed while over the button |
// | Button | up    | over the pressed button                     | close/minimise/zoom; Idle     |
// | Button | up    | elsewhere                                   | nothing; Idle                 |
// | Drag   | move  | with a window manager                       | it moves from the press; Idle |
// | Drag   | move  |                                             | origin follows the pointer    |
// | Resize | move  |                                             | dragged edges follow it       |
// | Drag,  | up    |                                             | Idle                          |
// | Resize |       |                                             |                               |
// | Client | down  | another button                              | delegate MouseDown            |
// | Client | move  | (inside or outside the window)              | delegate MouseMove            |
// | Client | up    |                                             | delegate MouseUp; Idle once   |
// |        |       |                                             | no button is held             |

namespace Native {

namespace {
uint8_t ButtonBit(TMouseButton button) {
  return uint8_t(1u << static_cast<unsigned>(button));
}
} // namespace

TNativeWindow::TNativeWindow(TBackend& backend, const TWindowParams& params, float scale)
    : FBackend(backend), FStyle(params.Style), FScale(scale), FFrame(params.Frame),
      FCaption(params.Caption), FDamage(cairo_region_create()) {
  if (FStyle == TWindowStyle::Titled) {
    FFrame.Size.Width = std::max(FFrame.Size.Width, FMinimumSize.Width);
    FFrame.Size.Height = std::max(FFrame.Size.Height, FMinimumSize.Height);
  }
  FFrameView = std::make_unique<TFrameView>(
      params.FrameClass ? params.FrameClass : TFrameView::Class(), *this);
  UpdateButtons();
  InvalidateAll();
}

void TNativeWindow::UpdateButtons() {
  FFrameView->Button(TWindowButtonKind::Minimize)->SetEnabled(FBackend.CanMinimize());
}

TNativeWindow::~TNativeWindow() = default;

int TNativeWindow::PixelWidth() const {
  return std::max(1, int(std::ceil(FFrame.Size.Width * FScale)));
}

int TNativeWindow::PixelHeight() const {
  return std::max(1, int(std::ceil(FFrame.Size.Height * FScale)));
}

cairo_surface_t* TNativeWindow::Surface() {
  cairo_surface_t* current = FSurface.get();
  if (std::optional<TPixelBuffer> lent = FBackend.ScreenBuffer(*this)) {
    // The backend may have made its buffer anew (a new size, a new mapping): the pointer and the
    // layout tell. A buffer made anew holds none of the window's pixels.
    if (current && !FSurfaceOwned && cairo_image_surface_get_data(current) == lent->Data &&
        cairo_image_surface_get_width(current) == lent->Width &&
        cairo_image_surface_get_height(current) == lent->Height &&
        cairo_image_surface_get_stride(current) == lent->Stride)
      return current;
    FSurface.reset(cairo_image_surface_create_for_data(lent->Data, CAIRO_FORMAT_ARGB32,
                                                       lent->Width, lent->Height, lent->Stride));
    FSurfaceOwned = false;
  } else {
    if (current && FSurfaceOwned && cairo_image_surface_get_width(current) == PixelWidth() &&
        cairo_image_surface_get_height(current) == PixelHeight())
      return current;
    FSurface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PixelWidth(), PixelHeight()));
    FSurfaceOwned = true;
  }
  InvalidateAll();
  return FSurface.get();
}

void TNativeWindow::SurfaceLost() {
  FSurface.reset();
  InvalidateAll();
}

void TNativeWindow::SetFrame(const NSRect& frame) {
  NSRect f = frame;
  if (FStyle == TWindowStyle::Titled) {
    f.Size.Width = std::max(f.Size.Width, FMinimumSize.Width);
    f.Size.Height = std::max(f.Size.Height, FMinimumSize.Height);
  }
  if (f == FFrame) return;
  bool resized = f.Size.Width != FFrame.Size.Width || f.Size.Height != FFrame.Size.Height;
  FFrame = f;
  if (resized) {
    FFrameView->Layout();
    // The old surface, or the backend's buffer behind it, is of the old size.
    SurfaceLost();
  }
  FBackend.WindowFrameChanged(*this);
  if (FDelegate) {
    if (resized) FDelegate->Resized(ClientSize());
    FDelegate->Moved();
  }
}

NSRect TNativeWindow::ClientRect() const {
  float bar = FStyle == TWindowStyle::Titled ? TitleBarHeight : 0;
  return MakeRect(0, bar, FFrame.Size.Width, std::max(0.0f, FFrame.Size.Height - bar));
}

void TNativeWindow::SetMinimumClientSize(const NSSize& size) {
  if (FStyle != TWindowStyle::Titled) return;
  NSSize minimum{std::max(size.Width, MinimumWidth),
                 std::max(size.Height + TitleBarHeight, MinimumHeight)};
  if (minimum == FMinimumSize) return;
  FMinimumSize = minimum;
  FBackend.WindowMinimumSizeChanged(*this);
  SetFrame(FFrame); // raised to it where smaller
}

void TNativeWindow::SetClientSize(const NSSize& size) {
  float bar = FStyle == TWindowStyle::Titled ? TitleBarHeight : 0;
  SetFrame(NSRect{FFrame.Origin, {size.Width, size.Height + bar}});
}

NSPoint TNativeWindow::LocalToClient(NSPoint local) const {
  return {local.X, local.Y - ClientRect().Origin.Y};
}

NSPoint TNativeWindow::ClientToScreen(NSPoint client) const {
  return {client.X + FFrame.Origin.X, client.Y + ClientRect().Origin.Y + FFrame.Origin.Y};
}

NSPoint TNativeWindow::ScreenToClient(NSPoint screen) const {
  return LocalToClient(ToLocal(screen));
}

void TNativeWindow::SetCaption(const std::string& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  if (FStyle == TWindowStyle::Titled)
    InvalidateWindowRect(
        MakeRect(0, FFrame.Size.Height - TitleBarHeight, FFrame.Size.Width, TitleBarHeight));
}

void TNativeWindow::Show() {
  if (FShown) return;
  FShown = true;
  FModalResult = mrNone;
  InvalidateAll();
  FBackend.WindowShown(*this);
}

void TNativeWindow::Hide() {
  if (!FShown) return;
  FMode = TPointerMode::Idle;
  FShown = false;
  FBackend.WindowHidden(*this);
}

void TNativeWindow::SetState(TWindowState state) {
  if (state == FState) return;
  // With nothing on the screen to bring a minimised window back, it is not minimised at all.
  if (state == TWindowState::Minimized && !FBackend.CanMinimize()) return;
  TWindowState old = FState;
  FState = state;
  // Where a window manager zooms, it tells the window its new frame itself.
  if (old == TWindowState::Maximized &&
      !(state == TWindowState::Normal && FBackend.RequestZoom(*this, false)))
    SetFrame(FRestoreFrame);
  if (state == TWindowState::Maximized) {
    FRestoreFrame = FFrame;
    if (!FBackend.RequestZoom(*this, true)) SetFrame(FBackend.ScreenBounds());
  }
  if (state == TWindowState::Minimized && FShown) FBackend.WindowMinimized(*this);
  if (old == TWindowState::Minimized && FShown) {
    InvalidateAll();
    FBackend.WindowDeminimized(*this);
  }
  if (FDelegate) FDelegate->StateChanged(state);
}

bool TNativeWindow::PerformClose() {
  if (FDelegate && !FDelegate->CloseQuery()) return false;
  Close();
  return true;
}

void TNativeWindow::Close() {
  if (!FShown) return;
  Hide();
  if (FDelegate) FDelegate->Closed();
}

void TNativeWindow::SetActive(bool active) {
  if (active == FActive) return;
  FActive = active;
  FFrameView->SetNeedsDisplay();
  if (!FDelegate) return;
  if (active) {
    FDelegate->Activated();
    FDelegate->FocusIn();
  } else {
    FDelegate->FocusOut();
    FDelegate->Deactivated();
  }
}

void TNativeWindow::SetClientCursor(TCursor cursor) {
  FClientCursor = cursor;
  if (FPointerInClient) ApplyCursor(cursor);
}

void TNativeWindow::ApplyCursor(TCursor cursor) {
  FCursor = cursor;
  FBackend.SetCursor(cursor);
}

// Damage ------------------------------------------------------------------------------------

cairo_rectangle_int_t TNativeWindow::DamagePixels(const NSRect& rect) const {
  double top = FFrame.Size.Height - rect.Top();
  int x0 = int(std::floor(rect.Left() * FScale));
  int y0 = int(std::floor(top * FScale));
  int x1 = int(std::ceil(rect.Right() * FScale));
  int y1 = int(std::ceil((top + rect.Size.Height) * FScale));
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, PixelWidth()), y1 = std::min(y1, PixelHeight());
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void TNativeWindow::InvalidateWindowRect(const NSRect& rect) {
  if (rect.IsEmpty()) return;
  const cairo_rectangle_int_t r = DamagePixels(rect);
  if (r.width > 0 && r.height > 0) cairo_region_union_rectangle(FDamage.get(), &r);
}

bool TNativeWindow::ClientWhollyDamaged() const {
  const NSRect client = ClientRect();
  if (client.IsEmpty()) return false;
  const cairo_rectangle_int_t r = DamagePixels(MakeRect(0, 0, client.Size.Width, client.Size.Height));
  return r.width > 0 && r.height > 0 &&
         cairo_region_contains_rectangle(FDamage.get(), &r) == CAIRO_REGION_OVERLAP_IN;
}

void TNativeWindow::InvalidateClientRect(const NSRect& rect) {
  NSRect client = ClientRect();
  NSRect clipped =
      Intersection(MakeRect(rect.Left(), rect.Bottom(), rect.Size.Width, rect.Size.Height),
                   MakeRect(0, 0, client.Size.Width, client.Size.Height));
  // Top-down client rectangle to bottom-up window rectangle.
  float bottomUp = client.Size.Height - clipped.Top();
  InvalidateWindowRect(MakeRect(clipped.Left(), bottomUp, clipped.Size.Width, clipped.Size.Height));
}

void TNativeWindow::InvalidateAll() {
  InvalidateWindowRect(MakeRect(0, 0, FFrame.Size.Width, FFrame.Size.Height));
}

bool TNativeWindow::NeedsDisplay() const {
  return FPresentAll || !cairo_region_is_empty(FDamage.get());
}

void TNativeWindow::Display() {
  if (!IsVisible() || !NeedsDisplay()) return;
  // What the owner changes while it gets ready is drawn in this pass, not the next.
  if (FDelegate) FDelegate->WillDisplay();
  const bool presentAll = std::exchange(FPresentAll, false);
  cairo_surface_t* surface = Surface();
  cairo_rectangle_int_t all{0, 0, cairo_image_surface_get_width(surface),
                            cairo_image_surface_get_height(surface)};
  if (cairo_region_is_empty(FDamage.get())) {
    std::unique_ptr<cairo_region_t, TRegionDeleter> whole(cairo_region_create_rectangle(&all));
    FBackend.Present(*this, whole.get());
    return;
  }
  // Damage raised while drawing belongs to the next pass.
  std::unique_ptr<cairo_region_t, TRegionDeleter> damage(FDamage.release());
  FDamage.reset(cairo_region_create());

  cairo_t* cr = cairo_create(surface);
  for (int i = 0, n = cairo_region_num_rectangles(damage.get()); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(damage.get(), i, &r);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  }
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

  // Window space: points, origin bottom-left, y up.
  cairo_scale(cr, FScale, FScale);
  cairo_translate(cr, 0, FFrame.Size.Height);
  cairo_scale(cr, 1, -1);
  cairo_rectangle_int_t e;
  cairo_region_get_extents(damage.get(), &e);
  float top = e.y / FScale, height = e.height / FScale;
  NSRect dirty =
      MakeRect(e.x / FScale, FFrame.Size.Height - top - height, e.width / FScale, height);
  try {
    FFrameView->DrawTree(cr, dirty);
    // The window's outline lies over everything the views drew, the content included.
    if (FStyle == TWindowStyle::Titled)
      TFrameView::DrawOutline(cr, FFrame.Size.Width, FFrame.Size.Height);
  } catch (...) {
    cairo_destroy(cr);
    throw;
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (presentAll) cairo_region_union_rectangle(damage.get(), &all);
  FBackend.Present(*this, damage.get());
}

// Pointer -----------------------------------------------------------------------------------

bool TNativeWindow::InTitleBar(NSPoint local) const {
  return FStyle == TWindowStyle::Titled && local.Y >= 0 && local.Y < TitleBarHeight &&
         local.X >= 0 && local.X < FFrame.Size.Width;
}

TWindowButton* TNativeWindow::ButtonAt(NSPoint local) const {
  if (FStyle != TWindowStyle::Titled) return nullptr;
  NSPoint up{local.X, FFrame.Size.Height - local.Y};
  for (auto kind :
       {TWindowButtonKind::Close, TWindowButtonKind::Minimize, TWindowButtonKind::Zoom}) {
    TWindowButton* b = FFrameView->Button(kind);
    if (!b->IsHidden() && b->ConvertRectToWindow(b->Bounds()).Contains(up)) return b;
  }
  return nullptr;
}

uint8_t TNativeWindow::EdgesAt(NSPoint local) const {
  if (FStyle != TWindowStyle::Titled || FState != TWindowState::Normal) return 0;
  uint8_t edges = 0;
  if (local.X < ResizeBorder) edges |= EdgeLeft;
  if (local.X >= FFrame.Size.Width - ResizeBorder) edges |= EdgeRight;
  if (local.Y < ResizeBorder) edges |= EdgeTop;
  if (local.Y >= FFrame.Size.Height - ResizeBorder) edges |= EdgeBottom;
  return edges;
}

void TNativeWindow::SetButtonsHot(bool hot) {
  for (auto kind : {TWindowButtonKind::Close, TWindowButtonKind::Minimize, TWindowButtonKind::Zoom})
    FFrameView->Button(kind)->SetHot(hot);
}

void TNativeWindow::UpdateHover(NSPoint local) {
  // The three buttons show their symbols together while the pointer is over any of them.
  TWindowButton* first = FFrameView->Button(TWindowButtonKind::Close);
  TWindowButton* last = FFrameView->Button(TWindowButtonKind::Zoom);
  NSPoint up{local.X, FFrame.Size.Height - local.Y};
  NSRect group = first->ConvertRectToWindow(first->Bounds());
  group.Size.Width = last->ConvertRectToWindow(last->Bounds()).Right() - group.Left();
  SetButtonsHot(FStyle == TWindowStyle::Titled && group.Contains(up));

  NSRect client = ClientRect();
  bool inClient = client.Contains(local) && EdgesAt(local) == 0;
  if (inClient != FPointerInClient) {
    FPointerInClient = inClient;
    if (FDelegate) {
      if (inClient)
        FDelegate->MouseEnter();
      else
        FDelegate->MouseLeave();
    }
  }
  TCursor cursor = TCursor::Arrow;
  switch (EdgesAt(local)) {
  case 0:
    cursor = inClient ? FClientCursor : TCursor::Arrow;
    break;
  case EdgeLeft:
  case EdgeRight:
    cursor = TCursor::SizeWE;
    break;
  case EdgeTop:
  case EdgeBottom:
    cursor = TCursor::SizeNS;
    break;
  case EdgeLeft | EdgeTop:
  case EdgeRight | EdgeBottom:
    cursor = TCursor::SizeNWSE;
    break;
  default:
    cursor = TCursor::SizeNESW;
    break;
  }
  if (cursor != FCursor) ApplyCursor(cursor);
}

TMouseEventArgs TNativeWindow::ClientArgs(NSPoint local, TMouseButton button, TShiftState shift,
                                          int clickCount) const {
  TMouseEventArgs args;
  args.Position = LocalToClient(local);
  args.Button = button;
  args.Shift = shift;
  args.ClickCount = clickCount;
  return args;
}

void TNativeWindow::HandleMouseMove(NSPoint screen, TShiftState shift) {
  NSPoint local = ToLocal(screen);
  switch (FMode) {
  case TPointerMode::Idle:
    UpdateHover(local);
    if (FDelegate && (FPointerInClient || FBackend.Capture() == this))
      FDelegate->MouseMove(ClientArgs(local, TMouseButton::Left, shift, 0));
    break;
  case TPointerMode::Button:
    FTrackedButton->SetPressed(ButtonAt(local) == FTrackedButton);
    break;
  case TPointerMode::Drag:
    // From the press point, so that the manager's move catches up with the pointer.
    if (screen != FAnchor && FBackend.BeginSystemMoveResize(*this, FAnchor, 0)) {
      FMode = TPointerMode::Idle;
      break;
    }
    SetFrame(NSRect{{FAnchorFrame.Origin.X + screen.X - FAnchor.X,
                     FAnchorFrame.Origin.Y + screen.Y - FAnchor.Y},
                    FFrame.Size});
    break;
  case TPointerMode::Resize: {
    float dx = screen.X - FAnchor.X, dy = screen.Y - FAnchor.Y;
    float left = FAnchorFrame.Left(), top = FAnchorFrame.Bottom();
    float right = FAnchorFrame.Right(), bottom = FAnchorFrame.Top(); // screen y grows down
    if (FResizeEdges & EdgeLeft) left = std::min(left + dx, right - FMinimumSize.Width);
    if (FResizeEdges & EdgeRight) right += dx;
    if (FResizeEdges & EdgeTop) top = std::min(top + dy, bottom - FMinimumSize.Height);
    if (FResizeEdges & EdgeBottom) bottom += dy;
    SetFrame(MakeRect(left, top, right - left, bottom - top));
    break;
  }
  case TPointerMode::Client:
    if (FDelegate) FDelegate->MouseMove(ClientArgs(local, TMouseButton::Left, shift, 0));
    break;
  }
}

void TNativeWindow::HandleMouseDown(NSPoint screen, TMouseButton button, TShiftState shift,
                                    int clickCount) {
  NSPoint local = ToLocal(screen);
  if (FMode == TPointerMode::Client) {
    FClientButtons |= ButtonBit(button);
    if (FDelegate) FDelegate->MouseDown(ClientArgs(local, button, shift, clickCount));
    return;
  }
  if (FMode != TPointerMode::Idle) return;
  FAnchor = screen;
  FAnchorFrame = FFrame;
  if (button == TMouseButton::Left) {
    if (TWindowButton* b = ButtonAt(local)) {
      if (!b->IsEnabled()) return; // an unavailable button takes no clicks
      FTrackedButton = b;
      b->SetPressed(true);
      FMode = TPointerMode::Button;
      return;
    }
    if (uint8_t edges = EdgesAt(local)) {
      if (FBackend.BeginSystemMoveResize(*this, screen, edges)) return;
      FResizeEdges = edges;
      FMode = TPointerMode::Resize;
      return;
    }
    if (InTitleBar(local)) {
      if (clickCount == 2) {
        PerformButton(TWindowButtonKind::Zoom);
        return;
      }
      // Even with a window manager the press stays here until the pointer moves: handed over
      // now, the manager would take the release and the second click of a double-click too.
      FMode = TPointerMode::Drag;
      return;
    }
  }
  if (!ClientRect().Contains(local)) return;
  FMode = TPointerMode::Client;
  FClientButtons = ButtonBit(button);
  if (FDelegate) FDelegate->MouseDown(ClientArgs(local, button, shift, clickCount));
}

void TNativeWindow::HandleMouseUp(NSPoint screen, TMouseButton button, TShiftState shift) {
  NSPoint local = ToLocal(screen);
  switch (FMode) {
  case TPointerMode::Idle:
    if (FDelegate && FBackend.Capture() == this)
      FDelegate->MouseUp(ClientArgs(local, button, shift, 1));
    break;
  case TPointerMode::Button: {
    TWindowButton* b = FTrackedButton;
    FTrackedButton = nullptr;
    FMode = TPointerMode::Idle;
    b->SetPressed(false);
    if (ButtonAt(local) == b) PerformButton(b->Kind());
    break;
  }
  case TPointerMode::Drag:
  case TPointerMode::Resize:
    FMode = TPointerMode::Idle;
    UpdateHover(local);
    break;
  case TPointerMode::Client:
    FClientButtons &= uint8_t(~ButtonBit(button));
    if (FClientButtons == 0) FMode = TPointerMode::Idle;
    if (FDelegate) FDelegate->MouseUp(ClientArgs(local, button, shift, 1));
    if (FMode == TPointerMode::Idle) UpdateHover(local);
    break;
  }
}

void TNativeWindow::HandleMouseWheel(NSPoint screen, float dx, float dy, TShiftState shift) {
  if (!FDelegate) return;
  TWheelEventArgs args;
  args.Position = LocalToClient(ToLocal(screen));
  args.DeltaX = dx;
  args.DeltaY = dy;
  args.Shift = shift;
  FDelegate->MouseWheel(args);
}

void TNativeWindow::HandleMouseLeave() {
  if (FMode != TPointerMode::Idle) return;
  SetButtonsHot(false);
  if (FPointerInClient) {
    FPointerInClient = false;
    if (FDelegate) FDelegate->MouseLeave();
  }
  FCursor = TCursor::Arrow;
}

void TNativeWindow::PerformButton(TWindowButtonKind kind) {
  switch (kind) {
  case TWindowButtonKind::Close:
    PerformClose();
    break;
  case TWindowButtonKind::Minimize:
    SetState(TWindowState::Minimized); // refused where nothing could restore it
    break;
  case TWindowButtonKind::Zoom:
    SetState(FState == TWindowState::Maximized ? TWindowState::Normal : TWindowState::Maximized);
    break;
  }
}

} // namespace Native
