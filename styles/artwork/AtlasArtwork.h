#pragma once
// Drawing the atlas: every region of one scale at its own rectangle, by its painter.
//
// Regions are drawn largest first. A region that lies inside one already drawn is not drawn
// again: it shows that picture, or part of it (a focused face two pixels shorter than the
// normal one, the white row inside the list panel). Drawing fails with EArtworkError when a
// region has no painter, lies outside the picture, partly overlaps another region (two
// transparent regions excepted), shares its
// rectangle with a region of another painter, or is marked as inside another region and is not.

#include "platform/graphics/Bitmap.h"
#include "styles/artwork/AtlasRegions.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Kivra::Artwork {

class EArtworkError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The atlas at Scale: Width x Height pixels, transparent but for the regions of that scale.
Fmx::TSurfacePtr DrawAtlas(const std::vector<TAtlasRegion>& regions, float scale, int width,
                           int height);

// The activity indicator's strip at Scale: 12 frames of FrameSize units in 2 rows of 6.
inline constexpr int SpinnerFrameSize = 20;
Fmx::TSurfacePtr DrawSpinnerStrip(float scale);

} // namespace Kivra::Artwork
