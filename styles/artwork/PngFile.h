#pragma once
// Writing a Cairo image surface as a PNG file through libspng: 8-bit RGBA with straight alpha,
// not interlaced.

#include <cairo.h>

#include <string>

namespace Kivra::Artwork {

// Returns an empty string on success, otherwise what failed.
std::string WritePngFile(cairo_surface_t* surface, const std::string& path);

} // namespace Kivra::Artwork
