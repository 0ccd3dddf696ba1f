#pragma once
// TStyleTag: a style-sheet record that carries nothing but its name and tag values; sheets use
// it to mark a style with extra data that controls can look up by name.

#include "platform/fmx/FmxObject.h"

namespace Fmx {

class TStyleTag : public TFmxObject {
  FMX_CLASS(TStyleTag, TFmxObject)
public:
  explicit TStyleTag(TComponent* owner = nullptr) : TFmxObject(owner) {}

  float TagFloat() const { return FTagFloat; }
  void SetTagFloat(float v) { FTagFloat = v; }
  const std::string& TagString() const { return FTagString; }
  void SetTagString(const std::string& v) { FTagString = v; }

private:
  float FTagFloat = 0;
  std::string FTagString;
};

} // namespace Fmx
