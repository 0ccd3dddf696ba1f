#include "tools/kivra/ToolClasses.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Component.h"

namespace Kivra::Tool {

void RegisterToolClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The runtime core.
  Fmx::RegisterClasses({Fmx::TComponent::StaticClass()});
}

} // namespace Kivra::Tool
