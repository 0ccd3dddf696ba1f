#include "platform/fmx/controls/EditControlsUnit.h"

#include "platform/fmx/controls/ComboEdit.h"
#include "platform/fmx/controls/Edit.h"
#include "platform/rtl/ClassRegistry.h"

namespace Fmx {

// Registers TEdit and TComboEdit by class so window definitions can create them by name.
void RegisterEditControlsClasses() {
  RegisterFmxClasses({
      TEdit::StaticClass(),
      TComboEdit::StaticClass(),
  });
}

} // namespace Fmx
