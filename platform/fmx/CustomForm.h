#pragma once
// TCustomForm: a form whose background comes from the active style: the style named by its
// StyleLookup ("backgroundstyle" unless set), copied and inserted behind its controls.

#include "platform/fmx/CommonCustomForm.h"

namespace Fmx {

class TCustomForm : public TCommonCustomForm {
  FMX_CLASS(TCustomForm, TCommonCustomForm)
public:
  explicit TCustomForm(TComponent* owner) : TCommonCustomForm(owner) {}

  const std::string& StyleLookup() const { return FStyleLookup; }
  void SetStyleLookup(const std::string& v);
  // The form's own style copy (its first child), or null.
  TFmxObject* ResourceLink() const { return FResourceLink; }

protected:
  void PrepareForPaint() override;
  void StyleChanged() override;

private:
  void FreeStyle();

  std::string FStyleLookup = "backgroundstyle";
  bool FNeedStyle = true;
  TFmxObject* FResourceLink = nullptr; // a child of this form
};

} // namespace Fmx
