#include "tools/kivra/ToolClasses.h"

#include "app/Unit1.h"
#include "focus/KivraStylesUnits.h"
#include "platform/fmx/StyleBook.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleTag.h"
#include "platform/fmx/controls/CalendarUnit.h"
#include "platform/fmx/controls/EditControlsUnit.h"
#include "platform/fmx/controls/ListControlsUnit.h"
#include "platform/fmx/controls/RangeControlsUnit.h"
#include "platform/fmx/controls/StdCtrlsUnit.h"
#include "platform/fmx/controls/ToolBar.h"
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
  // The pack's style elements: the focus-aware ones and the toolbar element; and its ring, so
  // that a style drawn focused without a ring element of its own shows the ring the window
  // would draw around it.
  Kivra::Styles::Mac::RegisterClasses();
  Kivra::Styles::RegisterClasses();
  Kivra::Styles::RegisterFocusRing();
  // The demo window (the root of @TFORM3) and the controls it holds.
  Fmx::RegisterToolBarClasses();
  Fmx::RegisterRangeControlsClasses();
  Fmx::RegisterEditControlsClasses();
  Fmx::RegisterListControlsClasses();
  Fmx::RegisterCalendarClasses();
  Fmx::RegisterClasses({Unit1::TForm3::StaticClass()});
}

} // namespace Kivra::Tool
