#pragma once
// The shape of a stored value, for passing over one without reading it: a tag, then what that
// tag says follows (nested lists and collection items included). Nesting deeper than MaxDepth,
// or a tag above 21, is "Invalid stream format"; running out of bytes is "Stream read error".

#include "stream/ByteCursor.h"

namespace Fmx {

// Consumes one tagged value at the cursor; Depth is the nesting the value starts at.
void SkipStoredValue(TByteCursor& cursor, int depth, int maxDepth);

} // namespace Fmx
