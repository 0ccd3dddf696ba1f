#pragma once
// TScreenImage: pixels read from the screen, 0xRRGGBB each, with the small questions tests ask
// of them: a pixel, how many pixels match, the bounding box of those that match.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace E2e {

struct TPixelBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0; // right and bottom exclusive
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

class TScreenImage {
public:
  TScreenImage() = default;
  TScreenImage(int x, int y, int width, int height, std::vector<uint32_t> pixels);

  int X() const { return FX; }
  int Y() const { return FY; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FPixels.empty(); }
  // The pixel at (x, y) of the image (not of the screen); 0 outside.
  uint32_t At(int x, int y) const;
  int Count(const std::function<bool(uint32_t)>& match) const;
  // The box, in image coordinates, of every pixel that matches; nothing when none does.
  std::optional<TPixelBox> Bounds(const std::function<bool(uint32_t)>& match) const;
  bool operator==(const TScreenImage& other) const = default;
  // Writes the image as a binary PPM, for a look at a failing test.
  bool SavePpm(const std::string& path) const;

private:
  int FX = 0, FY = 0, FWidth = 0, FHeight = 0;
  std::vector<uint32_t> FPixels;
};

// Colour helpers on 0xRRGGBB.
inline int Red(uint32_t p) {
  return int((p >> 16) & 0xFF);
}
inline int Green(uint32_t p) {
  return int((p >> 8) & 0xFF);
}
inline int Blue(uint32_t p) {
  return int(p & 0xFF);
}
// Each channel within Tolerance of the other colour's.
bool Near(uint32_t p, uint32_t q, int tolerance);
// Clearly blue: blue well above red and green (the selection, a pressed face, the focus ring).
bool IsBluish(uint32_t p);
// Dark: every channel below 0x60 (text, the caret).
bool IsDark(uint32_t p);

} // namespace E2e
