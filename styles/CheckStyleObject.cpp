#include "styles/CheckStyleObject.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

// ActiveTrigger is declared again for its default, Checked.
FMX_IMPLEMENT_CLASS(TCheckStyleObject,
  .Property("ActiveTrigger", static_cast<TStyleTrigger (TCheckStyleObject::*)() const>(&TTabStyleObject::ActiveTrigger),
            static_cast<void (TCheckStyleObject::*)(TStyleTrigger)>(&TTabStyleObject::SetActiveTrigger),
            TStyleTrigger::Checked))

} // namespace Fmx
