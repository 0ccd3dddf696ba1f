#include "platform/native/SdlBackend.h"

#include "platform/native/DisplayScale.h"
#include "platform/native/FrameView.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Native {

namespace {

// A request about a window the server has already destroyed (a hide racing the destroy while a
// window closes) is harmless, but Xlib's default handler would end the process for it. Other
// errors are reported and the program goes on.
int ReportXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d)\n", text, int(error->request_code));
  return 0;
}

// The connection to the server broke (the server ended, or the network between us did). Xlib
// would end the program through exit(), whose handlers close the windows, and closing a window
// waits for the server's answer on the dead connection for ever. Nothing can be shown or saved
// any more: the program ends at once.
int ReportLostDisplay(Display* display) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: the connection to the display %s was lost\n", program_invocation_short_name,
               DisplayString(display));
  std::_Exit(1);
}

TMouseButton ButtonFromSdl(uint8_t button) {
  switch (button) {
  case SDL_BUTTON_RIGHT:
    return TMouseButton::Right;
  case SDL_BUTTON_MIDDLE:
    return TMouseButton::Middle;
  default:
    return TMouseButton::Left;
  }
}

// Which bit of a modifier or button mask stands for which shift flag: X gives keys and buttons
// in one state word, SDL in two.
struct TShiftBit {
  unsigned Mask;
  TShiftState Shift;
};

constexpr TShiftBit XStateBits[] = {{ShiftMask, ssShift},     {Mod1Mask, ssAlt},
                                    {ControlMask, ssCtrl},    {Mod4Mask, ssCommand},
                                    {Button1Mask, ssLeft},    {Button3Mask, ssRight},
                                    {Button2Mask, ssMiddle}};
constexpr TShiftBit SdlModBits[] = {
    {KMOD_SHIFT, ssShift}, {KMOD_ALT, ssAlt}, {KMOD_CTRL, ssCtrl}, {KMOD_GUI, ssCommand}};
constexpr TShiftBit SdlButtonBits[] = {
    {SDL_BUTTON_LMASK, ssLeft}, {SDL_BUTTON_RMASK, ssRight}, {SDL_BUTTON_MMASK, ssMiddle}};

template <size_t N> TShiftState ShiftFromBits(unsigned state, const TShiftBit (&bits)[N]) {
  TShiftState shift = 0;
  for (const TShiftBit& bit : bits)
    if (state & bit.Mask) shift |= bit.Shift;
  return shift;
}

TShiftState ShiftFromX(unsigned state) {
  return ShiftFromBits(state, XStateBits);
}

// X buttons 4 to 7 are the wheel's notches; SDL reports them as wheel events, their releases
// not at all.
bool IsWheelButton(unsigned button) {
  return button >= 4 && button <= 7;
}

TShiftState ShiftFromSdl(uint16_t mod, uint32_t buttons) {
  return ShiftFromBits(mod, SdlModBits) | ShiftFromBits(buttons, SdlButtonBits);
}

uint16_t KeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return uint16_t('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return uint16_t(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return uint16_t(vkF1 + (key - SDLK_F1));
  switch (key) {
  case SDLK_BACKSPACE:
    return vkBack;
  case SDLK_TAB:
    return vkTab;
  case SDLK_RETURN:
  case SDLK_KP_ENTER:
    return vkReturn;
  case SDLK_ESCAPE:
    return vkEscape;
  case SDLK_SPACE:
    return vkSpace;
  case SDLK_PAGEUP:
    return vkPrior;
  case SDLK_PAGEDOWN:
    return vkNext;
  case SDLK_END:
    return vkEnd;
  case SDLK_HOME:
    return vkHome;
  case SDLK_LEFT:
    return vkLeft;
  case SDLK_UP:
    return vkUp;
  case SDLK_RIGHT:
    return vkRight;
  case SDLK_DOWN:
    return vkDown;
  case SDLK_INSERT:
    return vkInsert;
  case SDLK_DELETE:
    return vkDelete;
  case SDLK_LSHIFT:
  case SDLK_RSHIFT:
    return vkShift;
  case SDLK_LCTRL:
  case SDLK_RCTRL:
    return vkControl;
  case SDLK_LALT:
  case SDLK_RALT:
    return vkMenu;
  case SDLK_LGUI:
  case SDLK_RGUI:
    return vkCommand;
  default:
    return vkNone;
  }
}

