#include "platform/native/DisplayScale.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace Native {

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
      if (parsed != entry.c_str() + std::strlen(key) && dpi > 0) return dpi;
    }
    if (!end) break;
    line = end + 1;
  }
  return std::nullopt;
}

float DisplayScaleFrom(const char* gdkScale, std::optional<double> xftDpi) {
  if (gdkScale && std::strcmp(gdkScale, "2") == 0) return 2.0f;
  if (xftDpi && *xftDpi >= 144) return 2.0f;
  return 1.0f;
}

float DetectDisplayScale() {
  std::optional<double> dpi;
  if (Display* display = XOpenDisplay(nullptr)) {
    dpi = XftDpiFromResources(XResourceManagerString(display));
    XCloseDisplay(display);
  }
  return DisplayScaleFrom(std::getenv("GDK_SCALE"), dpi);
}

} // namespace Native
