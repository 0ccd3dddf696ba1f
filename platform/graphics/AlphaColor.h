#pragma once
// Colours as the framework stores them: 32-bit ARGB, alpha in the top byte (#AARRGGBB).

#include <algorithm>
#include <cstdint>

namespace Fmx {

using TAlphaColor = uint32_t;

namespace TAlphaColors {
inline constexpr TAlphaColor Null = 0x00000000;
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor Red = 0xFFFF0000;
inline constexpr TAlphaColor Green = 0xFF008000;
inline constexpr TAlphaColor Lime = 0xFF00FF00;
inline constexpr TAlphaColor Blue = 0xFF0000FF;
inline constexpr TAlphaColor Gray = 0xFF808080;
} // namespace TAlphaColors

constexpr uint8_t AlphaOf(TAlphaColor c) { return static_cast<uint8_t>(c >> 24); }
constexpr uint8_t RedOf(TAlphaColor c) { return static_cast<uint8_t>(c >> 16); }
constexpr uint8_t GreenOf(TAlphaColor c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t BlueOf(TAlphaColor c) { return static_cast<uint8_t>(c); }

constexpr TAlphaColor MakeAlphaColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (TAlphaColor(a) << 24) | (TAlphaColor(r) << 16) | (TAlphaColor(g) << 8) | TAlphaColor(b);
}

// The colour with its alpha multiplied by Opacity (clamped to 0..1).
constexpr TAlphaColor MultiplyAlpha(TAlphaColor c, float opacity) {
  float o = std::clamp(opacity, 0.0f, 1.0f);
  auto a = static_cast<uint8_t>(AlphaOf(c) * o + 0.5f);
  return (c & 0x00FFFFFFu) | (TAlphaColor(a) << 24);
}

// Each ARGB channel interpolated linearly from A (T = 0) to B (T = 1), as colour animations do.
constexpr TAlphaColor InterpolateColor(TAlphaColor a, TAlphaColor b, float t) {
  auto mix = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::clamp(x + (y - x) * t + 0.5f, 0.0f, 255.0f));
  };
  return MakeAlphaColor(mix(AlphaOf(a), AlphaOf(b)), mix(RedOf(a), RedOf(b)),
                        mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

} // namespace Fmx
