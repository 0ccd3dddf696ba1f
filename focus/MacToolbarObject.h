#pragma once
// TMacToolbarObject: a plain bitmap element under a name of the pack's own, for style sheets
// that want to mark their toolbar picture. It paints exactly as TStyleObject.

#include "styles/StyleObject.h"

namespace Kivra::Styles::Mac {

class TMacToolbarObject : public Fmx::TStyleObject {
  FMX_CLASS(TMacToolbarObject, Fmx::TStyleObject)
public:
  explicit TMacToolbarObject(Fmx::TComponent* owner = nullptr) : TStyleObject(owner) {}
};

} // namespace Kivra::Styles::Mac
