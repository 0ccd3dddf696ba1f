/*
 * Keeps the stored PNG bytes, a copy decoded on first use, and a run-time picture that takes
 * precedence over both. Every setter raises OnChanged, and the PNG is read and written through the
 * filer's binary property.
 */
#include "styles/StreamedBitmap.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TStreamedBitmap)

void TStreamedBitmap::SetPng(std::vector<uint8_t> bytes) {
  FPng = std::move(bytes);
  // Drops the decoded copy so that Bitmap decodes the new bytes on its next call.
  FDecoded.reset();
  if (OnChanged) OnChanged();
}

void TStreamedBitmap::SetPicture(TBitmap picture) {
  FPicture = std::move(picture);
  if (OnChanged) OnChanged();
}

const TBitmap& TStreamedBitmap::Bitmap() const {
  if (!FPicture.IsEmpty()) return FPicture;
  if (!FDecoded) FDecoded = std::make_unique<TBitmap>(TBitmap::FromPng(FPng));
  return *FDecoded;
}

void TStreamedBitmap::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "PNG", [this](std::span<const uint8_t> bytes) {
        // A picture beyond the limits is refused as it is read, so that no copy keeps it.
        if (TBitmap::PngTooLarge(bytes)) throw EPropertyError(std::string(Msg::InvalidPropertyValue));
        SetPng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
      },
      [this] { return FPng; }, !FPng.empty());
}

void TStreamedBitmap::Assign(const TPersistent* source) {
  // Copies only the stored PNG; a run-time picture held by Source is not taken.
  if (auto* other = ObjectAs<TStreamedBitmap>(source)) {
    SetPng(other->FPng);
    return;
  }
  TPersistent::Assign(source);
}

} // namespace Fmx
