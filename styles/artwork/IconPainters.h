#pragma once
// Icons and small marks: the grey (#FF7F7F7F) tool-button icons on transparent ground, the
// list accessories in grey and in white, chevrons and signs. Every icon is drawn for the size
// of its region in units, so the 1.0 and 2.0 pictures come from the same outline.

#include "styles/artwork/PaintBox.h"

namespace Kivra::Artwork {

inline constexpr Fmx::TAlphaColor IconGrey = 0xFF7F7F7F;
inline constexpr Fmx::TAlphaColor MarkWhite = 0xFFFFFFFF;

enum class TDirection { Left, Up, Right, Down };

void PaintChevron(const TPaintBox& box, TDirection direction, Fmx::TAlphaColor color, double width);
void PaintTick(const TPaintBox& box, Fmx::TAlphaColor color);
void PaintUpDownChevrons(const TPaintBox& box);
void PaintMinusSign(const TPaintBox& box);
void PaintPlusSign(const TPaintBox& box);

void PaintRefreshIcon(const TPaintBox& box);
void PaintActionIcon(const TPaintBox& box);
void PaintPlayIcon(const TPaintBox& box);
void PaintRewindIcon(const TPaintBox& box);
void PaintForwardIcon(const TPaintBox& box);
void PaintPauseIcon(const TPaintBox& box);
void PaintStopIcon(const TPaintBox& box);
void PaintArrowIcon(const TPaintBox& box, TDirection direction);
void PaintReplyIcon(const TPaintBox& box);
void PaintSearchIcon(const TPaintBox& box);
void PaintBookmarksIcon(const TPaintBox& box);
void PaintTrashIcon(const TPaintBox& box);
void PaintOrganizeIcon(const TPaintBox& box);
void PaintCameraIcon(const TPaintBox& box);
void PaintComposeIcon(const TPaintBox& box);
void PaintInfoIcon(const TPaintBox& box);
void PaintPageCurlIcon(const TPaintBox& box);
void PaintDetailsIcon(const TPaintBox& box);
void PaintEscapeIcon(const TPaintBox& box);

// The glyphs of the edit buttons.
void PaintClearIcon(const TPaintBox& box);     // a grey disc with a white cross
void PaintEyeIcon(const TPaintBox& box);
void PaintEllipsisIcon(const TPaintBox& box);  // three dots in a row

// The activity indicator's twelve spokes in a Size x Size square, the brightest at Frame.
void PaintSpinnerFrame(cairo_t* cr, double size, int frame);

} // namespace Kivra::Artwork
