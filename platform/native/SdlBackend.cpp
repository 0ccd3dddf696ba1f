#include "platform/native/SdlBackend.h"

#include "platform/native/DisplayScale.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cmath>
#include <cstdio>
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

TShiftState ShiftFromSdl(uint16_t mod, uint32_t buttons) {
  TShiftState shift = 0;
  if (mod & KMOD_SHIFT) shift |= ssShift;
  if (mod & KMOD_ALT) shift |= ssAlt;
  if (mod & KMOD_CTRL) shift |= ssCtrl;
  if (mod & KMOD_GUI) shift |= ssCommand;
  if (buttons & SDL_BUTTON_LMASK) shift |= ssLeft;
  if (buttons & SDL_BUTTON_RMASK) shift |= ssRight;
  if (buttons & SDL_BUTTON_MMASK) shift |= ssMiddle;
  return shift;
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

} // namespace

TSdlBackend::TSdlBackend() {
  // SDL's accelerated window surface goes through a software GL framebuffer that costs memory
  // and start-up time for nothing here; the plain shared-memory surface is enough.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Installed before the video subsystem starts: SDL keeps the handler it finds, chains to it,
  // and puts it back when it shuts down, while errors of the closing display still arrive.
  XSetErrorHandler(ReportXError);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  FScale = DetectDisplayScale();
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
  if (!FX11Display && SDL_GetWindowWMInfo(sdl, &info) && info.subsystem == SDL_SYSWM_X11)
    FX11Display = info.info.x11.display;
}

void TSdlBackend::WindowDestroying(TNativeWindow& window) {
  if (SDL_Window* sdl = SdlWindow(window)) SDL_DestroyWindow(sdl);
  FSdlWindows.erase(&window);
}

void TSdlBackend::WindowShown(TNativeWindow& window) {
  if (SDL_Window* sdl = SdlWindow(window)) SDL_ShowWindow(sdl);
  TBackend::WindowShown(window);
}

void TSdlBackend::WindowHidden(TNativeWindow& window) {
  if (SDL_Window* sdl = SdlWindow(window)) SDL_HideWindow(sdl);
  TBackend::WindowHidden(window);
}

void TSdlBackend::WindowFrameChanged(TNativeWindow& window) {
  SDL_Window* sdl = SdlWindow(window);
  if (!sdl) return;
  const NSRect& f = window.Frame();
  SDL_SetWindowTitle(sdl, window.Caption().c_str());
  SDL_SetWindowPosition(sdl, int(std::lround(f.Origin.X * FScale)),
                        int(std::lround(f.Origin.Y * FScale)));
  int w = int(std::ceil(f.Size.Width * FScale)), h = int(std::ceil(f.Size.Height * FScale));
  int oldW = 0, oldH = 0;
  SDL_GetWindowSize(sdl, &oldW, &oldH);
  if (w != oldW || h != oldH) SDL_SetWindowSize(sdl, w, h);
}

void TSdlBackend::StackingChanged() {
  if (ZOrder().empty()) return;
  if (SDL_Window* sdl = SdlWindow(*ZOrder().back())) SDL_RaiseWindow(sdl);
}

void TSdlBackend::CaptureChanged(bool captured) {
  SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

void TSdlBackend::Present(TNativeWindow& window, const cairo_region_t* damage) {
  SDL_Window* sdl = SdlWindow(window);
  SDL_Surface* target = sdl ? SDL_GetWindowSurface(sdl) : nullptr;
  if (!target) return;
  cairo_surface_t* source = window.Surface();
  const uint8_t* src = cairo_image_surface_get_data(source);
  int srcStride = cairo_image_surface_get_stride(source);
  int w = std::min(cairo_image_surface_get_width(source), target->w);
  int h = std::min(cairo_image_surface_get_height(source), target->h);

  std::vector<SDL_Rect> rects;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  for (int i = 0, n = cairo_region_num_rectangles(damage); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(damage, i, &r);
    int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    int x1 = std::min(w, r.x + r.width), y1 = std::min(h, r.y + r.height);
    if (x1 <= x0 || y1 <= y0) continue;
    // Cairo's ARGB32 is SDL's ARGB8888 in native byte order; SDL converts when the window
    // surface differs, and copies rows when it does not.
    SDL_ConvertPixels(x1 - x0, y1 - y0, SDL_PIXELFORMAT_ARGB8888, src + y0 * srcStride + x0 * 4,
                      srcStride, target->format->format,
                      static_cast<uint8_t*>(target->pixels) + y0 * target->pitch +
                          x0 * target->format->BytesPerPixel,
                      target->pitch);
    rects.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(sdl, rects.data(), int(rects.size()));
}

NSPoint TSdlBackend::GlobalPointer() const {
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
  case SDL_MOUSEMOTION:
    DispatchMouseMove(GlobalPointer(), ShiftFromSdl(SDL_GetModState(), event.motion.state));
    break;
  case SDL_MOUSEBUTTONDOWN:
    DispatchMouseDown(GlobalPointer(), ButtonFromSdl(event.button.button),
                      ShiftFromSdl(SDL_GetModState(), SDL_GetMouseState(nullptr, nullptr)),
                      event.button.clicks);
    break;
  case SDL_MOUSEBUTTONUP:
    DispatchMouseUp(GlobalPointer(), ButtonFromSdl(event.button.button),
                    ShiftFromSdl(SDL_GetModState(), SDL_GetMouseState(nullptr, nullptr)));
    break;
  case SDL_MOUSEWHEEL: {
    float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    DispatchMouseWheel(GlobalPointer(), sign * event.wheel.preciseX, sign * event.wheel.preciseY,
                       ShiftFromSdl(SDL_GetModState(), 0));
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
  case SDL_WINDOWEVENT: {
    TNativeWindow* window = FindWindow(event.window.windowID);
    if (!window) break;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The surface was lost or reallocated: everything must be copied again.
      window->InvalidateAll();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      DispatchMouseLeave(window);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (window->Style() == TWindowStyle::Titled) Activate(window);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Focus may be moving to another of our windows; decide once the events have settled.
      Post([this] {
        if (SDL_GetKeyboardFocus() == nullptr) {
          CloseAllPopups();
          DeactivateAll();
        }
      });
      break;
    case SDL_WINDOWEVENT_CLOSE:
      window->PerformClose();
      break;
    default:
      // Moves and sizes come from the window itself (its frame is the truth); the server's
      // echoes of them arrive late and are ignored.
      break;
    }
    break;
  }
  default:
    break;
  }
}

} // namespace Native
