#pragma once
// Bitmap links: per state of a bitmap element, the regions of the style's image for each
// bitmap scale. A link is a collection of items (Scale, SourceRect, CapInsets), all in pixels
// of the bitmap of that scale; an empty collection means no region for that state.

#include "platform/fmx/Types.h"
#include "platform/graphics/MultiResBitmap.h"
#include "platform/rtl/Collection.h"
#include "styles/BitmapRegion.h"

#include <memory>

namespace Fmx {

class TBitmapLink : public TCollectionItem {
  FMX_CLASS(TBitmapLink, TCollectionItem)
public:
  TBitmapLink();
  ~TBitmapLink() override;

  float Scale() const { return FScale; }
  void SetScale(float v) { FScale = v; }
  // Left/Top/Right/Bottom of the region, right and bottom exclusive.
  TBounds* SourceRect() const { return &FSourceRect; }
  // The nine-slice borders; all 0 for a region drawn by the wrap mode.
  TBounds* CapInsets() const { return &FCapInsets; }
  void Assign(const TPersistent* source) override;

private:
  float FScale = 1;
  // Held in the item (a sheet has thousands of items); changeable through the const getters.
  mutable TBounds FSourceRect;
  mutable TBounds FCapInsets;
};

class TBitmapLinks : public TCollection {
  FMX_CLASS(TBitmapLinks, TCollection)
public:
  explicit TBitmapLinks(TPersistent* owner = nullptr);

  TBitmapLink* Links(int index) const { return ItemAs<TBitmapLink>(index); }
  TBitmapLink* AddLink(float scale, const TRectF& source, const TRectF& capInsets = {});
  bool IsEmpty() const { return Count() == 0; }

  // The item for a bitmap of BitmapScale: the smallest distance |item scale - bitmap scale|,
  // items below the bitmap scale counting 0.0001 more; the earlier item wins a tie. Null for an
  // empty link.
  const TBitmapLink* LinkForScale(float bitmapScale) const;
  // A link stored without cap insets takes those of the element's normal link, item by item,
  // when both have the same number of items; an item with insets of its own keeps them.
  void TakeCapInsetsFrom(const TBitmapLinks& normal);
};

// The region Link names in Image at the scene scale: the image item for that scale, then the
// link item for the item's scale. False (and nothing to draw) for an empty link, an empty
// image or an empty source rectangle.
bool LinkRegion(const TBitmapLinks& link, const TMultiResBitmap& image, float sceneScale, TBitmapRegion& region);

// The touch animation's holder: only its Link is stored (always empty in our sheets; kept so that
// "TouchAnimation.Link" reads and writes).
class TTouchAnimation : public TPersistent {
  FMX_CLASS(TTouchAnimation, TPersistent)
public:
  TTouchAnimation();
  ~TTouchAnimation() override;
  TBitmapLinks* Link() const { return &FLink; }
  void Assign(const TPersistent* source) override;

private:
  mutable TBitmapLinks FLink{this};
};

} // namespace Fmx
