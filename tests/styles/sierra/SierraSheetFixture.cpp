/*
 * Loads the compiled Sierra sheet once and gives tests path-based access to its tree of records.
 * Each child is named by its StyleName, or by its class name when that is empty, with "[k]" added
 * to the k-th repeat among its siblings. FindElement follows such paths level by level, and
 * ForEachElement produces them in a depth-first walk that visits each parent before its children.
 * Returned pointers refer into the static sheet.
 */
#include "tests/styles/sierra/SierraSheetFixture.h"

#include "styles/artwork/AtlasRegions.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Kivra::SierraTest {

using Fmx::TRecordObject;

const TRecordObject& CompiledSheet() {
  // Runs on the first call only. If reading or decoding throws, the static stays uninitialized and
  // the next call tries again. KIVRA_SIERRA_STYLE must be a string literal, since it is joined to
  // "cannot read ".
  static const TRecordObject sheet = [] {
    std::ifstream in(KIVRA_SIERRA_STYLE, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " KIVRA_SIERRA_STYLE);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Artwork::ReadSheetBinary(bytes);
  }();
  return sheet;
}

namespace {

std::string NameOf(const TRecordObject& o) {
  std::string name = Artwork::RecordString(o, "StyleName");
  return name.empty() ? o.ClassName : name;
}

// The path segments of Children: their names, with "[k]" after the k-th repeat of a name.
std::vector<std::string> Segments(const std::vector<TRecordObject>& children) {
  std::vector<std::string> names, segments;
  for (const auto& child : children) {
    const std::string name = NameOf(child);
    const auto repeats = std::count(names.begin(), names.end(), name);
    // For children named TLayout, icon, TLayout, the segments are "TLayout", "icon", "TLayout[1]".
    // The first copy never gets a suffix.
    segments.push_back(repeats ? name + "[" + std::to_string(repeats) + "]" : name);
    names.push_back(name);
  }
  return segments;
}

void Walk(const std::vector<TRecordObject>& children, const std::string& prefix,
          const std::function<void(const std::string&, const TRecordObject&)>& visit) {
  const auto segments = Segments(children);
  for (size_t i = 0; i < children.size(); ++i) {
    const std::string path = prefix.empty() ? segments[i] : prefix + "/" + segments[i];
    visit(path, children[i]);
    Walk(children[i].Children, path, visit);
  }
}

} // namespace

// Returns nullptr as soon as a segment matches no child. It also returns nullptr for an empty
// path, since current starts as nullptr.
const TRecordObject* FindElement(std::string_view path) {
  const TRecordObject* current = nullptr;
  const std::vector<TRecordObject>* level = &CompiledSheet().Children;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const auto segments = Segments(*level);
    const auto it = std::find(segments.begin(), segments.end(), segment);
    if (it == segments.end()) return nullptr;
    current = &(*level)[size_t(it - segments.begin())];
    level = &current->Children;
  }
  return current;
}

void ForEachElement(const std::function<void(const std::string&, const TRecordObject&)>& visit) {
  Walk(CompiledSheet().Children, "", visit);
}

std::optional<std::vector<TLinkItem>> ReadLink(const TRecordObject& element, std::string_view link) {
  static constexpr std::string_view Sides[4] = {"Left", "Top", "Right", "Bottom"};
  for (const auto& p : element.Properties) {
    // Only the first collection property with this name counts, and a property of that name
    // holding another kind of value is skipped. Any field an item does not store keeps TLinkItem's
    // default.
    if (p.Name != link || p.Value.Tag != Fmx::TValueType::vaCollection) continue;
    std::vector<TLinkItem> items;
    for (const auto& stored : p.Value.Items) {
      TLinkItem item;
      for (const auto& q : stored.Properties) {
        const float v = float(Artwork::RecordNumber(q.Value));
        if (q.Name == "Scale") item.Scale = v;
        for (int i = 0; i < 4; ++i) {
          if (q.Name == "SourceRect." + std::string(Sides[i])) item.Rect[i] = v;
          if (q.Name == "CapInsets." + std::string(Sides[i])) item.Insets[i] = v;
        }
      }
      items.push_back(item);
    }
    return items;
  }
  return std::nullopt;
}

} // namespace Kivra::SierraTest
