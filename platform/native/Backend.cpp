/*
 * Implements the behaviour shared by every backend: FWindows owns the windows, while FZOrder lists
 * the shown ones from bottom to top with popups kept above titled windows. FActive, FCapture,
 * FHover and FPointerOwner track windows that input depends on. Pointer input goes to the window a
 * press went to while it tracks the pointer, else to the capture, else to the topmost window under
 * the point; keys and text go to the active window's delegate. HandleMessages is one turn of the
 * loop (events, due timers, posted tasks, drawing), and Run and RunModal repeat it.
 */
#include "platform/native/Backend.h"

#include "platform/native/DisplayScale.h"
#include "platform/native/OffscreenBackend.h"
#include "platform/native/SdlBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Native {

TBackend::~TBackend() = default;

void TBackend::DestroyAllWindows() {
  // The backend is going away: nobody is told about the activation changes of its teardown.
  for (auto& w : FWindows) w->SetDelegate(nullptr);
  // DestroyWindow erases each window from FWindows, so taking the back window every time empties
  // the vector.
  while (!FWindows.empty())
    DestroyWindow(FWindows.back().get());
}

TNativeWindow* TBackend::CreateWindow(const TWindowParams& params) {
  FWindows.push_back(std::make_unique<TNativeWindow>(*this, params, DisplayScale()));
  TNativeWindow* window = FWindows.back().get();
  WindowCreated(*window);
  return window;
}

void TBackend::DestroyWindow(TNativeWindow* window) {
  auto it =
      std::find_if(FWindows.begin(), FWindows.end(), [&](auto& w) { return w.get() == window; });
  // A pointer this backend does not own, or one already destroyed, is ignored.
  if (it == FWindows.end()) return;
  window->SetDelegate(nullptr);
  window->Hide();
  // Hover and pointer owner are cleared before the erase so that neither is left pointing at a
  // freed window.
  if (FHover == window) FHover = nullptr;
  if (FPointerOwner == window) FPointerOwner = nullptr;
  WindowDestroying(*window);
  FWindows.erase(it);
}

void TBackend::RemoveFromStack(TNativeWindow* window) {
  FZOrder.erase(std::remove(FZOrder.begin(), FZOrder.end(), window), FZOrder.end());
}

void TBackend::WindowShown(TNativeWindow& window) {
  // Removing the window first keeps a single entry when a window is shown twice; BringToFront then
  // moves a titled window below the first popup.
  RemoveFromStack(&window);
  FZOrder.push_back(&window);
  BringToFront(&window);
  if (window.Style() == TWindowStyle::Titled) Activate(&window);
}

void TBackend::WindowHidden(TNativeWindow& window) {
  RemoveFromStack(&window);
  if (FCapture == &window) ReleaseCapture();
  if (FHover == &window) FHover = nullptr;
  if (FPointerOwner == &window) FPointerOwner = nullptr;
  // Hiding the active window hands activation to the topmost titled window still on the stack;
  // this window was removed first, so it cannot pick itself.
  if (FActive == &window) {
    FActive = nullptr;
    window.SetActive(false);
    ActivateTopmost();
  }
  StackingChanged();
}

void TBackend::ActivateTopmost() {
  for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it)
    if ((*it)->Style() == TWindowStyle::Titled) {
      Activate(*it);
      return;
    }
}

void TBackend::Activate(TNativeWindow* window) {
  // Null, hidden and popup windows are never made active; an already active window is still
  // brought to the front.
  if (!window || !window->IsVisible() || window->Style() != TWindowStyle::Titled) return;
  BringToFront(window);
  if (window == FActive) return;
  TNativeWindow* old = FActive;
  // FActive changes before either window is told, so both notifications already see the new active
  // window.
  FActive = window;
  if (old) old->SetActive(false);
  window->SetActive(true);
}

void TBackend::DeactivateAll() {
  TNativeWindow* old = FActive;
  FActive = nullptr;
  if (old) old->SetActive(false);
}

