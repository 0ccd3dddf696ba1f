#pragma once
// Tab groups: sibling controls that take one Tab stop between them (the radio buttons of a
// group). A control joins one by implementing ITabGroupMember; the root host then collects,
// at the place of the group's first member in Tab order, one stop: the member that has the
// focus, else the group's choice (the checked radio button), else that first member.

#include <vector>

namespace Fmx {

class TControl;
class TFmxObject;

class ITabGroupMember {
public:
  virtual ~ITabGroupMember() = default;
  // Whether Other (a sibling tab stop) belongs to this control's group.
  virtual bool InTabGroupWith(const TControl& other) const = 0;
  // Whether Tab lands on this member when none of the group has the focus.
  virtual bool IsTabGroupChoice() const = 0;
};

// Control's tab group, or null.
const ITabGroupMember* AsTabGroupMember(const TControl& control);

// Parent's visible, enabled controls in Tab order: by TabOrder, those without one (-1) after
// the rest in child order.
std::vector<TControl*> TabOrdered(const TFmxObject& parent);

} // namespace Fmx
