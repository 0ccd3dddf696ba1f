#include "platform/fmx/controls/TouchManager.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

// Publishes InteractiveGestures for storing, with the empty set as its default.
FMX_IMPLEMENT_CLASS(TTouchManager,
  .Property("InteractiveGestures", &TTouchManager::InteractiveGestures, &TTouchManager::SetInteractiveGestures,
            TInteractiveGestures()))

} // namespace Fmx
