/*
 * Keeps the process-wide focus ring maker in a function-local static, created on first use.
 */
#include "platform/fmx/FocusRing.h"

namespace Fmx {

namespace {
TFocusRingMaker& Maker() {
  static TFocusRingMaker maker;
  return maker;
}
} // namespace

void SetFocusRingMaker(TFocusRingMaker maker) { Maker() = std::move(maker); }

const TFocusRingMaker& FocusRingMaker() { return Maker(); }

} // namespace Fmx
