/*
 * Walks a style sheet's record tree and gathers the rectangles of every link item whose element
 * points at the named image. CollectAtlasRegions starts a path at each top-level style. Collect
 * recurses through the children, adding one segment per element, and reads items with ReadItem,
 * which converts every stored number through RecordNumber. The two readers at the end only turn a
 * text or binary sheet into the root record.
 */
#include "styles/artwork/AtlasRegions.h"

#include "stream/Extended.h"
#include "stream/TextForm.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace Kivra::Artwork {

using Fmx::TRecordObject;
using Fmx::TRecordValue;
using Fmx::TValueType;

// Integers come out directly. Floats are decoded from their raw bytes, which must have the exact
// width of their tag (10 for extended, 8 for double, 4 for single); anything else counts as 0.
double RecordNumber(const TRecordValue& value) {
  if (value.IsInteger()) return double(value.AsInteger());
  if (value.Tag == TValueType::vaExtended && value.Raw.size() == 10) {
    Fmx::TExtendedBytes bytes{};
    std::copy(value.Raw.begin(), value.Raw.end(), bytes.begin());
    return double(Fmx::DecodeExtended(bytes));
  }
  if (value.Tag == TValueType::vaDouble && value.Raw.size() == 8) {
    double d;
    std::memcpy(&d, value.Raw.data(), 8);
    return d;
  }
  if (value.Tag == TValueType::vaSingle && value.Raw.size() == 4) {
    float f;
    std::memcpy(&f, value.Raw.data(), 4);
    return f;
  }
  return 0;
}

// Returns the first property of this name that holds a string or an identifier; a property of the
// same name with another type is passed over.
std::string RecordString(const TRecordObject& object, std::string_view name) {
  for (const auto& p : object.Properties)
    if (p.Name == name && (p.Value.IsString() || p.Value.Tag == TValueType::vaIdent))
      return p.Value.AsText();
  return {};
}

namespace {

// Compares exactly Size bytes without regard to case, so views that are not null-terminated still
// compare correctly.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Reads one link item; false when it names no rectangle at all.
bool ReadItem(const Fmx::TRecordItem& item, TAtlasRegion& region) {
  // Any one of the four SourceRect edges marks the item as having a rectangle; the edges it lacks
  // keep the value they already had.
  bool hasRect = false;
  for (const auto& p : item.Properties) {
    // Every property is converted whatever its name; names that match nothing below are read and
    // dropped.
    const float v = float(RecordNumber(p.Value));
    if (p.Name == "Scale") region.Scale = v;
    else if (p.Name == "SourceRect.Left") region.Rect.Left = v, hasRect = true;
    else if (p.Name == "SourceRect.Top") region.Rect.Top = v, hasRect = true;
    else if (p.Name == "SourceRect.Right") region.Rect.Right = v, hasRect = true;
    else if (p.Name == "SourceRect.Bottom") region.Rect.Bottom = v, hasRect = true;
    else if (p.Name == "CapInsets.Left") region.Insets.Left = v;
    else if (p.Name == "CapInsets.Top") region.Insets.Top = v;
    else if (p.Name == "CapInsets.Right") region.Insets.Right = v;
    else if (p.Name == "CapInsets.Bottom") region.Insets.Bottom = v;
  }
  return hasRect;
}

void Collect(const TRecordObject& object, const std::string& path, std::string_view imageName,
             std::vector<TAtlasRegion>& out) {
  // A matching element contributes every item of every collection property, each keyed by its path
  // plus the property's name.
  if (SameText(RecordString(object, "SourceLookup"), imageName)) {
    for (const auto& p : object.Properties) {
      if (p.Value.Tag != TValueType::vaCollection) continue;
      for (const auto& item : p.Value.Items) {
        TAtlasRegion region;
        region.Key = path + ":" + p.Name;
        if (!ReadItem(item, region)) continue;
        // Drops rectangles with no area, such as 0,0-0,0, and those whose right or bottom lies
        // before their left or top.
        if (region.Rect.Width() <= 0 || region.Rect.Height() <= 0) continue;
        out.push_back(std::move(region));
      }
    }
  }
  // Children are searched whether or not this element matched, so bitmap elements are found at any
  // depth.
  for (const auto& child : object.Children) {
    std::string name = RecordString(child, "StyleName");
    Collect(child, path + "/" + (name.empty() ? child.ClassName : name), imageName, out);
  }
}

} // namespace

std::vector<TAtlasRegion> CollectAtlasRegions(const TRecordObject& container,
                                              std::string_view imageName) {
  std::vector<TAtlasRegion> out;
  // Each child of the container starts its own path with its StyleName, or with its class name
  // when it has none.
  for (const auto& style : container.Children) {
    std::string name = RecordString(style, "StyleName");
    Collect(style, name.empty() ? style.ClassName : name, imageName, out);
  }
  return out;
}

TRecordObject ReadSheetText(std::string_view text) { return Fmx::TextToRecordTree(text); }

TRecordObject ReadSheetBinary(std::span<const uint8_t> bytes) {
  // The signature is optional: when the bytes begin with it, it is skipped before the record tree
  // is read; otherwise all bytes are read.
  static constexpr std::string_view Signature = "FMX_STYLE 2.0";
  if (bytes.size() >= Signature.size() &&
      std::memcmp(bytes.data(), Signature.data(), Signature.size()) == 0)
    bytes = bytes.subspan(Signature.size());
  return Fmx::ReadRecordTree(bytes);
}

} // namespace Kivra::Artwork
