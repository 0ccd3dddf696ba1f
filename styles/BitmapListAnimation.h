#pragma once
// TBitmapListAnimation: shows the frames of a strip in its parent image's bitmap property
// (PropertyName, "Bitmap"). The strip holds AnimationCount frames in AnimationRowCount rows,
// read row by row; at progress T of a run it shows frame floor(T x AnimationCount) (the last
// frame at the end). The strip comes from the image holder named by AnimationLookup at the
// scene's scale, else from AnimationBitmap (a copy of the 1.0 strip).

#include "platform/graphics/Bitmap.h"
#include "styles/PropertyAnimation.h"
#include "styles/StreamedBitmap.h"

#include <memory>

namespace Fmx {

class TBitmapListAnimation : public TPropertyAnimation {
  FMX_CLASS(TBitmapListAnimation, TPropertyAnimation)
public:
  explicit TBitmapListAnimation(TComponent* owner = nullptr);
  ~TBitmapListAnimation() override;

  TStreamedBitmap* AnimationBitmap() const { return FAnimationBitmap.get(); }
  int32_t AnimationCount() const { return FAnimationCount; }
  void SetAnimationCount(int32_t v) { FAnimationCount = v; }
  int32_t AnimationRowCount() const { return FAnimationRowCount; }
  void SetAnimationRowCount(int32_t v) { FAnimationRowCount = v; }
  const std::string& AnimationLookup() const { return FAnimationLookup; }
  void SetAnimationLookup(const std::string& v) { FAnimationLookup = v; }

  // The frame shown at progress T (0 to 1); -1 without frames.
  int FrameAt(float t) const;
  // Frame Index of Strip, cut out as a bitmap of the strip's scale; empty when out of range.
  TBitmap CutFrame(const TBitmap& strip, int index) const;

protected:
  void ProcessAnimation() override;

private:
  const TBitmap* Strip() const;

  std::unique_ptr<TStreamedBitmap> FAnimationBitmap;
  int32_t FAnimationCount = 0;
  int32_t FAnimationRowCount = 1;
  std::string FAnimationLookup;
};

} // namespace Fmx