SDL_SystemCursor CursorToSdl(TCursor cursor) {
  switch (cursor) {
  case TCursor::IBeam:
    return SDL_SYSTEM_CURSOR_IBEAM;
  case TCursor::Hand:
    return SDL_SYSTEM_CURSOR_HAND;
  case TCursor::Wait:
    return SDL_SYSTEM_CURSOR_WAIT;
  case TCursor::Cross:
    return SDL_SYSTEM_CURSOR_CROSSHAIR;
  case TCursor::SizeWE:
    return SDL_SYSTEM_CURSOR_SIZEWE;
  case TCursor::SizeNS:
    return SDL_SYSTEM_CURSOR_SIZENS;
  case TCursor::SizeNWSE:
    return SDL_SYSTEM_CURSOR_SIZENWSE;
  case TCursor::SizeNESW:
    return SDL_SYSTEM_CURSOR_SIZENESW;
  case TCursor::SizeAll:
    return SDL_SYSTEM_CURSOR_SIZEALL;
  case TCursor::No:
    return SDL_SYSTEM_CURSOR_NO;
  case TCursor::Arrow:
    break;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

// The window has no alpha on the screen: a pixel of the rounded corners that the frame covers
// only in part would show its premultiplied colour, darker than the outline. The shape keeps
// the pixels that are mostly covered; they show the outline's own colour instead. Both
// surfaces hold 32-bit pixels with the colour in the low three bytes.
void OpaqueCorners(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width,
                   int height, double radius) {
  int corner = std::min(int(std::ceil(radius)), height);
  for (int y = 0; y < corner; ++y)
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < corner && i < width; ++i) {
        int x = side == 0 ? i : width - 1 - i;
        uint32_t p = reinterpret_cast<const uint32_t*>(src + y * srcStride)[x];
        uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto channel = [&](int shift) { return std::min(255u, ((p >> shift) & 0xFF) * 255 / a); };
        reinterpret_cast<uint32_t*>(dst + y * dstStride)[x] =
            0xFF000000u | channel(16) << 16 | channel(8) << 8 | channel(0);
      }
}

} // namespace

TSdlBackend::TSdlBackend() {
  // SDL's accelerated window surface goes through a software GL framebuffer that costs memory
  // and start-up time for nothing here; the plain shared-memory surface is enough.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The windows capture the pointer when they mean to (CaptureChanged); a grab of SDL's own at
  // every press would keep a window manager from taking a title-bar drag over.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // Installed before the video subsystem starts: SDL keeps the handler it finds, chains to it,
  // and puts it back when it shuts down, while errors of the closing display still arrive.
  XSetErrorHandler(ReportXError);
  XSetIOErrorHandler(ReportLostDisplay);
  // A write to a server that has gone raises SIGPIPE, which would end the program without a
  // word; ignored, the write fails and the lost connection is reported as above. A handler the
  // program set is left alone.
  struct sigaction pipe{};
  if (sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL) {
    pipe.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &pipe, nullptr);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  FScale = DetectDisplayScale();
  // The X events themselves carry what SDL's do not: the pointer's root position at each motion
  // (SDL drops a motion whose window-relative position did not change, which is every motion
  // of a window that follows the pointer) and the root's properties.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_StartTextInput();
}

