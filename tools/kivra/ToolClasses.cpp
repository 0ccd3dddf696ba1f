#include "tools/kivra/ToolClasses.h"

#include "focus/KivraStylesUnits.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleTag.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Component.h"
#include "styles/StylesObjectsUnit.h"

namespace Kivra::Tool {

void RegisterToolClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The runtime core.
  Fmx::RegisterClasses({Fmx::TComponent::StaticClass()});
  // The style sheet's container, description and tag, and the style book.
  Fmx::RegisterFmxClasses({Fmx::TStyleDescription::StaticClass(), Fmx::TStyleTag::StaticClass(),
                           Fmx::TStyleContainer::StaticClass(), Fmx::TStyleBook::StaticClass()});
  // The style elements, and the standard controls nested in styles.
  Fmx::RegisterStyleElementClasses();
  Fmx::RegisterStdCtrlsClasses();
  // The pack's style elements: the focus-aware ones and the toolbar element.
  Kivra::Styles::Mac::RegisterClasses();
  Kivra::Styles::RegisterClasses();
}

} // namespace Kivra::Tool
