/*
 * Keeps the registered resources in one function-local static vector, in the order they were
 * added. Add skips null and pointers already present, and Find scans from the end.
 */
#include "platform/fmx/StyleResourcePool.h"

#include "platform/fmx/FmxObject.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace Fmx {

std::vector<TFmxObject*>& TStyleResourcePool::Resources() {
  static std::vector<TFmxObject*> resources;
  return resources;
}

void TStyleResourcePool::Add(TFmxObject* resource) {
  if (resource && std::find(Resources().begin(), Resources().end(), resource) == Resources().end())
    Resources().push_back(resource);
}

void TStyleResourcePool::Remove(TFmxObject* resource) { std::erase(Resources(), resource); }

TFmxObject* TStyleResourcePool::Find(std::string_view name) {
  // A reverse scan means that with two resources named "x", the one added later is returned.
  for (auto it = Resources().rbegin(); it != Resources().rend(); ++it)
    if (SameText((*it)->StyleName(), name)) return *it;
  return nullptr;
}

} // namespace Fmx
