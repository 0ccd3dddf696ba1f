#pragma once
// TPathLabel: a vector glyph given as path data (Data.Path): a chevron, a diamond, a
// magnifier. A style with a "path" part shows it there (the part takes a copy of the points);
// with any other style the label fills the outline itself, its bounding box stretched over the
// label, in the colour of the style's "text" part (black without one), as the calendar's
// navigation buttons show their arrows through "calendarlabelstyle".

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
  void Paint() override;

private:
  void DataChanged();
  void UpdatePathPart();

  std::unique_ptr<TPathData> FData;
};

} // namespace Fmx
