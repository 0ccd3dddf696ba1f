#include "styles/Glyph.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TGlyph, .Property("ImageIndex", &TGlyph::ImageIndex, &TGlyph::SetImageIndex, -1))

} // namespace Fmx
