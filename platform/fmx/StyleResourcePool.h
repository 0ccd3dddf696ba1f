#pragma once
// TStyleResourcePool: the global pool of named style resources, the last place a control's
// explicit StyleLookup is sought (after the form's style book and the active style). Objects
// are registered by whoever owns them and must be removed before they are freed.

#include <string_view>
#include <vector>

namespace Fmx {

class TFmxObject;

class TStyleResourcePool {
public:
  static void Add(TFmxObject* resource);
  static void Remove(TFmxObject* resource);
  // The registered object whose StyleName is Name (ignoring case), the latest first; or null.
  static TFmxObject* Find(std::string_view name);

private:
  static std::vector<TFmxObject*>& Resources(); // not owned
};

} // namespace Fmx
