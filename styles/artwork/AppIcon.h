#pragma once
// The program's icon: a small window of the style, with its title bar and lights, a checked
// check box beside a line of text and a default push button under its focus ring. It is drawn
// from the atlas's own painters on a 64-unit square, so every size comes from one outline.

#include "platform/graphics/Bitmap.h"

namespace Kivra::Artwork {

inline constexpr double AppIconUnits = 64;

// The icon as a Size x Size picture on transparent ground.
Fmx::TSurfacePtr DrawAppIcon(int size);

} // namespace Kivra::Artwork
