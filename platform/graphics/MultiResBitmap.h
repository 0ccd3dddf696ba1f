#pragma once
// One picture at several scales: a collection of bitmap items, each holding the PNG of one
// scale. An item keeps its PNG bytes and decodes them only when its bitmap is first asked for
// (an 800 x 800 atlas costs more to decode than a whole window costs to paint); the decoded
// bitmap is then kept for the item's lifetime and shared by everyone who draws it. The item
// owns a copy of the bytes, except for bytes that live as long as the program (a sheet embedded
// in the executable), which it only views.
//
// An embedded picture of the display's scale (a sheet's atlas) is all but sure to be drawn: it
// is decoded in a thread of its own as soon as it has been read, while the program goes on
// reading and laying out, and the first call for its bitmap takes the result, waiting for it if
// need be. Where no thread can be had, it is decoded on demand as any other.

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Collection.h"

#include <future>
#include <memory>
#include <span>
#include <vector>

namespace Fmx {

class TBitmapItem : public TCollectionItem {
  FMX_CLASS(TBitmapItem, TCollectionItem)
public:
  TBitmapItem();
  ~TBitmapItem() override;

  float Scale() const { return FScale; }
  void SetScale(float v);
  int Width() const { return FWidth; }
  void SetWidth(int v) { FWidth = v; }
  int Height() const { return FHeight; }
  void SetHeight(int v) { FHeight = v; }

  // Replaces the PNG; the previous decoded bitmap is dropped, the new one decoded on demand.
  void SetPng(std::vector<uint8_t> bytes);
  // As SetPng, for bytes that live as long as the program: the item keeps a view, no copy.
  void SetLastingPng(std::span<const uint8_t> bytes);
  std::span<const uint8_t> Png() const { return FPng; }
  // The decoded bitmap, its BitmapScale the item's Scale; decoded on the first call. A PNG that
  // does not decode gives an empty bitmap, and is not tried again.
  const TBitmap& Bitmap() const;
  bool IsDecoded() const { return FDecoded != nullptr; }
  // Whether a decode started ahead has not been taken yet.
  bool IsDecodingAhead() const { return FDecodingAhead.valid(); }

  // The scale of the display the program draws on, whose embedded pictures are decoded ahead;
  // 0 (the start) decodes nothing ahead.
  static void DecodeAheadAtScale(float scale);

  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;

private:
  float FScale = 1.0f;
  int FWidth = 0;
  int FHeight = 0;
  bool PngIsLasting() const { return !FPng.empty() && FPng.data() != FOwnedPng.data(); }
  void StartDecodingAhead();

  std::vector<uint8_t> FOwnedPng; // empty while FPng views lasting bytes
  std::span<const uint8_t> FPng;  // FOwnedPng's bytes or lasting ones
  mutable std::unique_ptr<TBitmap> FDecoded;
  // Valid from a decode started ahead until Bitmap takes its result or the PNG is replaced
  // (the thread reads only the lasting bytes it was given).
  mutable std::future<TBitmap> FDecodingAhead;
};

class TMultiResBitmap : public TCollection {
  FMX_CLASS(TMultiResBitmap, TCollection)
public:
  explicit TMultiResBitmap(TPersistent* owner = nullptr);

  TBitmapItem* Bitmaps(int index) const { return ItemAs<TBitmapItem>(index); }
  TBitmapItem* AddItem(float scale, std::vector<uint8_t> png);

  // The item to draw at Scale: the scale is rounded to three decimals; among the item scales,
  // the largest not above it, or the next larger one when the wanted scale lies more than a
  // fifth of the way from the lower scale to it; the smallest below all scales and the largest
  // above all. With items 1.0 and 2.0: up to 1.2 the 1.0 item, above it the 2.0 item. Null for
  // an empty collection. Decodes nothing.
  TBitmapItem* ItemForScale(float scale) const;
  // The bitmap of that item (decoded now if it was not yet); null for an empty collection.
  const TBitmap* BitmapForScale(float scale) const;
};

} // namespace Fmx
