#pragma once
// TStretchCache: stretched copies of bitmap regions, kept per source surface, so that a piece
// which is drawn again at the same device size is copied pixel for pixel instead of being
// filtered once more. Filtering (bilinear, or a box filter when shrinking) costs several times
// a plain copy, and a window's faces are mostly stretched pieces of one atlas. (A piece of one
// colour, or of one colour along each row, is filled without filtering and needs no copy.)
//
// A copy is made only when a piece is asked for again in a later scene than the one that first
// drew it: a picture drawn once (a window's first paint, a size passed through while resizing)
// takes no memory, however often it repeats a piece. The copies of one
// surface stay within a byte budget, the least recently used going first; they die with the
// surface, and Forget drops them when something draws on the surface.

#include <cairo.h>

#include <cstddef>

namespace Fmx {

// A region of whole source pixels stretched to Width x Height device pixels.
struct TStretchKey {
  int SourceX, SourceY, SourceWidth, SourceHeight;
  int Width, Height;
  bool operator==(const TStretchKey&) const = default;
};

class TStretchCache {
public:
  // The bytes the copies of one source surface may take.
  static constexpr size_t BudgetBytes = size_t(8) << 20;

  // The stretched copy of Key's region of Source (sampled as a sub-surface of the region drawn
  // through Filter with a padded edge), or null in the first scene that asks
  // for Key, and when the copy cannot be made or would not fit. The surface stays valid until the
  // next call for Source or Forget(Source).
  static cairo_surface_t* Find(cairo_surface_t* source, const TStretchKey& key,
                               cairo_filter_t filter);
  // A canvas begins an outermost scene.
  static void NextScene();
  // Drops every copy made from Source (its pixels are about to change).
  static void Forget(cairo_surface_t* source);
  // The bytes held for Source's copies now.
  static size_t HeldBytes(cairo_surface_t* source);
  // The bytes held for the copies of every source surface now.
  static size_t TotalHeldBytes();
};

} // namespace Fmx
