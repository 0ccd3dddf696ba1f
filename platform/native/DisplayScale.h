#pragma once

// The scale of the display, as the desktop announces it: 2.0 when X resources give Xft.dpi of
// 144 or more, or GDK_SCALE is 2 (as GTK honours it); else 1.0.

#include <optional>

namespace Native {

// The Xft.dpi value in an X resource string (as XResourceManagerString answers it), if any.
std::optional<double> XftDpiFromResources(const char* resources);
// The scale from the two settings; either may be absent (nullptr, nullopt).
float DisplayScaleFrom(const char* gdkScale, std::optional<double> xftDpi);
// Reads GDK_SCALE and the X server's resources (when $DISPLAY can be opened).
float DetectDisplayScale();

} // namespace Native
