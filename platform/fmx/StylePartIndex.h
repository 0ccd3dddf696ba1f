#pragma once
// TStylePartIndex: the named parts of a style copy, for look-up by name.
//
// Built by walking the copy depth first in child order. Every element with a StyleName is
// entered under that name and, when its parent has a name too, under "parent.name"; a later
// entry replaces an earlier one with the same key, so the element met last wins. A nested
// control (a styled control inside the style) is entered, but its children are not.
// Names are compared ignoring case.

#include "platform/rtl/SysUtils.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Fmx {

class TFmxObject;

class TStylePartIndex {
public:
  // Indexes the elements below Root (Root itself is the copy and carries no name).
  explicit TStylePartIndex(const TFmxObject& root);
  TFmxObject* Find(std::string_view key) const;
  std::size_t Count() const { return FParts.size(); }

private:
  void Walk(const TFmxObject& parent);
  std::unordered_map<std::string, TFmxObject*, TTextHash, TTextEqual> FParts; // not owned
};

} // namespace Fmx
