/*
 * Holds a grabbed screen rectangle as row-major packed pixels, together with the screen position
 * it came from. It answers the counting, bounding-box and colour-class questions that tests ask
 * about what was drawn.
 */
#include "tests/e2e/support/ScreenImage.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace E2e {

TScreenImage::TScreenImage(int x, int y, int width, int height, std::vector<uint32_t> pixels)
    : FX(x), FY(y), FWidth(width), FHeight(height), FPixels(std::move(pixels)) {}

uint32_t TScreenImage::At(int x, int y) const {
  // A point outside the image reads as 0 instead of failing.
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0;
  return FPixels[size_t(y) * size_t(FWidth) + size_t(x)];
}

int TScreenImage::Count(const std::function<bool(uint32_t)>& match) const {
  return int(std::count_if(FPixels.begin(), FPixels.end(), match));
}

// Answers nothing when no pixel matches; otherwise right and bottom are exclusive. Matches only at
// (3, 4) and (5, 4) give Left 3, Top 4, Right 6 and Bottom 5.
std::optional<TPixelBox> TScreenImage::Bounds(const std::function<bool(uint32_t)>& match) const {
  std::optional<TPixelBox> box;
  for (int y = 0; y < FHeight; ++y)
    for (int x = 0; x < FWidth; ++x) {
      if (!match(At(x, y))) continue;
      if (!box) box = TPixelBox{x, y, x + 1, y + 1};
      box->Left = std::min(box->Left, x);
      box->Top = std::min(box->Top, y);
      box->Right = std::max(box->Right, x + 1);
      box->Bottom = std::max(box->Bottom, y + 1);
    }
  return box;
}

bool TScreenImage::SavePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  // Writes a binary PPM: a text header, then three bytes per pixel in stored row order. Success
  // means the stream is still good after the last write.
  out << "P6\n" << FWidth << " " << FHeight << "\n255\n";
  for (uint32_t p : FPixels) {
    const char rgb[3] = {char(Red(p)), char(Green(p)), char(Blue(p))};
    out.write(rgb, 3);
  }
  return bool(out);
}

bool Near(uint32_t p, uint32_t q, int tolerance) {
  // Each channel is compared on its own, so a tolerance of 0 demands an exact match of all three.
  return std::abs(Red(p) - Red(q)) <= tolerance && std::abs(Green(p) - Green(q)) <= tolerance &&
         std::abs(Blue(p) - Blue(q)) <= tolerance;
}

bool IsBluish(uint32_t p) {
  // Blue must be bright, well above red, and above green by a smaller margin.
  return Blue(p) > 0xA0 && Blue(p) > Red(p) + 0x30 && Blue(p) > Green(p) + 0x10;
}

bool IsDark(uint32_t p) {
  return Red(p) < 0x60 && Green(p) < 0x60 && Blue(p) < 0x60;
}

} // namespace E2e
