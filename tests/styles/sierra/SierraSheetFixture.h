#pragma once
// The compiled Sierra sheet, read once per test program as a record tree.

#include "stream/RecordTree.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kivra::SierraTest {

// The root of the compiled container (the build's sierra.style).
const Fmx::TRecordObject& CompiledSheet();

// The element reached from the top-level style by Path: "style/part/part", each segment the
// element's StyleName, or its class name when it has none, followed by "[k]" for the k-th
// repeat of that name among its siblings ("area/TLayout[1]" is the second unnamed layout).
// Null when there is none.
const Fmx::TRecordObject* FindElement(std::string_view path);
// Every element of the sheet below the container, depth first, with its path.
void ForEachElement(const std::function<void(const std::string&, const Fmx::TRecordObject&)>& visit);

struct TLinkItem {
  float Scale = 1;
  float Rect[4] = {0, 0, 0, 0};
  float Insets[4] = {0, 0, 0, 0};
};
// The items of the collection property Link of Element; nullopt when the element has no such
// property.
std::optional<std::vector<TLinkItem>> ReadLink(const Fmx::TRecordObject& element,
                                               std::string_view link);

} // namespace Kivra::SierraTest