TSdlBackend::~TSdlBackend() {
  DestroyAllWindows();
  for (auto& [cursor, sdl] : FCursors)
    SDL_FreeCursor(sdl);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

NSRect TSdlBackend::ScreenBounds() const {
  SDL_Rect r{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &r);
  return MakeRect(r.x / FScale, r.y / FScale, r.w / FScale, r.h / FScale);
}

std::string TSdlBackend::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

void TSdlBackend::SetClipboardText(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

bool TSdlBackend::HasClipboardText() const {
  return SDL_HasClipboardText() == SDL_TRUE;
}

void TSdlBackend::SetCursor(TCursor cursor) {
  TBackend::SetCursor(cursor);
  SDL_Cursor*& sdl = FCursors[cursor];
  if (!sdl) sdl = SDL_CreateSystemCursor(CursorToSdl(cursor));
  if (sdl) SDL_SetCursor(sdl);
}

SDL_Window* TSdlBackend::SdlWindow(const TNativeWindow& window) const {
  auto it = FSdlWindows.find(&window);
  return it == FSdlWindows.end() ? nullptr : it->second;
}

TNativeWindow* TSdlBackend::FindWindow(uint32_t sdlWindowId) const {
  SDL_Window* sdl = SDL_GetWindowFromID(sdlWindowId);
  for (auto& [window, w] : FSdlWindows)
    if (w == sdl) return const_cast<TNativeWindow*>(window);
  return nullptr;
}

void TSdlBackend::WindowCreated(TNativeWindow& window) {
  uint32_t flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  // Resizable, so that SDL does not pin the size in the hints it gives a window manager, which
  // would then refuse to maximise or resize it.
  if (window.Style() == TWindowStyle::Titled) flags |= SDL_WINDOW_RESIZABLE;
  if (window.Style() == TWindowStyle::Popup)
    flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
  const NSRect& f = window.Frame();
  SDL_Window* sdl =
      SDL_CreateWindow(window.Caption().c_str(), int(std::lround(f.Origin.X * FScale)),
                       int(std::lround(f.Origin.Y * FScale)), int(std::ceil(f.Size.Width * FScale)),
                       int(std::ceil(f.Size.Height * FScale)), flags);
  if (!sdl) throw std::runtime_error(std::string("cannot create a window: ") + SDL_GetError());
  FSdlWindows[&window] = sdl;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!FX11Display && SDL_GetWindowWMInfo(sdl, &info) && info.subsystem == SDL_SYSWM_X11) {
    FX11Display = info.info.x11.display;
    FDesktop = std::make_unique<TX11Desktop>(static_cast<Display*>(FX11Display));
  }
  ApplyShape(window);
  WindowMinimumSizeChanged(window);
  // Made now, while the picture is not ready: the server touches its pages meanwhile.
  Framebuffer(window);
  window.UpdateButtons();
}

TX11Framebuffer* TSdlBackend::Framebuffer(const TNativeWindow& window) {
  SDL_Window* sdl = SdlWindow(window);
  if (!FDesktop || FSharedMemoryRefused || !sdl) return nullptr;
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  std::unique_ptr<TX11Framebuffer>& framebuffer = FFramebuffers[&window];
  if (framebuffer && framebuffer->Width() == w && framebuffer->Height() == h)
    return framebuffer.get();
  framebuffer.reset();
  framebuffer = TX11Framebuffer::Create(FDesktop->XDisplay(), XWindow(window), w, h);
  if (!framebuffer) {
    FFramebuffers.erase(&window);
    FSharedMemoryRefused = true;
    return nullptr;
  }
  return framebuffer.get();
}

TX11Framebuffer* TSdlBackend::CurrentFramebuffer(const TNativeWindow& window) const {
  auto it = FFramebuffers.find(&window);
  return it == FFramebuffers.end() ? nullptr : it->second.get();
}

unsigned long TSdlBackend::XWindow(const TNativeWindow& window) const {
  SDL_Window* sdl = SdlWindow(window);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return None;
  return info.info.x11.window;
}

void TSdlBackend::ApplyShape(TNativeWindow& window) {
  if (!FDesktop || window.Style() != TWindowStyle::Titled) return;
  unsigned long x = XWindow(window);
  if (x == None) return;
  const NSRect& f = window.Frame();
  FDesktop->ShapeRoundedTop(x, int(std::ceil(f.Size.Width * FScale)),
                            int(std::ceil(f.Size.Height * FScale)),
                            TFrameView::CornerRadius * FScale);
}

bool TSdlBackend::CanMinimize() const {
  // Elsewhere than on X11 a compositor always runs and brings windows back.
  return !FDesktop || FDesktop->HasWindowManager();
}

bool TSdlBackend::BeginSystemMoveResize(TNativeWindow& window, NSPoint screen, uint8_t edges) {
  if (!HasWindowManager()) return false;
  unsigned long x = XWindow(window);
  if (x == None) return false;
  FDesktop->BeginMoveResize(x, int(std::lround(screen.X * FScale)),
                            int(std::lround(screen.Y * FScale)), edges, Button1);
  return true;
}

bool TSdlBackend::RequestZoom(TNativeWindow& window, bool maximize) {
  if (FServerChange) return true; // the server has done it; the frame follows from it
  SDL_Window* sdl = SdlWindow(window);
  if (!sdl || !HasWindowManager()) return false;
  if (maximize)
    SDL_MaximizeWindow(sdl);
  else
    SDL_RestoreWindow(sdl);
  return true;
}

void TSdlBackend::WindowMinimumSizeChanged(TNativeWindow& window) {
  SDL_Window* sdl = SdlWindow(window);
  if (!sdl || window.Style() != TWindowStyle::Titled) return;
  // On X11 this is the minimum size of WM_NORMAL_HINTS, in pixels.
  const NSSize minimum = window.MinimumSize();
  SDL_SetWindowMinimumSize(sdl, int(std::ceil(minimum.Width * FScale)),
                           int(std::ceil(minimum.Height * FScale)));
}

void TSdlBackend::WindowMinimized(TNativeWindow& window) {
  if (SDL_Window* sdl = SdlWindow(window); sdl && !FServerChange) SDL_MinimizeWindow(sdl);
  TBackend::WindowHidden(window);
}

void TSdlBackend::WindowDeminimized(TNativeWindow& window) {
  if (SDL_Window* sdl = SdlWindow(window); sdl && !FServerChange) SDL_RestoreWindow(sdl);
  TBackend::WindowShown(window);
}

void TSdlBackend::WindowDestroying(TNativeWindow& window) {
  FFramebuffers.erase(&window);
  if (SDL_Window* sdl = SdlWindow(window)) SDL_DestroyWindow(sdl);
  FSdlWindows.erase(&window);
}

void TSdlBackend::WindowShown(TNativeWindow& window) {
  SDL_Window* sdl = SdlWindow(window);
  // Stacked and activated first, then drawn, then mapped: the window comes up with its whole
  // picture, not as a black rectangle that its first drawing fills in later. SDL returns once
  // the server has mapped it, and the picture is put on it then (Present passes over an
  // unmapped window), not when the mapping's events have come round the loop.
  TBackend::WindowShown(window);
  if (!sdl) return;
  window.Display();
  window.PresentAllAgain();
  SDL_ShowWindow(sdl);
  // Without a manager nobody gives a new window the keyboard: it takes it, as a manager would
  // give it, before its picture shows. Taken later, it would take the keyboard back from a
  // window that a person (or a script) focused on seeing this one appear.
  if (FDesktop && !HasWindowManager() && window.Style() == TWindowStyle::Titled)
    SDL_SetWindowInputFocus(sdl);
  window.Display();
}

void TSdlBackend::WindowHidden(TNativeWindow& window) {
  if (SDL_Window* sdl = SdlWindow(window)) SDL_HideWindow(sdl);
  TBackend::WindowHidden(window);
}

void TSdlBackend::WindowFrameChanged(TNativeWindow& window) {
  SDL_Window* sdl = SdlWindow(window);
  if (!sdl) return;
  if (FServerChange) {
    ApplyShape(window);
    return;
  }
  const NSRect& f = window.Frame();
  SDL_SetWindowTitle(sdl, window.Caption().c_str());
  SDL_SetWindowPosition(sdl, int(std::lround(f.Origin.X * FScale)),
                        int(std::lround(f.Origin.Y * FScale)));
  int w = int(std::ceil(f.Size.Width * FScale)), h = int(std::ceil(f.Size.Height * FScale));
  int oldW = 0, oldH = 0;
  SDL_GetWindowSize(sdl, &oldW, &oldH);
  if (w != oldW || h != oldH) {
    SDL_SetWindowSize(sdl, w, h);
    ApplyShape(window);
  }
}

void TSdlBackend::StackingChanged() {
  if (ZOrder().empty()) return;
  if (SDL_Window* sdl = SdlWindow(*ZOrder().back())) SDL_RaiseWindow(sdl);
}

void TSdlBackend::CaptureChanged(bool captured) {
  SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

std::optional<TPixelBuffer> TSdlBackend::ScreenBuffer(TNativeWindow& window) {
  if (TX11Framebuffer* framebuffer = Framebuffer(window))
    return TPixelBuffer{framebuffer->Pixels(), framebuffer->Width(), framebuffer->Height(),
                        framebuffer->Stride()};
  SDL_Window* sdl = SdlWindow(window);
  SDL_Surface* target = sdl ? SDL_GetWindowSurface(sdl) : nullptr;
  // 32-bit pixels with red, green and blue where Cairo keeps them (the fourth byte, Cairo's
  // alpha, the screen ignores), in memory that needs no locking.
  if (!target || SDL_MUSTLOCK(target) || target->format->BytesPerPixel != 4 ||
      target->format->Rmask != 0xFF0000u || target->format->Gmask != 0xFF00u ||
      target->format->Bmask != 0xFFu || target->pitch % 4 != 0)
    return std::nullopt;
  return TPixelBuffer{static_cast<uint8_t*>(target->pixels), target->w, target->h, target->pitch};
}

void TSdlBackend::Present(TNativeWindow& window, const cairo_region_t* damage) {
  SDL_Window* sdl = SdlWindow(window);
  // An unmapped window shows nothing: what it drew is put on the screen whole once it is
  // mapped (WindowShown).
  if (!sdl || !(SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN)) return;
  // The screen's pixels: our framebuffer's, else SDL's window surface's.
  TX11Framebuffer* framebuffer = CurrentFramebuffer(window);
  SDL_Surface* sdlTarget = framebuffer ? nullptr : SDL_GetWindowSurface(sdl);
  if (!framebuffer && !sdlTarget) return;
  struct {
    uint8_t* Pixels;
    int Pitch, Width, Height, BytesPerPixel;
    uint32_t Format;
  } const screen = framebuffer
      ? decltype(screen){framebuffer->Pixels(), framebuffer->Stride(), framebuffer->Width(),
                         framebuffer->Height(), 4, SDL_PIXELFORMAT_ARGB8888}
      : decltype(screen){static_cast<uint8_t*>(sdlTarget->pixels), sdlTarget->pitch, sdlTarget->w,
                         sdlTarget->h, sdlTarget->format->BytesPerPixel, sdlTarget->format->format};

  cairo_surface_t* source = window.Surface();
  uint8_t* src = cairo_image_surface_get_data(source);
  int srcStride = cairo_image_surface_get_stride(source);
  int w = std::min(cairo_image_surface_get_width(source), screen.Width);
  int h = std::min(cairo_image_surface_get_height(source), screen.Height);
  // Where the window drew into the screen's buffer itself there is nothing to copy.
  const bool lent = src == screen.Pixels;

  std::vector<SDL_Rect> rects;
  if (sdlTarget && SDL_MUSTLOCK(sdlTarget)) SDL_LockSurface(sdlTarget);
  for (int i = 0, n = cairo_region_num_rectangles(damage); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(damage, i, &r);
    int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    int x1 = std::min(w, r.x + r.width), y1 = std::min(h, r.y + r.height);
    if (x1 <= x0 || y1 <= y0) continue;
    // Cairo's ARGB32 is SDL's ARGB8888 in native byte order; SDL converts when the screen's
    // buffer differs, and copies rows when it does not.
    if (!lent)
      SDL_ConvertPixels(x1 - x0, y1 - y0, SDL_PIXELFORMAT_ARGB8888, src + y0 * srcStride + x0 * 4,
                        srcStride, screen.Format,
                        screen.Pixels + y0 * screen.Pitch + x0 * screen.BytesPerPixel, screen.Pitch);
    rects.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  // In the screen's buffer the corners are made opaque in place: a later drawing of them starts
  // from cleared pixels, and an opaque pixel is left as it is.
  if (window.Style() == TWindowStyle::Titled && screen.BytesPerPixel == 4)
    OpaqueCorners(src, srcStride, screen.Pixels, screen.Pitch, w, h, TFrameView::CornerRadius * FScale);
  if (sdlTarget && SDL_MUSTLOCK(sdlTarget)) SDL_UnlockSurface(sdlTarget);
  if (rects.empty()) return;
  if (framebuffer) {
    for (const SDL_Rect& r : rects)
      framebuffer->Put(r.x, r.y, r.w, r.h);
    framebuffer->Finish();
  } else {
    SDL_UpdateWindowSurfaceRects(sdl, rects.data(), int(rects.size()));
  }
}

NSPoint TSdlBackend::GlobalPointer() const {
  if (FButtonRoot) return {FButtonRoot->X / FScale, FButtonRoot->Y / FScale};
  int x = 0, y = 0;
  // SDL answers X11's global pointer from a cache that only raw input events refresh, which
  // synthetic input (xdotool, remote desktops) never sends; ask the server instead.
  if (FX11Display) {
    ::Window root, child;
    int winX, winY;
    unsigned mask;
    if (XQueryPointer(static_cast<Display*>(FX11Display),
                      DefaultRootWindow(static_cast<Display*>(FX11Display)), &root, &child, &x, &y,
                      &winX, &winY, &mask))
      return {x / FScale, y / FScale};
  }
  SDL_GetGlobalMouseState(&x, &y);
  return {x / FScale, y / FScale};
}

void TSdlBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    HandleEvent(event);
}

bool TSdlBackend::WaitEvents(std::optional<uint64_t> timeoutMs) {
  SDL_Event event;
  int timeout = timeoutMs ? int(std::min<uint64_t>(*timeoutMs, 1u << 30)) : -1;
  if (SDL_WaitEventTimeout(&event, timeout)) {
    HandleEvent(event);
    PollEvents();
  }
  return true;
}

void TSdlBackend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
  case SDL_QUIT:
    Terminate();
    break;
  case SDL_SYSWMEVENT:
    if (event.syswm.msg->subsystem == SDL_SYSWM_X11) HandleXEvent(event.syswm.msg->msg.x11.event);
    break;
  case SDL_MOUSEMOTION:
    // On X11 the X events bring the motions SDL drops (HandleXEvent); the same position twice
    // changes nothing.
    DispatchMouseMove(GlobalPointer(), ShiftFromSdl(SDL_GetModState(), event.motion.state));
    break;
  case SDL_MOUSEBUTTONDOWN: {
    TNativeWindow* window = FindWindow(event.button.windowID);
    // Without a manager a click does not move the keyboard focus: the window takes it.
    if (window && window->Style() == TWindowStyle::Titled && FDesktop && !HasWindowManager())
      if (unsigned long x = XWindow(*window); x != None) FDesktop->TakeFocus(x);
    DispatchMouseDown(GlobalPointer(), ButtonFromSdl(event.button.button),
                      ShiftFromSdl(SDL_GetModState(), SDL_GetMouseState(nullptr, nullptr)),
                      event.button.clicks);
    FButtonRoot.reset();
    break;
  }
  case SDL_MOUSEBUTTONUP:
    DispatchMouseUp(GlobalPointer(), ButtonFromSdl(event.button.button),
                    ShiftFromSdl(SDL_GetModState(), SDL_GetMouseState(nullptr, nullptr)));
    FButtonRoot.reset();
    break;
  case SDL_MOUSEWHEEL: {
    float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    DispatchMouseWheel(GlobalPointer(), sign * event.wheel.preciseX, sign * event.wheel.preciseY,
                       ShiftFromSdl(SDL_GetModState(), 0));
    FButtonRoot.reset();
    break;
  }
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    TKeyEventArgs args;
    args.Key = KeyFromSdl(event.key.keysym.sym);
    args.Shift = ShiftFromSdl(event.key.keysym.mod, 0);
    args.IsRepeat = event.key.repeat != 0;
    if (event.type == SDL_KEYDOWN)
      DispatchKeyDown(args);
    else
      DispatchKeyUp(args);
    break;
  }
  case SDL_TEXTINPUT:
    DispatchTextInput(event.text.text);
    break;
  case SDL_WINDOWEVENT:
    if (TNativeWindow* window = FindWindow(event.window.windowID))
      HandleWindowEvent(*window, event.window);
    break;
  default:
    break;
  }
}

