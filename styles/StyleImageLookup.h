#pragma once
// Finding the image a bitmap element names by SourceLookup (or an animation by AnimationLookup):
// an image holder among the top-level objects of the style the element came from.

#include <string_view>

namespace Fmx {

class TFmxObject;
class TImage;

// Searches, in order: the top-level objects of StyleSource when given (a sheet root the caller
// keeps alive), those of the tree the element is in (an element of a sheet itself), those of
// its scene's style book, and those of the style active for its scene (where a control's copy
// came from). Names are compared ignoring case. Null when no image has that name.
TImage* FindStyleImage(const TFmxObject& element, std::string_view name, const TFmxObject* styleSource = nullptr);

} // namespace Fmx
