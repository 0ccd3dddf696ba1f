#pragma once
// A single bitmap stored as a PNG under the sub-property "PNG" (an image's "Bitmap.PNG", a
// bitmap-list animation's "AnimationBitmap.PNG"). The PNG is decoded on first use and kept.
// A picture set at run time (a frame of an animation) replaces what is shown but is not stored.

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Fmx {

class TStreamedBitmap : public TPersistent {
  FMX_CLASS(TStreamedBitmap, TPersistent)
public:
  TStreamedBitmap() = default;

  const std::vector<uint8_t>& Png() const { return FPng; }
  void SetPng(std::vector<uint8_t> bytes);
  // A run-time picture (not stored); an empty bitmap goes back to the stored PNG.
  void SetPicture(TBitmap picture);
  // What to draw: the run-time picture, else the decoded PNG (empty when there is neither).
  const TBitmap& Bitmap() const;
  bool IsEmpty() const { return Bitmap().IsEmpty(); }
  bool HasPicture() const { return !FPicture.IsEmpty(); }

  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;

  std::function<void()> OnChanged;

private:
  std::vector<uint8_t> FPng;
  mutable std::unique_ptr<TBitmap> FDecoded;
  TBitmap FPicture;
};

} // namespace Fmx