void TSdlBackend::HandleXEvent(const XEvent& event) {
  switch (event.type) {
  case MotionNotify:
    DispatchMouseMove({event.xmotion.x_root / FScale, event.xmotion.y_root / FScale},
                      ShiftFromX(event.xmotion.state));
    break;
  case ButtonPress:
  case ButtonRelease:
    if (!(event.type == ButtonRelease && IsWheelButton(event.xbutton.button)))
      FButtonRoot = NSPoint{float(event.xbutton.x_root), float(event.xbutton.y_root)};
    break;
  case FocusOut:
    // SDL passes over some of these (a focus that went by way of the pointer or of a grab), and
    // a manager may move the keyboard without one reaching a window that never had it: the
    // server's own answer decides.
    DeactivateUnlessFocused();
    break;
  default:
    if (!FDesktop) break;
    switch (FDesktop->HandleEvent(event)) {
    case TX11Desktop::TChange::WindowManager:
      for (auto& window : Windows())
        window->UpdateButtons();
      break;
    case TX11Desktop::TChange::ActiveWindow:
      DeactivateUnlessFocused();
      break;
    case TX11Desktop::TChange::Nothing:
      break;
    }
    break;
  }
}

void TSdlBackend::HandleWindowEvent(TNativeWindow& window, const SDL_WindowEvent& event) {
  // With a manager the server's frame and state are the truth; without one the window's own.
  const bool managed = HasWindowManager() || !FDesktop;
  switch (event.event) {
  case SDL_WINDOWEVENT_EXPOSED:
    // The server lost the window's pixels or mapped it again: everything is copied again, and
    // nothing drawn again that did not change.
    window.PresentAllAgain();
    break;
  case SDL_WINDOWEVENT_SIZE_CHANGED:
    if (managed && window.Style() == TWindowStyle::Titled)
      ServerChange([&] {
        window.SetFrame(NSRect{window.Frame().Origin, {event.data1 / FScale, event.data2 / FScale}});
      });
    // SDL made its window buffer anew, possibly at the old address, and it holds nothing.
    window.SurfaceLost();
    break;
  case SDL_WINDOWEVENT_MOVED:
    if (managed && window.Style() == TWindowStyle::Titled)
      ServerChange([&] {
        window.SetFrame(NSRect{{event.data1 / FScale, event.data2 / FScale}, window.Frame().Size});
      });
    break;
  case SDL_WINDOWEVENT_MINIMIZED:
    ServerChange([&] { window.SetState(TWindowState::Minimized); });
    break;
  case SDL_WINDOWEVENT_MAXIMIZED:
    ServerChange([&] { window.SetState(TWindowState::Maximized); });
    break;
  case SDL_WINDOWEVENT_SHOWN:
  case SDL_WINDOWEVENT_RESTORED:
    // Mapped again after being iconified, or restored from either state by the manager.
    if (window.State() == TWindowState::Minimized ||
        (event.event == SDL_WINDOWEVENT_RESTORED && window.State() == TWindowState::Maximized))
      ServerChange([&] { window.SetState(TWindowState::Normal); });
    window.PresentAllAgain();
    break;
  case SDL_WINDOWEVENT_LEAVE:
    DispatchMouseLeave(&window);
    break;
  case SDL_WINDOWEVENT_FOCUS_GAINED:
    if (window.Style() == TWindowStyle::Titled) Activate(&window);
    break;
  case SDL_WINDOWEVENT_FOCUS_LOST:
    DeactivateUnlessFocused();
    break;
  case SDL_WINDOWEVENT_CLOSE:
    window.PerformClose();
    break;
  default:
    break;
  }
}

void TSdlBackend::DeactivateUnlessFocused() {
  // Focus may be moving to another of our windows; decide once the events have settled.
  Post([this] {
    if (!HasKeyboard()) {
      CloseAllPopups();
      DeactivateAll();
    }
  });
}

bool TSdlBackend::HasKeyboard() const {
  // Keys that follow the pointer go to whichever window it is over: SDL knows which.
  const std::optional<unsigned long> focus = FDesktop ? FDesktop->KeyboardFocus() : std::nullopt;
  if (!focus) return SDL_GetKeyboardFocus() != nullptr;
  if (*focus == None) return false;
  for (const auto& [window, sdl] : FSdlWindows)
    if (XWindow(*window) == *focus) return true;
  return false;
}

} // namespace Native
