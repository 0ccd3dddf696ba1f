#pragma once
// TStyleDescription: the record at the top of a style sheet that says what the sheet is and for
// which platforms it is made (PlatformTarget, for example "[MACOS]").

#include "platform/fmx/FmxObject.h"

namespace Fmx {

class TStyleDescription : public TFmxObject {
  FMX_CLASS(TStyleDescription, TFmxObject)
public:
  explicit TStyleDescription(TComponent* owner = nullptr) : TFmxObject(owner) {}

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }
  const std::string& Version() const { return FVersion; }
  void SetVersion(const std::string& v) { FVersion = v; }
  const std::string& PlatformTarget() const { return FPlatformTarget; }
  void SetPlatformTarget(const std::string& v) { FPlatformTarget = v; }
  bool MobilePlatform() const { return FMobilePlatform; }
  void SetMobilePlatform(bool v) { FMobilePlatform = v; }
  const std::string& Author() const { return FAuthor; }
  void SetAuthor(const std::string& v) { FAuthor = v; }
  const std::string& AuthorURL() const { return FAuthorURL; }
  void SetAuthorURL(const std::string& v) { FAuthorURL = v; }
  const std::string& AuthorEMail() const { return FAuthorEMail; }
  void SetAuthorEMail(const std::string& v) { FAuthorEMail = v; }

private:
  std::string FTitle;
  std::string FVersion;
  std::string FPlatformTarget;
  bool FMobilePlatform = false;
  std::string FAuthor;
  std::string FAuthorURL;
  std::string FAuthorEMail;
};

} // namespace Fmx
