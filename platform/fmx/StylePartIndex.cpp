/*
 * Fills the index by a recursive walk from the copy's root, so the keys are fixed when the index
 * is built; Find is then a single map look-up.
 */
#include "platform/fmx/StylePartIndex.h"

#include "platform/fmx/StyledControl.h"

namespace Fmx {

TStylePartIndex::TStylePartIndex(const TFmxObject& root) { Walk(root); }

void TStylePartIndex::Walk(const TFmxObject& parent) {
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    TFmxObject* child = parent.Children(i);
    if (!child->StyleName().empty()) {
      FParts[child->StyleName()] = child;
      if (!parent.StyleName().empty()) FParts[parent.StyleName() + "." + child->StyleName()] = child;
    }
    // The walk does not go below a nested styled control, so that control's own parts never enter
    // this index.
    if (!child->Is<TStyledControl>()) Walk(*child);
  }
}

TFmxObject* TStylePartIndex::Find(std::string_view key) const {
  auto it = FParts.find(key);
  return it == FParts.end() ? nullptr : it->second;
}

} // namespace Fmx
