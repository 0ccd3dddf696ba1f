#pragma once
// Which painter draws which atlas region. Regions are keyed "style/part/part:Link" (see
// TAtlasRegion); the table is a list of glob patterns ('*' matches any run of characters),
// the first match wins. Many regions share one painter: every tool button's face, every icon
// button's twin. A style of the sheet that names a new region gets its line here.

#include "styles/artwork/PaintBox.h"

#include <span>
#include <string_view>

namespace Kivra::Artwork {

struct TPainterEntry {
  std::string_view Pattern;
  TPainter Paint;
};

// Draws nothing: the region is meant to be transparent (the scroll-bar tracks).
void PaintNothing(const TPaintBox& box);
// Draws nothing of its own: the region lies inside a larger region and shows part of that
// region's picture (the combo edit's field inside the push-button face, the white list row
// inside the list panel). The atlas refuses such a region when no other region holds it.
void PaintInside(const TPaintBox& box);

std::span<const TPainterEntry> PainterTable();
// The painter of the first entry whose pattern matches Key; null when none does.
TPainter FindPainter(std::string_view key);
bool GlobMatch(std::string_view pattern, std::string_view text);

} // namespace Kivra::Artwork
