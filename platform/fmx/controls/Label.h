#pragma once
// TLabel: a caption in the style's "text" part ("labelstyle"). It takes no pointer input, so
// clicks reach what lies beneath it.

#include "platform/fmx/controls/TextControl.h"

namespace Fmx {

class TLabel : public TTextControl {
  FMX_CLASS(TLabel, TTextControl)
public:
  explicit TLabel(TComponent* owner = nullptr);
};

} // namespace Fmx
