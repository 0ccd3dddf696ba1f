#pragma once
// TEditTextLayer: the edit's own drawing inside its style's "content" part: the selection band,
// the text scrolled by the edit's offset, and the caret. It belongs to the style copy (made
// again with it), takes no input and is not stored; it reads everything it draws from the edit.

#include "platform/fmx/Control.h"

namespace Fmx {

class TCustomEdit;

class TEditTextLayer : public TControl {
  FMX_CLASS(TEditTextLayer, TControl)
public:
  // Edit outlives the layer: the layer lives in the edit's style copy.
  explicit TEditTextLayer(TCustomEdit* edit = nullptr);

  // The caret's width in units.
  static constexpr float CaretWidth = 1.0f;

protected:
  void Paint() override;

private:
  TCustomEdit* FEdit; // not owned
};

} // namespace Fmx
