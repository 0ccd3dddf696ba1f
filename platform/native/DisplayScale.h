#pragma once

// The scale of the display: how many pixels a point covers. The first setting that applies wins:
//
// | setting        | accepted                      | scale                                   |
// |----------------|-------------------------------|-----------------------------------------|
// | KIVRA_SCALE    | a number from 1 to 4 (1.25)   | that number; anything else is refused   |
// |                |                               | (EDisplayScaleError)                    |
// | GDK_SCALE      | a whole number from 1 to 4    | that number; anything else is passed by |
// | Xft.dpi of the | a positive number             | dpi / 96 to the nearest 0.25, at least  |
// | X resources    |                               | 1 and at most 4                         |
// | none of them   |                               | 1                                       |

#include <optional>
#include <stdexcept>

namespace Native {

// KIVRA_SCALE holds something other than a number from 1 to 4.
class EDisplayScaleError : public std::invalid_argument {
public:
  EDisplayScaleError() : std::invalid_argument("KIVRA_SCALE must be a number from 1 to 4") {}
};

inline constexpr float MinimumDisplayScale = 1.0f;
inline constexpr float MaximumDisplayScale = 4.0f;

// A scale written as a plain decimal number ("2", "1.5", "1.75") from 1 to 4; nullopt for
// anything else (empty, signs, exponents, words, out of range).
std::optional<float> ParseDisplayScale(const char* text);
// The Xft.dpi value in an X resource string (as XResourceManagerString answers it), if any.
std::optional<double> XftDpiFromResources(const char* resources);
// The scale from the three settings by the table above; any of them may be absent (nullptr,
// nullopt). Throws EDisplayScaleError for a KIVRA_SCALE that is set but not accepted.
float DisplayScaleFrom(const char* kivraScale, const char* gdkScale, std::optional<double> xftDpi);
// Reads KIVRA_SCALE, GDK_SCALE and, only when neither decides, the X server's resources (when
// $DISPLAY can be opened). Throws EDisplayScaleError as DisplayScaleFrom.
float DetectDisplayScale();

} // namespace Native
