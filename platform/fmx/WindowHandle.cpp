/*
 * Keeps a process-wide map from native window to handle so FindForm can get from a window back to
 * its form. A handle enters the map only when it has both a window and a form, and leaves it in
 * ReleaseWnd, which the destructor also calls.
 */
#include "platform/fmx/WindowHandle.h"

#include <unordered_map>

namespace Fmx {

namespace {
// Native window to the handle that holds it, for finding the form of a window.
std::unordered_map<const Native::TNativeWindow*, TWindowHandle*>& Handles() {
  static std::unordered_map<const Native::TNativeWindow*, TWindowHandle*> handles;
  return handles;
}
} // namespace

TWindowHandle::TWindowHandle(Native::TNativeWindow* wnd, TCommonCustomForm* form,
                             std::unique_ptr<Native::TWindowDelegate> delegate)
    : FWnd(wnd), FForm(form), FDelegate(std::move(delegate)) {
  if (FWnd && FForm) Handles()[FWnd] = this;
  if (FWnd && FDelegate) FWnd->SetDelegate(FDelegate.get());
}

TWindowHandle::~TWindowHandle() { ReleaseWnd(); }

void TWindowHandle::ReleaseWnd() {
  if (!FWnd) return;
  auto it = Handles().find(FWnd);
  // Only this handle's own entry is erased: a later handle for the same window overwrites the
  // entry, and the older one must not remove it.
  if (it != Handles().end() && it->second == this) Handles().erase(it);
  // The delegate is detached only if it is still the one this handle set.
  if (FDelegate && FWnd->Delegate() == FDelegate.get()) FWnd->SetDelegate(nullptr);
  FWnd = nullptr;
}

TCommonCustomForm* TWindowHandle::FindForm(const Native::TNativeWindow* wnd) {
  auto it = Handles().find(wnd);
  return it == Handles().end() ? nullptr : it->second->Form();
}

} // namespace Fmx
