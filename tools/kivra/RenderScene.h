#pragma once
// What `render` and `sheet` share: the sheet they draw with, the styles in it, the sizes they
// give them, and the offscreen scene they draw on.

#include "platform/graphics/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fmx {
class TFmxObject;
class TOffscreenScene;
} // namespace Fmx

namespace Kivra::Tool {

// The style container named by Source ("FILE" or "@RESOURCE"; empty for the tool's own sheet,
// @SIERRASTYLE), read and made the active style. The style manager owns it; the pointer stays
// valid until the active style changes. Fails with "no style sheet" for a stream that does not
// start as one.
Fmx::TFmxObject* ActivateSheet(const std::string& source);

// A top-level object of Sheet by style name, ignoring case; null when there is none.
Fmx::TFmxObject* FindTopLevelStyle(const Fmx::TFmxObject& sheet, std::string_view name);
// The top-level objects that are styles, in stream order: all but the description and the
// image holders (the hidden images that bitmap elements take their pictures from).
std::vector<Fmx::TFmxObject*> TopLevelStyles(const Fmx::TFmxObject& sheet);
// The size a style's root stores (its FixedWidth and FixedHeight first, then Size); 0 for a
// side it does not store.
Fmx::TSizeF StoredStyleSize(const Fmx::TFmxObject& style);

// The options both commands read.
float ParseScale(const char* command, const std::string& text);
float ParseLength(const char* command, const char* option, const std::string& text);

// The picture's size in device pixels for Units logical units at Scale: each side rounded up,
// forgiving float noise. A picture that a bitmap cannot hold (more than 16384 pixels on a side,
// or more pixels than the bitmap limits allow) fails with "picture of W x H pixels is too
// large" before anything is drawn.
struct TPictureSize {
  int Width = 0;
  int Height = 0;
};
TPictureSize PicturePixels(Fmx::TSizeF units, float scale);

// Stops every running animation below Root at the end of its run, so that a picture shows
// where the animations were going.
void FinishAnimations(Fmx::TFmxObject& root);

} // namespace Kivra::Tool
