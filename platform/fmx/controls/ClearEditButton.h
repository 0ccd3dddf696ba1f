#pragma once
// TClearEditButton: the small cross inside an edit that empties it ("cleareditbutton": the
// sheet names edit-button styles without the "style" suffix). It never takes the focus, so
// the edit keeps it; the edit listens to OnClick.

#include "platform/fmx/controls/CustomButton.h"

namespace Fmx {

class TClearEditButton : public TCustomButton {
  FMX_CLASS(TClearEditButton, TCustomButton)
public:
  explicit TClearEditButton(TComponent* owner = nullptr);

  std::string GetDefaultStyleLookupName() const override { return "cleareditbutton"; }
};

} // namespace Fmx