void TBackend::BringToFront(TNativeWindow* window) {
  auto it = std::find(FZOrder.begin(), FZOrder.end(), window);
  if (it == FZOrder.end()) return;
  FZOrder.erase(it);
  // Popups stay above every titled window.
  auto pos = FZOrder.end();
  // Example: with the stack [T1, T2, P1], bringing T1 forward erases it to give [T2, P1], finds P1
  // at index 1 and inserts there, giving [T2, T1, P1]. A popup goes to the very end.
  if (window->Style() == TWindowStyle::Titled)
    pos = std::find_if(FZOrder.begin(), FZOrder.end(),
                       [](TNativeWindow* w) { return w->Style() == TWindowStyle::Popup; });
  FZOrder.insert(pos, window);
  StackingChanged();
}

void TBackend::SendToBack(TNativeWindow* window) {
  auto it = std::find(FZOrder.begin(), FZOrder.end(), window);
  if (it == FZOrder.end()) return;
  FZOrder.erase(it);
  // The window goes to the bottom whatever its style, popups included.
  FZOrder.insert(FZOrder.begin(), window);
  StackingChanged();
}

TNativeWindow* TBackend::WindowAt(NSPoint screen) const {
  for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it)
    if ((*it)->IsVisible() && (*it)->Frame().Contains(screen)) return *it;
  return nullptr;
}

// Passing nullptr works as a release, but unlike ReleaseCapture it reports CaptureChanged(false)
// even when nothing was captured.
void TBackend::SetCapture(TNativeWindow* window) {
  FCapture = window;
  CaptureChanged(window != nullptr);
}

void TBackend::ReleaseCapture() {
  if (!FCapture) return;
  FCapture = nullptr;
  CaptureChanged(false);
}

TNativeWindow* TBackend::PointerTarget(NSPoint screen) const {
  if (FPointerOwner && FPointerOwner->IsTrackingPointer()) return FPointerOwner;
  if (FCapture) return FCapture;
  return WindowAt(screen);
}

void TBackend::SetHover(TNativeWindow* window) {
  // Only the old hover window is told that the pointer left; no enter is sent from here.
  if (window == FHover) return;
  if (FHover) FHover->HandleMouseLeave();
  FHover = window;
}

void TBackend::DispatchMouseMove(NSPoint screen, TShiftState shift) {
  TNativeWindow* target = PointerTarget(screen);
  SetHover(target);
  if (target) target->HandleMouseMove(screen, shift);
}

void TBackend::DispatchMouseDown(NSPoint screen, TMouseButton button, TShiftState shift,
                                 int clickCount) {
  TNativeWindow* target = PointerTarget(screen);
  // While any popup is open, a press that lands on no popup closes every popup and is consumed: it
  // reaches no window and activates nothing.
  if (!target || target->Style() != TWindowStyle::Popup) {
    bool hadPopups = std::any_of(FZOrder.begin(), FZOrder.end(), [](TNativeWindow* w) {
      return w->Style() == TWindowStyle::Popup;
    });
    if (hadPopups) {
      CloseAllPopups();
      return;
    }
  }
  if (!target) return;
  if (target->Style() == TWindowStyle::Titled) Activate(target);
  SetHover(target);
  // Later moves and the release go to this window while it tracks the pointer, even outside its
  // frame.
  FPointerOwner = target;
  target->HandleMouseDown(screen, button, shift, clickCount);
}

void TBackend::DispatchMouseUp(NSPoint screen, TMouseButton button, TShiftState shift) {
  TNativeWindow* target = PointerTarget(screen);
  if (target) target->HandleMouseUp(screen, button, shift);
  // The pointer may have come to rest over another window.
  DispatchMouseMove(screen, shift);
}

void TBackend::DispatchMouseWheel(NSPoint screen, float dx, float dy, TShiftState shift) {
  if (TNativeWindow* target = PointerTarget(screen))
    target->HandleMouseWheel(screen, dx, dy, shift);
}

void TBackend::DispatchMouseLeave(TNativeWindow* window) {
  // While a press is being tracked, leave events are ignored, so the hover stays on the pressed
  // window.
  if (FPointerOwner && FPointerOwner->IsTrackingPointer()) return;
  if (FHover == window) SetHover(nullptr);
}

void TBackend::DispatchKeyDown(const TKeyEventArgs& args) {
  if (FActive && FActive->Delegate()) FActive->Delegate()->KeyDown(args);
}

