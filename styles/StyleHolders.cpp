#include "styles/StyleHolders.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/IdentTables.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TBrushObject, .Object("Brush", &TBrushObject::Brush))
// No declared default: the colour is always stored.
FMX_IMPLEMENT_CLASS(TColorObject, .Property("Color", TypeInfoAlphaColor(), &TColorObject::Color, &TColorObject::SetColor))
FMX_IMPLEMENT_CLASS(TFontObject, .Object("Font", &TFontObject::Font))

} // namespace Fmx
