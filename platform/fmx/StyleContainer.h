#pragma once
// TStyleContainer: the root of a loaded style sheet. It owns every style of the sheet as its
// children; a style is found by its StyleName.

#include "platform/fmx/FmxObject.h"

namespace Fmx {

class TStyleContainer : public TFmxObject {
  FMX_CLASS(TStyleContainer, TFmxObject)
public:
  explicit TStyleContainer(TComponent* owner = nullptr) : TFmxObject(owner) {}
};

} // namespace Fmx
