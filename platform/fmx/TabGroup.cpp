/*
 * Gives the root host a member cast and a parent's tab candidates.
 */
#include "platform/fmx/TabGroup.h"

#include "platform/fmx/Control.h"

#include <algorithm>
#include <climits>

namespace Fmx {

const ITabGroupMember* AsTabGroupMember(const TControl& control) {
  return dynamic_cast<const ITabGroupMember*>(&control);
}

std::vector<TControl*> TabOrdered(const TFmxObject& parent) {
  std::vector<TControl*> children;
  for (int i = 0; i < parent.ChildrenCount(); ++i)
    if (auto* c = ObjectAs<TControl>(parent.Children(i));
        c && c->Visible() && c->Enabled() && !c->Locked())
      children.push_back(c);
  std::stable_sort(children.begin(), children.end(), [](TControl* a, TControl* b) {
    // The stable sort keeps child order among equal keys. Negative orders map to INT_MAX, so
    // orders 2, -1, 0 sort as 0, 2, then -1.
    auto key = [](TControl* c) { return c->TabOrder() < 0 ? INT_MAX : c->TabOrder(); };
    return key(a) < key(b);
  });
  return children;
}

} // namespace Fmx
