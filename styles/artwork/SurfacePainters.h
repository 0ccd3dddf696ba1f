#pragma once
// The flat parts of the atlas: the unified title and toolbar bands, panels, fields, list
// fills and lines, menu parts, track and progress bars, scroll thumbs.

#include "styles/artwork/PaintBox.h"

namespace Kivra::Artwork {

// The title band sits directly above the toolbar band; one gradient runs through both, so a
// title bar drawn over a toolbar shows no seam.
inline constexpr double TitleBandHeight = 28;
void PaintTitleBand(const TPaintBox& box);
void PaintToolbarBand(const TPaintBox& box);

void PaintWhitePanel(const TPaintBox& box);     // lists, trees, the calendar, drop-downs
void PaintSelectionFill(const TPaintBox& box);  // solid #FF0069DA
void PaintRowSeparator(const TPaintBox& box);   // #FFDADADA between the insets
void PaintHeaderBand(const TPaintBox& box);
void PaintHeaderBandPressed(const TPaintBox& box);  // a column header while pressed
void PaintMenuBar(const TPaintBox& box);
void PaintSizeGrip(const TPaintBox& box);  // three diagonal lines towards the bottom right
// The dimple in the middle of a splitter; darker while dragged.
void PaintSplitterGrip(const TPaintBox& box, bool pressed);
void PaintGroupPanel(const TPaintBox& box);
void PaintEditField(const TPaintBox& box);
void PaintMenuPanel(const TPaintBox& box);
void PaintMenuBand(const TPaintBox& box);
void PaintMenuSeparator(const TPaintBox& box);
void PaintScrollThumb(const TPaintBox& box);

enum class TBarColor { Grey, Blue };
// A thin line or bar with round ends along the longer side of the region.
void PaintTrackLine(const TPaintBox& box, TBarColor color);
void PaintProgressTrack(const TPaintBox& box);
void PaintProgressFill(const TPaintBox& box);

} // namespace Kivra::Artwork
