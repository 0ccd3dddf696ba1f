#pragma once
// A picture in device pixels: a Cairo image surface in premultiplied 32-bit ARGB, with the
// scale it was made for (pixels per logical unit). An empty bitmap has no surface.

#include "platform/graphics/AlphaColor.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Fmx {

struct TSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using TSurfacePtr = std::unique_ptr<cairo_surface_t, TSurfaceDeleter>;

class TBitmap {
public:
  // Limits a PNG must stay within to be decoded: larger pictures are refused before any pixel
  // memory is taken.
  static constexpr uint32_t MaxDimension = 16384;
  static constexpr size_t MaxPixelBytes = size_t(256) << 20;

  // Whether PNG bytes declare a picture beyond the limits above (the header alone is read): a
  // reader refuses such a picture outright instead of keeping bytes that can never be drawn.
  // Bytes that are no PNG at all are not too large.
  static bool PngTooLarge(std::span<const uint8_t> bytes);
  // Whether a picture of Width x Height pixels stays within the limits above.
  static bool SizeWithinLimits(double width, double height);

  TBitmap() = default;
  // A transparent bitmap of Width x Height pixels; empty when either is not positive or the
  // size exceeds the limits above.
  TBitmap(int width, int height, float bitmapScale = 1.0f);
  TBitmap(TBitmap&&) noexcept = default;
  TBitmap& operator=(TBitmap&&) noexcept = default;

  // Decodes a complete PNG file (any colour type and depth, converted to 8-bit RGBA, then to
  // premultiplied ARGB). Returns false and leaves the bitmap empty for a corrupt, truncated or
  // oversized file; never reads outside Bytes.
  bool LoadFromPng(std::span<const uint8_t> bytes);
  static TBitmap FromPng(std::span<const uint8_t> bytes, float bitmapScale = 1.0f);
  // Writes the pixels as a PNG file (straight alpha). Returns false when that fails or the
  // bitmap is empty.
  bool SaveToPngFile(const std::string& fileName) const;

  bool IsEmpty() const { return !FSurface; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  float BitmapScale() const { return FBitmapScale; }
  void SetBitmapScale(float v) { FBitmapScale = v; }
  void Clear();

  // The pixel at (X, Y) with straight (not premultiplied) alpha; 0 outside the bitmap.
  TAlphaColor Pixel(int x, int y) const;
  // The surface for drawing on it or from it; null when empty. The bitmap keeps ownership.
  cairo_surface_t* Surface() const { return FSurface.get(); }

private:
  TSurfacePtr FSurface;
  int FWidth = 0;
  int FHeight = 0;
  float FBitmapScale = 1.0f;
};

} // namespace Fmx
