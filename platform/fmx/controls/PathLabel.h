#pragma once
// TPathLabel: a vector glyph given as path data (Data.Path), shown by the style's "path" part,
// which takes a copy of the points (a chevron, a magnifier). Without such a part nothing shows.

#include "platform/fmx/StyledControl.h"

#include <memory>

namespace Fmx {

class TPathData;

class TPathLabel : public TStyledControl {
  FMX_CLASS(TPathLabel, TStyledControl)
public:
  explicit TPathLabel(TComponent* owner = nullptr);
  ~TPathLabel() override;

  TPathData* Data() const { return FData.get(); }

protected:
  void ApplyStyle() override;

private:
  void UpdatePathPart();

  std::unique_ptr<TPathData> FData;
};

} // namespace Fmx
