// kivra stats FILE|@RESOURCE: counts of a stream's objects, value tags and classes, as
// "key: value" lines in a fixed order.
//
// Every stored value counts under its tag: property values, the elements of lists, the
// properties of collection items, item indexes and child positions. End markers and the byte
// that opens a collection item are not values and do not count.

#include "stream/RecordTree.h"
#include "tools/kivra/ToolArguments.h"
#include "tools/kivra/ToolCommand.h"
#include "tools/kivra/ToolInput.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <map>

namespace Kivra::Tool {

namespace {

using Fmx::TRecordObject;
using Fmx::TRecordProperty;
using Fmx::TRecordValue;
using Fmx::TValueType;

struct TStreamCounts {
  int Objects = 0;
  int Depth = 0;
  std::array<long, Fmx::MaxValueType + 1> Tags{};
  std::map<std::string, int> Classes;
  int Collections = 0;
  int EmptyCollections = 0;

  void CountObject(const TRecordObject& obj, int depth) {
    ++Objects;
    Depth = std::max(Depth, depth);
    ++Classes[obj.ClassName];
    if (obj.ChildPos) CountValue(*obj.ChildPos);
    CountProperties(obj.Properties);
    for (const TRecordObject& child : obj.Children)
      CountObject(child, depth + 1);
  }
  void CountProperties(const std::vector<TRecordProperty>& props) {
    for (const TRecordProperty& p : props)
      CountValue(p.Value);
  }
  void CountValue(const TRecordValue& v) {
    ++Tags[std::size_t(v.Tag)];
    for (const TRecordValue& e : v.List)
      CountValue(e);
    if (v.Tag == TValueType::vaCollection) {
      ++Collections;
      if (v.Items.empty()) ++EmptyCollections;
    }
    for (const Fmx::TRecordItem& item : v.Items) {
      if (item.Index) CountValue(*item.Index);
      CountProperties(item.Properties);
    }
  }
};

void RunStats(const std::vector<std::string>& args) {
  TToolArguments a("stats", args, {});
  std::vector<uint8_t> data = LoadInput(a.Single("a FILE"));
  TStreamCounts counts;
  counts.CountObject(Fmx::ReadRecordTree(InnerStream(data)), 0);

  std::string out;
  auto line = [&](const std::string& key, const std::string& value) {
    out += key + ": " + value + "\n";
  };
  line("bytes", std::to_string(data.size()));
  line("container", IsStyleContainer(data) ? "yes" : "no");
  line("objects", std::to_string(counts.Objects));
  line("depth", std::to_string(counts.Depth));
  for (int t = 1; t <= Fmx::MaxValueType; ++t)
    line(std::string("tag ") + Fmx::ValueTypeName(TValueType(t)),
         std::to_string(counts.Tags[std::size_t(t)]));
  for (const auto& [name, n] : counts.Classes)
    line("class " + name, std::to_string(n));
  line("collections", std::to_string(counts.Collections));
  line("collections-empty", std::to_string(counts.EmptyCollections));
  line("binary-payloads", std::to_string(counts.Tags[std::size_t(TValueType::vaBinary)]));
  std::cout << out;
}

} // namespace

TToolCommand StatsCommand() {
  return {"stats", "FILE|@RESOURCE", "print counts of objects, value tags and classes", RunStats};
}

} // namespace Kivra::Tool
