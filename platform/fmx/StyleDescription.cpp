/*
 * Registers the seven description properties for streaming, each with an empty or false default.
 */
#include "platform/fmx/StyleDescription.h"

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {

// The last argument of each Property is its declared default, and values equal to it are left out
// of written streams.
FMX_IMPLEMENT_CLASS(TStyleDescription,
  .Property("Author", &TStyleDescription::Author, &TStyleDescription::SetAuthor, std::string())
  .Property("AuthorEMail", &TStyleDescription::AuthorEMail, &TStyleDescription::SetAuthorEMail, std::string())
  .Property("AuthorURL", &TStyleDescription::AuthorURL, &TStyleDescription::SetAuthorURL, std::string())
  .Property("MobilePlatform", &TStyleDescription::MobilePlatform, &TStyleDescription::SetMobilePlatform, false)
  .Property("PlatformTarget", &TStyleDescription::PlatformTarget, &TStyleDescription::SetPlatformTarget, std::string())
  .Property("Title", &TStyleDescription::Title, &TStyleDescription::SetTitle, std::string())
  .Property("Version", &TStyleDescription::Version, &TStyleDescription::SetVersion, std::string()))

} // namespace Fmx
