#pragma once
// Pictures as a person sees them: a Sierra style drawn by `kivra render`, and the demo window
// drawn headless by KivraDemo; and where the ink of a caption lies in them.

#include "platform/graphics/Bitmap.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Fmx::Looks {

// `kivra render STYLE ARGS... -o FILE` with the program's own sheet, read back. Fails the
// current test (and answers an empty bitmap) when the tool fails.
TBitmap RenderStyle(const std::string& style, const std::vector<std::string>& args);

// The demo window drawn headless, with the given environment settings added
// ("NAME=VALUE"); the picture includes the 22-unit title bar.
TBitmap DemoPicture(const std::vector<std::string>& environment = {});

// Whether a pixel belongs to a caption's ink.
using TInk = std::function<bool(TAlphaColor)>;
TInk DarkInk();  // black text (and its anti-aliased edge)
TInk WhiteInk(); // white text on a coloured face
TInk RedInk();   // red text

// The first and last column of Area (pixels, right and bottom exclusive) holding a pixel of
// Ink; {-1, -1} when there is none.
std::pair<int, int> InkColumns(const TBitmap& picture, int left, int top, int right, int bottom,
                               const TInk& ink);

} // namespace Fmx::Looks
