/*
 * Turns the collected regions of one scale into a single ARGB picture, and draws the activity
 * indicator's strip of frames. DrawAtlas first keeps the regions of the wanted scale, finds each
 * key's painter and checks that the region lies in bounds. It then sorts them by area, largest
 * first, so a region that sits inside another always meets its holder already drawn. Each region
 * is checked against the drawn list and is either skipped when a holder contains it or drawn
 * through Paint, with its own clip and unit scale. DrawSpinnerStrip needs no regions: it lays
 * twelve PaintSpinnerFrame frames on a grid.
 */
#include "styles/artwork/AtlasArtwork.h"

#include "styles/artwork/IconPainters.h"
#include "styles/artwork/PainterTable.h"

#include <algorithm>
#include <cmath>

namespace Kivra::Artwork {

namespace {

// A region paired with the painter found for its key; Region points into the caller's vector,
// which must outlive both the sort and the drawing in DrawAtlas.
struct TPlacedRegion {
  const TAtlasRegion* Region;
  TPainter Paint;
  double Area() const { return double(Region->Rect.Width()) * Region->Rect.Height(); }
};

// Edges count as inside, so a rectangle contains itself; DrawAtlas relies on that to treat a
// region with an equal rectangle as held by the one drawn first.
bool Contains(const Fmx::TRectF& outer, const Fmx::TRectF& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// Strict comparisons: rectangles that only touch along an edge (one's Right equal to the other's
// Left) do not overlap, since right and bottom are exclusive.
bool Overlap(const Fmx::TRectF& a, const Fmx::TRectF& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool SameRect(const Fmx::TRectF& a, const Fmx::TRectF& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// Names a region in error messages by its key, its rounded corners and the first three characters
// of its scale: std::to_string(2.0f) gives 2.000000, shown as 2.0.
std::string Describe(const TAtlasRegion& r) {
  auto n = [](float v) { return std::to_string(int(std::lround(v))); };
  return r.Key + " (" + n(r.Rect.Left) + "," + n(r.Rect.Top) + "-" + n(r.Rect.Right) + "," +
         n(r.Rect.Bottom) + " at " + std::to_string(r.Scale).substr(0, 3) + ")";
}

// Clips to the region, moves the origin to its corner and scales, so the painter works in units: a
// 40 x 20 pixel region at scale 2 reaches it as a 20 x 10 box. The saved state undoes all three on
// return.
void Paint(cairo_t* cr, const TPlacedRegion& placed, float scale) {
  const Fmx::TRectF& rect = placed.Region->Rect;
  TCairoSave save(cr);
  cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
  cairo_clip(cr);
  cairo_translate(cr, rect.Left, rect.Top);
  cairo_scale(cr, scale, scale);
  placed.Paint(TPaintBox{cr, rect.Width() / scale, rect.Height() / scale, scale});
}

struct TContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

} // namespace

Fmx::TSurfacePtr DrawAtlas(const std::vector<TAtlasRegion>& regions, float scale, int width,
                           int height) {
  std::vector<TPlacedRegion> placed;
  for (const auto& region : regions) {
    // Scale is a float read from the sheet, so the tolerance keeps a value such as 2.0000001 with
    // the scale 2 atlas.
    if (std::fabs(region.Scale - scale) > 0.001f) continue;
    TPainter paint = FindPainter(region.Key);
    if (!paint) throw EArtworkError("no painter for " + Describe(region));
    if (!Contains(Fmx::TRectF(0, 0, float(width), float(height)), region.Rect))
      throw EArtworkError(Describe(region) + " lies outside the atlas");
    placed.push_back({&region, paint});
  }
  // Stable, so regions of equal area keep stream order; a region equal to an earlier one then
  // finds that one in Drawn as its holder.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.Area() > b.Area(); });

  Fmx::TSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  std::unique_ptr<cairo_t, TContextDeleter> cr(cairo_create(surface.get()));
  std::vector<const TPlacedRegion*> drawn;
  for (const auto& region : placed) {
    const Fmx::TRectF& rect = region.Region->Rect;
    const TPlacedRegion* holder = nullptr;
    // The first drawn region that contains this one becomes its holder, but a drawn region met
    // before it that only partly overlaps fails the whole atlas.
    for (const TPlacedRegion* other : drawn) {
      if (Contains(other->Region->Rect, rect)) {
        holder = other;
        break;
      }
      // Transparent regions may overlap each other: there is nothing to disagree about.
      if (Overlap(other->Region->Rect, rect) &&
          !(other->Paint == PaintNothing && region.Paint == PaintNothing))
        throw EArtworkError(Describe(*region.Region) + " overlaps " + Describe(*other->Region));
    }
    // A held region draws nothing itself. When its rectangle equals the holder's, the painters
    // must match, unless it is PaintInside, which always takes whatever is drawn there.
    if (holder) {
      if (SameRect(holder->Region->Rect, rect) && holder->Paint != region.Paint &&
          region.Paint != PaintInside)
        throw EArtworkError(Describe(*region.Region) + " and " + Describe(*holder->Region) +
                            " share a rectangle but not a painter");
      continue;
    }
    // No drawn region holds this one, so a region marked PaintInside has nothing to show and
    // fails.
    if (region.Paint == PaintInside)
      throw EArtworkError(Describe(*region.Region) + " is meant to lie inside another region");
    Paint(cr.get(), region, scale);
    drawn.push_back(&region);
  }
  // Finishes pending drawing so the pixel data is complete before the surface is written out.
  cairo_surface_flush(surface.get());
  return surface;
}

Fmx::TSurfacePtr DrawSpinnerStrip(float scale) {
  // Frame side in pixels: 20 units gives 20 at scale 1 and 40 at scale 2, so the strip is 120 x 40
  // or 240 x 80.
  const int frame = int(std::lround(SpinnerFrameSize * scale));
  Fmx::TSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 6 * frame, 2 * frame));
  std::unique_ptr<cairo_t, TContextDeleter> cr(cairo_create(surface.get()));
  for (int i = 0; i < 12; ++i) {
    TCairoSave save(cr.get());
    cairo_translate(cr.get(), (i % 6) * frame, (i / 6) * frame);
    cairo_scale(cr.get(), scale, scale);
    PaintSpinnerFrame(cr.get(), SpinnerFrameSize, i);
  }
  cairo_surface_flush(surface.get());
  return surface;
}

} // namespace Kivra::Artwork
