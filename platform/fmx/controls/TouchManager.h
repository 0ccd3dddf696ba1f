#pragma once
// TTouchManager: what a control stores about touch input. Only the set of gestures the control
// answers to is kept; the desktop backends deliver no gestures, so the set has no effect yet.

#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

namespace Fmx {

enum class TInteractiveGesture { Zoom, Pan, Rotate, TwoFingerTap, PressAndTap, LongTap, DoubleTap };
FMX_ENUM_TYPE(TInteractiveGesture, "Zoom", "Pan", "Rotate", "TwoFingerTap", "PressAndTap", "LongTap", "DoubleTap")
using TInteractiveGestures = TSet<TInteractiveGesture>;

class TTouchManager : public TPersistent {
  FMX_CLASS(TTouchManager, TPersistent)
public:
  TTouchManager() = default;
  TInteractiveGestures InteractiveGestures() const { return FInteractiveGestures; }
  void SetInteractiveGestures(TInteractiveGestures v) { FInteractiveGestures = v; }

private:
  TInteractiveGestures FInteractiveGestures;
};

} // namespace Fmx
