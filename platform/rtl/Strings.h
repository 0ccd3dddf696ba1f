#pragma once
// TStrings: a list of strings, stored as the list value "Strings".

#include "platform/rtl/Persistent.h"

#include <string>
#include <vector>

namespace Fmx {

class TStrings : public TPersistent {
  FMX_CLASS(TStrings, TPersistent)
public:
  TStrings() = default;

  int Count() const { return static_cast<int>(FItems.size()); }
  const std::string& Strings(int index) const;
  void Add(std::string s);
  void Clear();
  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(std::vector<std::string> items);
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  // Called after every change.
  std::function<void()> OnChange;

private:
  void Changed();
  std::vector<std::string> FItems;
};

} // namespace Fmx
