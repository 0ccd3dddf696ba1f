/*
 * A string list whose every mutation ends in Changed, which calls OnChange when it is set; Assign
 * copies another list's items, and streaming stores the items as one list value.
 */
#include "platform/rtl/Strings.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStrings)

const std::string& TStrings::Strings(int index) const {
  // Indices run from 0 to Count()-1; index 3 in a three-item list throws "List index out of bounds
  // (3)".
  if (index < 0 || index >= Count()) throw EListError(Format(Msg::ListIndexError, {std::to_string(index)}));
  return FItems[index];
}

void TStrings::Add(std::string s) {
  FItems.push_back(std::move(s));
  Changed();
}

void TStrings::Clear() {
  FItems.clear();
  Changed();
}

void TStrings::SetItems(std::vector<std::string> items) {
  FItems = std::move(items);
  Changed();
}

void TStrings::Assign(const TPersistent* source) {
  if (auto* other = ObjectAs<TStrings>(source)) {
    SetItems(other->FItems);
    return;
  }
  TPersistent::Assign(source);
}

void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Strings",
      [this](TValueReader& r) {
        // Items are gathered locally and set once, so a load fires OnChange a single time.
        std::vector<std::string> items;
        r.ReadListBegin();
        while (!r.EndOfList()) items.push_back(r.ReadString());
        r.ReadListEnd();
        SetItems(std::move(items));
      },
      [this](TValueWriter& w) {
        w.WriteListBegin();
        for (const auto& s : FItems) w.WriteString(s);
        w.WriteListEnd();
      },
      !FItems.empty());
}

void TStrings::Changed() {
  if (OnChange) OnChange();
}

} // namespace Fmx
