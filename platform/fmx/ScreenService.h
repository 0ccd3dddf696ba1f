#pragma once
// IFMXScreenService: the size and density of the screen.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/Interfaces.h"

namespace Fmx {

class IFMXScreenService : public virtual IInterface {
  FMX_INTERFACE_ID("{4E8B2C61-9D07-4A3F-8C15-2B7F6E9D0A43}")
  // The usable screen in logical units (X the width, Y the height).
  virtual TPointF GetScreenSize() = 0;
  // Device pixels per logical unit of the display.
  virtual float GetScreenScale() = 0;

protected:
  ~IFMXScreenService() = default;
};

} // namespace Fmx
