#include "styles/BitmapListAnimation.h"

#include "platform/fmx/Scene.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "styles/Image.h"
#include "styles/StyleImageLookup.h"

#include <algorithm>
#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TBitmapListAnimation,
  .Object("AnimationBitmap", &TBitmapListAnimation::AnimationBitmap)
  .Property("AnimationCount", &TBitmapListAnimation::AnimationCount, &TBitmapListAnimation::SetAnimationCount, 0)
  .Property("AnimationRowCount", &TBitmapListAnimation::AnimationRowCount,
            &TBitmapListAnimation::SetAnimationRowCount, 1)
  .Property("AnimationLookup", &TBitmapListAnimation::AnimationLookup, &TBitmapListAnimation::SetAnimationLookup,
            std::string()))

TBitmapListAnimation::TBitmapListAnimation(TComponent* owner)
    : TPropertyAnimation(owner), FAnimationBitmap(std::make_unique<TStreamedBitmap>()) {}

TBitmapListAnimation::~TBitmapListAnimation() = default;

int TBitmapListAnimation::FrameAt(float t) const {
  if (FAnimationCount <= 0) return -1;
  return std::clamp(int(std::floor(t * FAnimationCount)), 0, FAnimationCount - 1);
}

TBitmap TBitmapListAnimation::CutFrame(const TBitmap& strip, int index) const {
  if (strip.IsEmpty() || index < 0 || index >= FAnimationCount) return {};
  const int rows = std::max(1, FAnimationRowCount);
  const int columns = (FAnimationCount + rows - 1) / rows;
  const int w = strip.Width() / columns, h = strip.Height() / rows;
  TBitmap frame(w, h, strip.BitmapScale());
  if (frame.IsEmpty()) return frame;
  TCanvas canvas(frame);
  if (!canvas.BeginScene()) return {};
  const float left = float(index % columns * w), top = float(index / columns * h);
  canvas.DrawBitmap(strip, {left, top, left + w, top + h}, {0, 0, canvas.Width(), canvas.Height()}, 1,
                    TBitmapBlending::OpaqueCopy);
  canvas.EndScene();
  return frame;
}

const TBitmap* TBitmapListAnimation::Strip() const {
  if (TImage* holder = FindStyleImage(*this, FAnimationLookup)) {
    const IScene* scene = Scene();
    if (const TBitmap* b = holder->MultiResBitmap()->BitmapForScale(scene ? scene->GetSceneScale() : 1);
        b && !b->IsEmpty())
      return b;
  }
  return FAnimationBitmap->IsEmpty() ? nullptr : &FAnimationBitmap->Bitmap();
}

void TBitmapListAnimation::ProcessAnimation() {
  const TPropertyTarget target = Target();
  if (!target) return;
  auto* bitmap = ObjectAs<TStreamedBitmap>(target.Prop->Get(*target.Instance).AsObject());
  const TBitmap* strip = Strip();
  if (!bitmap || !strip) return;
  bitmap->SetPicture(CutFrame(*strip, FrameAt(Progress())));
}

} // namespace Fmx
