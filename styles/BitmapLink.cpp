#include "styles/BitmapLink.h"

#include "platform/rtl/ClassBuilder.h"

#include <cmath>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TBitmapLink,
  .Property("Scale", &TBitmapLink::Scale, &TBitmapLink::SetScale, 1.0f)
  .Object("SourceRect", &TBitmapLink::SourceRect)
  .Object("CapInsets", &TBitmapLink::CapInsets))
FMX_IMPLEMENT_CLASS(TBitmapLinks)
FMX_IMPLEMENT_CLASS(TTouchAnimation, .Object("Link", &TTouchAnimation::Link))

TBitmapLink::TBitmapLink() = default;
TBitmapLink::~TBitmapLink() = default;

void TBitmapLink::Assign(const TPersistent* source) {
  if (auto* link = ObjectAs<TBitmapLink>(source)) {
    FScale = link->FScale;
    FSourceRect.Assign(&link->FSourceRect);
    FCapInsets.Assign(&link->FCapInsets);
    return;
  }
  TCollectionItem::Assign(source);
}

TBitmapLinks::TBitmapLinks(TPersistent* owner) : TCollection(owner, TBitmapLink::StaticClass()) {}

TBitmapLink* TBitmapLinks::AddLink(float scale, const TRectF& source, const TRectF& capInsets) {
  auto* link = static_cast<TBitmapLink*>(Add());
  link->SetScale(scale);
  link->SourceRect()->SetRect(source);
  link->CapInsets()->SetRect(capInsets);
  return link;
}

const TBitmapLink* TBitmapLinks::LinkForScale(float bitmapScale) const {
  const TBitmapLink* best = nullptr;
  float bestDistance = 0;
  for (int i = 0; i < Count(); ++i) {
    const TBitmapLink* link = Links(i);
    float distance = std::fabs(link->Scale() - bitmapScale);
    if (link->Scale() < bitmapScale) distance += 0.0001f;
    if (!best || distance < bestDistance) {
      best = link;
      bestDistance = distance;
    }
  }
  return best;
}

void TBitmapLinks::TakeCapInsetsFrom(const TBitmapLinks& normal) {
  if (&normal == this || normal.Count() != Count()) return;
  for (int i = 0; i < Count(); ++i)
    if (Links(i)->CapInsets()->IsEmpty()) Links(i)->CapInsets()->SetRect(normal.Links(i)->CapInsets()->Rect());
}

bool LinkRegion(const TBitmapLinks& link, const TMultiResBitmap& image, float sceneScale, TBitmapRegion& region) {
  if (link.IsEmpty()) return false;
  const TBitmapItem* item = image.ItemForScale(sceneScale);
  if (!item) return false;
  const TBitmap& bitmap = item->Bitmap();
  if (bitmap.IsEmpty()) return false;
  const TBitmapLink* chosen = link.LinkForScale(item->Scale());
  if (!chosen || chosen->SourceRect()->Rect().IsEmpty()) return false;
  region.Bitmap = &bitmap;
  region.BitmapScale = item->Scale();
  region.Source = chosen->SourceRect()->Rect();
  region.CapInsets = chosen->CapInsets()->Rect();
  return true;
}

TTouchAnimation::TTouchAnimation() = default;
TTouchAnimation::~TTouchAnimation() = default;

void TTouchAnimation::Assign(const TPersistent* source) {
  if (auto* touch = ObjectAs<TTouchAnimation>(source)) {
    FLink.Assign(&touch->FLink);
    return;
  }
  TPersistent::Assign(source);
}

} // namespace Fmx
