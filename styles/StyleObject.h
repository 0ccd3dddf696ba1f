#pragma once
// TStyleObject: a bitmap element with one state; it always draws its SourceLink.

#include "styles/CustomStyleObject.h"

namespace Fmx {

class TStyleObject : public TCustomStyleObject {
  FMX_CLASS(TStyleObject, TCustomStyleObject)
public:
  explicit TStyleObject(TComponent* owner = nullptr) : TCustomStyleObject(owner) {}
};

} // namespace Fmx
