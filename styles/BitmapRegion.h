#pragma once
// Drawing one region of a bitmap into an element's rectangle: nine-slice when the region has
// cap insets, otherwise by the element's wrap mode.
//
// Slice boundaries are placed on whole device pixels, so that neighbouring slices meet exactly
// at any scale (1.25, 1.5, 1.75 included): no seam, no gap, no blurred rim.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/TypeInfo.h"

namespace Fmx {

enum class TImageWrapMode { Original, Fit, Stretch, Tile, Center, Place };
FMX_ENUM_TYPE(TImageWrapMode, "Original", "Fit", "Stretch", "Tile", "Center", "Place")
enum class TCapWrapMode { Stretch, Tile };
FMX_ENUM_TYPE(TCapWrapMode, "Stretch", "Tile")

struct TBitmapRegion {
  const TBitmap* Bitmap = nullptr;
  float BitmapScale = 1;  // pixels of the bitmap per logical unit
  TRectF Source;          // in bitmap pixels
  TRectF CapInsets;       // Left/Top/Right/Bottom in bitmap pixels
};

struct TRegionDrawOptions {
  TImageWrapMode WrapMode = TImageWrapMode::Stretch;
  TCapWrapMode CapMode = TCapWrapMode::Stretch;
  float Opacity = 1;
  // Copy without blending (an opaque element at full opacity).
  bool Opaque = false;
  // On a height shortfall, align the picture to the element's bottom instead of its top.
  bool AlignBottom = false;
};

// Draws Region into Dest (logical units of the canvas). Nothing is drawn for an empty bitmap,
// an empty source or an empty destination.
void DrawBitmapRegion(TCanvas& canvas, const TBitmapRegion& region, const TRectF& dest,
                      const TRegionDrawOptions& options);

// Whether the region is drawn nine-slice (any inset non-zero).
inline bool HasCapInsets(const TBitmapRegion& region) {
  const TRectF& i = region.CapInsets;
  return i.Left != 0 || i.Top != 0 || i.Right != 0 || i.Bottom != 0;
}

// The natural size of a region in logical units: its pixel size divided by the bitmap scale.
TSizeF NaturalSize(const TBitmapRegion& region);

} // namespace Fmx
