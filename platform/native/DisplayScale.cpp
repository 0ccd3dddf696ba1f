#include "platform/native/DisplayScale.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Native {

std::optional<float> ParseDisplayScale(const char* text) {
  if (!text) return std::nullopt;
  // Digits with at most one decimal point, and nothing else: from_chars alone would also take
  // "inf", "nan" and exponents.
  const std::size_t length = std::strlen(text);
  if (length == 0 || length > 32) return std::nullopt;
  int points = 0, digits = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == '.')
      ++points;
    else if (text[i] >= '0' && text[i] <= '9')
      ++digits;
    else
      return std::nullopt;
  }
  if (points > 1 || digits == 0) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text, text + length, value, std::chars_format::fixed);
  if (error != std::errc() || end != text + length) return std::nullopt;
  if (!(value >= MinimumDisplayScale && value <= MaximumDisplayScale)) return std::nullopt;
  return float(value);
}

std::optional<double> XftDpiFromResources(const char* resources) {
  if (!resources) return std::nullopt;
  // One "name:\tvalue" per line.
  const char* line = resources;
  while (*line) {
    const char* end = std::strchr(line, '\n');
    std::string entry(line, end ? size_t(end - line) : std::strlen(line));
    const char* key = "Xft.dpi:";
    if (entry.compare(0, std::strlen(key), key) == 0) {
      char* parsed = nullptr;
      double dpi = std::strtod(entry.c_str() + std::strlen(key), &parsed);
      if (parsed != entry.c_str() + std::strlen(key) && std::isfinite(dpi) && dpi > 0) return dpi;
    }
    if (!end) break;
    line = end + 1;
  }
  return std::nullopt;
}

namespace {

// GDK_SCALE counts only as GTK reads it: a whole number, here from 1 to 4.
std::optional<float> GdkScaleFrom(const char* gdkScale) {
  if (!gdkScale || std::strlen(gdkScale) != 1 || gdkScale[0] < '1' || gdkScale[0] > '4')
    return std::nullopt;
  return float(gdkScale[0] - '0');
}

// A desktop's dpi to the nearest quarter; a dpi beyond 4 x 96 would make windows larger than
// any surface can hold, so the scale stops at 4.
float ScaleFromDpi(double dpi) {
  double quarters = std::round(dpi / 96.0 * 4.0) / 4.0;
  return float(std::clamp(quarters, double(MinimumDisplayScale), double(MaximumDisplayScale)));
}

} // namespace

float DisplayScaleFrom(const char* kivraScale, const char* gdkScale, std::optional<double> xftDpi) {
  if (kivraScale) {
    if (std::optional<float> scale = ParseDisplayScale(kivraScale)) return *scale;
    throw EDisplayScaleError();
  }
  if (std::optional<float> scale = GdkScaleFrom(gdkScale)) return *scale;
  if (xftDpi) return ScaleFromDpi(*xftDpi);
  return 1.0f;
}

float DetectDisplayScale() {
  const char* kivraScale = std::getenv("KIVRA_SCALE");
  const char* gdkScale = std::getenv("GDK_SCALE");
  std::optional<double> dpi;
  if (!kivraScale && !GdkScaleFrom(gdkScale)) {
    if (Display* display = XOpenDisplay(nullptr)) {
      dpi = XftDpiFromResources(XResourceManagerString(display));
      XCloseDisplay(display);
    }
  }
  return DisplayScaleFrom(kivraScale, gdkScale, dpi);
}

} // namespace Native
