#pragma once
// The atlas regions a style sheet names: every item of every link of every bitmap element
// whose SourceLookup is the atlas, read from the sheet's record tree (so the sheet's text is
// the only table of rectangles).

#include "platform/graphics/Geometry.h"
#include "stream/RecordTree.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kivra::Artwork {

struct TAtlasRegion {
  // "style/part/part:Link": the top-level style's name, then one segment per element below it
  // (its StyleName, or its class name when it has none), then the link property.
  std::string Key;
  float Scale = 1;
  Fmx::TRectF Rect;    // pixels of the atlas of Scale, right and bottom exclusive
  Fmx::TRectF Insets;  // cap insets, Left/Top/Right/Bottom in pixels
};

// The value of a stored number (any integer or float tag); 0 for anything else.
double RecordNumber(const Fmx::TRecordValue& value);
// The text of a string property named Name of Object, or empty.
std::string RecordString(const Fmx::TRecordObject& object, std::string_view name);

// Every link item of the elements under Container whose SourceLookup equals ImageName (letter
// case ignored), in stream order. Empty links and items whose rectangle has no area (the
// 0,0-0,0 of a link that draws nothing) are left out.
std::vector<TAtlasRegion> CollectAtlasRegions(const Fmx::TRecordObject& container,
                                              std::string_view imageName);

// The root record of a style container's text, or of its binary form with or without the
// "FMX_STYLE 2.0" signature.
Fmx::TRecordObject ReadSheetText(std::string_view text);
Fmx::TRecordObject ReadSheetBinary(std::span<const uint8_t> bytes);

} // namespace Kivra::Artwork
