#pragma once
// Named constants of integer-typed properties: colours ("claRed", or "x" and eight hex digits
// AARRGGBB) and cursors ("crArrow"). An identifier neither table holds is no value.

#include "platform/rtl/TypeInfo.h"

namespace Fmx {

const TIdentMap& ColorIdents();
const TIdentMap& CursorIdents();
// Property types that read and write these constants.
const TTypeInfo& TypeInfoAlphaColor();
const TTypeInfo& TypeInfoCursor();
int ColorNameCount();

} // namespace Fmx