void TBackend::DispatchKeyUp(const TKeyEventArgs& args) {
  if (FActive && FActive->Delegate()) FActive->Delegate()->KeyUp(args);
}

void TBackend::DispatchTextInput(const std::string& text) {
  if (FActive && FActive->Delegate()) FActive->Delegate()->TextInput(text);
}

void TBackend::CloseAllPopups() {
  // The popups are collected first because Close may change FZOrder; they are then closed from the
  // topmost down.
  std::vector<TNativeWindow*> popups;
  for (TNativeWindow* w : FZOrder)
    if (w->Style() == TWindowStyle::Popup) popups.push_back(w);
  for (auto it = popups.rbegin(); it != popups.rend(); ++it)
    (*it)->Close();
}

TTimerQueue::TTimerId TBackend::SetTimer(uint32_t intervalMs, std::function<void()> callback) {
  return FTimers.SetTimer(NowMs(), intervalMs, std::move(callback));
}

bool TBackend::KillTimer(TTimerQueue::TTimerId id) {
  return FTimers.KillTimer(id);
}

void TBackend::Post(std::function<void()> task) {
  FPosted.push_back(std::move(task));
}

void TBackend::DisplayAll() {
  for (auto& w : FWindows)
    w->Display();
}

bool TBackend::HandleMessages(bool wait) {
  bool alive = true;
  // Pending posted tasks turn a wait into a poll so they run at once. The wait ends at the next
  // timer, for example 50 ms when a timer is due at 1050 and the clock reads 1000, and it is 0
  // when a timer is overdue. With no timer it waits without limit.
  if (wait && FPosted.empty()) {
    std::optional<uint64_t> timeout;
    if (auto next = FTimers.NextDue()) {
      uint64_t now = NowMs();
      timeout = *next > now ? *next - now : 0;
    }
    alive = WaitEvents(timeout);
  } else {
    PollEvents();
  }
  FTimers.FireDue(NowMs());
  // Tasks posted by these tasks wait for the next turn.
  for (size_t n = FPosted.size(); n > 0 && !FPosted.empty(); --n) {
    auto task = std::move(FPosted.front());
    FPosted.pop_front();
    task();
  }
  DisplayAll();
  // Only WaitEvents can make this false; a poll always keeps the loop alive.
  return alive;
}

void TBackend::Run() {
  while (!FTerminated && HandleMessages(true)) {
  }
}

int TBackend::RunModal(TNativeWindow& window) {
  // Resetting the result keeps a result left from an earlier modal run from ending this loop at
  // once.
  window.SetModalResult(TNativeWindow::mrNone);
  window.Show();
  Activate(&window);
  while (!FTerminated && window.IsShown() && window.ModalResult() == TNativeWindow::mrNone)
    if (!HandleMessages(true)) break;
  int result = window.ModalResult();
  window.Hide();
  // Example: a window closed or hidden while still at mrNone answers mrCancel.
  return result == TNativeWindow::mrNone ? TNativeWindow::mrCancel : result;
}

TBackendKind ChooseBackendKind() {
  const char* choice = std::getenv("KIVRA_BACKEND");
  // An explicit choice wins; any other value falls through to detecting a display.
  if (choice && std::strcmp(choice, "offscreen") == 0) return TBackendKind::Offscreen;
  if (choice && std::strcmp(choice, "sdl") == 0) return TBackendKind::Sdl;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // The offscreen backend is chosen only when both DISPLAY and WAYLAND_DISPLAY are unset or empty;
  // either one being non-empty selects SDL.
  if ((!display || !*display) && (!wayland || !*wayland)) return TBackendKind::Offscreen;
  return TBackendKind::Sdl;
}

std::unique_ptr<TBackend> CreateBackend(TBackendKind kind) {
  // Any kind other than Sdl yields the offscreen backend.
  if (kind == TBackendKind::Sdl) return std::make_unique<TSdlBackend>();
  // The headless screen takes the display's scale by the same rule as a real one.
  return std::make_unique<TOffscreenBackend>(DetectDisplayScale());
}

} // namespace Native
