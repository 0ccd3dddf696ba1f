/*
 * Publishes TagFloat and TagString, defaulting to 0 and empty, so sheets can set them.
 */
#include "platform/fmx/StyleTag.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStyleTag,
  .Property("TagFloat", &TStyleTag::TagFloat, &TStyleTag::SetTagFloat, 0.0f)
  .Property("TagString", &TStyleTag::TagString, &TStyleTag::SetTagString, std::string()))

} // namespace Fmx
