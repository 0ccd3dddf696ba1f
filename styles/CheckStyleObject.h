#pragma once
// TCheckStyleObject: the check-box and radio-button face; a TTabStyleObject whose active flag
// is IsChecked.

#include "styles/TabStyleObject.h"

namespace Fmx {

class TCheckStyleObject : public TTabStyleObject {
  FMX_CLASS(TCheckStyleObject, TTabStyleObject)
public:
  explicit TCheckStyleObject(TComponent* owner = nullptr) : TTabStyleObject(owner, TStyleTrigger::Checked) {}
};

} // namespace Fmx
