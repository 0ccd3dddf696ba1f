// The demo window's stored definition: its shape and the values it stores, read back from the
// compiled stream as records.

#include "stream/RecordTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace Fmx {
namespace {

// Reads the compiled definition whole from the path built into the test. A file that cannot be
// opened yields an empty vector.
std::vector<uint8_t> Definition() {
  std::ifstream in(FORM3_DEFINITION, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Form3Definition, ItsObjectsAndValuesHaveTheStoredShape) {
  std::vector<uint8_t> bytes = Definition();
  TRecordObject root = ReadRecordTree(bytes);
  EXPECT_EQ(root.ClassName, "TForm3");
  EXPECT_EQ(root.Name, "Form3");
  // Only the window's immediate children are counted here; the walk below counts every level.
  EXPECT_EQ(root.Children.size(), 23u) << "the window's direct children";

  int objects = 0, depth = 0;
  std::map<TValueType, int> tags;
  // Values inside a list are tallied too, so a list adds its own tag plus those of its elements.
  std::function<void(const TRecordValue&)> count = [&](const TRecordValue& v) {
    ++tags[v.Tag];
    for (const auto& e : v.List) count(e);
  };
  // The root is counted at level 0, so a depth of 3 means the deepest objects are
  // great-grandchildren of the window.
  std::function<void(const TRecordObject&, int)> visit = [&](const TRecordObject& o, int level) {
    ++objects;
    depth = std::max(depth, level);
    for (const auto& p : o.Properties) count(p.Value);
    for (const auto& c : o.Children) visit(c, level + 1);
  };
  visit(root, 0);
  EXPECT_EQ(objects, 63);
  EXPECT_EQ(depth, 3);
  // These eleven tags add up to 498 values.
  const std::pair<TValueType, int> expected[] = {
      {TValueType::vaList, 2},   {TValueType::vaInt8, 52},  {TValueType::vaInt16, 4},
      {TValueType::vaExtended, 213}, {TValueType::vaString, 86}, {TValueType::vaIdent, 17},
      {TValueType::vaFalse, 98}, {TValueType::vaTrue, 15},  {TValueType::vaBinary, 2},
      {TValueType::vaSet, 6},    {TValueType::vaWString, 3}};
  // Comparing the sum of the expected counts with the sum over every tag seen catches any tag
  // missing from the list. Looking a tag up with operator[] only inserts zero counts, so the check
  // is unaffected.
  int total = 0;
  for (const auto& [tag, n] : expected) {
    EXPECT_EQ(tags[tag], n) << ValueTypeName(tag);
    total += n;
  }
  int all = 0;
  for (const auto& [tag, n] : tags) all += n;
  EXPECT_EQ(all, total) << "no other tag occurs";
}

TEST(Form3Definition, TheWindowsOwnValues) {
  TRecordObject root = ReadRecordTree(Definition());
  std::map<std::string, std::string> props;
  // Only integer, string and non-empty set values are recorded, and a set keeps just its first
  // element. A property of any other kind, or one that is absent, reads back as an empty string
  // below.
  for (const auto& p : root.Properties) {
    if (p.Value.IsInteger()) props[p.Name] = std::to_string(p.Value.AsInteger());
    else if (p.Value.IsString()) props[p.Name] = p.Value.AsText();
    else if (p.Value.Tag == TValueType::vaSet && !p.Value.Elements.empty()) props[p.Name] = p.Value.Elements[0];
  }
  EXPECT_EQ(props["Caption"], "Default macOS style from Kivra");
  EXPECT_EQ(props["ClientWidth"], "946");
  EXPECT_EQ(props["ClientHeight"], "461");
  // Nested properties appear on the root under dotted names, and they are looked up that way.
  EXPECT_EQ(props["FormFactor.Width"], "320");
  EXPECT_EQ(props["FormFactor.Height"], "480");
  EXPECT_EQ(props["FormFactor.Devices"], "Desktop");
}

} // namespace
} // namespace Fmx
