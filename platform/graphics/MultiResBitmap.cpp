/*
 * Holds each scale's PNG in a bitmap item, decodes it once into a kept bitmap, and picks the item
 * to draw at a given scale. Bytes arrive through SetPng, SetLastingPng, property reading or
 * Assign, and each of these drops the decoded bitmap and any pending decode before the bytes
 * change. A decode ahead starts only when lasting bytes are read at the scale set by
 * DecodeAheadAtScale, and the first Bitmap call takes its result. Lookup by scale decodes nothing;
 * BitmapForScale then decodes the chosen item.
 */
#include "platform/graphics/MultiResBitmap.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

#include <atomic>
#include <cmath>
#include <system_error>

namespace Fmx {

FMX_IMPLEMENT_CLASS(TBitmapItem,
                    .Property("Scale", &TBitmapItem::Scale, &TBitmapItem::SetScale, 1.0f)
                    .Property("Width", &TBitmapItem::Width, &TBitmapItem::SetWidth, 0)
                    .Property("Height", &TBitmapItem::Height, &TBitmapItem::SetHeight, 0))
FMX_IMPLEMENT_CLASS(TMultiResBitmap)

namespace {

std::atomic<float> DisplayScaleToDecodeAhead{0.0f};

} // namespace

void TBitmapItem::DecodeAheadAtScale(float scale) { DisplayScaleToDecodeAhead = scale; }

TBitmapItem::TBitmapItem() = default;
TBitmapItem::~TBitmapItem() = default; // waits for a decode still running ahead

void TBitmapItem::SetScale(float v) {
  FScale = v;
  if (FDecoded) FDecoded->SetBitmapScale(v);
  Changed();
}

void TBitmapItem::SetPng(std::vector<uint8_t> bytes) {
  // Assigning over the future first waits, by std::async's rule, for a running decode to finish,
  // so the bytes it views do not change under it.
  FDecodingAhead = {};
  FOwnedPng = std::move(bytes);
  FPng = FOwnedPng;
  FDecoded.reset();
  Changed();
}

void TBitmapItem::SetLastingPng(std::span<const uint8_t> bytes) {
  FDecodingAhead = {};
  FOwnedPng = {};
  FPng = bytes;
  FDecoded.reset();
  Changed();
}

const TBitmap& TBitmapItem::Bitmap() const {
  if (!FDecoded) {
    // get() waits for a decode ahead and leaves the future invalid, so its result is taken once;
    // with no decode ahead, the bytes are decoded here.
    FDecoded = std::make_unique<TBitmap>(FDecodingAhead.valid() ? FDecodingAhead.get() : TBitmap::FromPng(FPng));
    FDecoded->SetBitmapScale(FScale);
  }
  return *FDecoded;
}

void TBitmapItem::StartDecodingAhead() {
  try {
    // The lambda copies only the span, so the bytes it views must outlive the thread. std::async
    // throws std::system_error when it cannot start one.
    FDecodingAhead = std::async(std::launch::async, [png = FPng] { return TBitmap::FromPng(png); });
  } catch (const std::system_error&) {
    // No thread to be had: the bitmap is decoded when it is first asked for.
  }
}

void TBitmapItem::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "PNG",
      [this, &filer](std::span<const uint8_t> bytes) {
        // A picture beyond the limits is refused as it is read, so that no copy keeps it.
        if (TBitmap::PngTooLarge(bytes)) throw EPropertyError(std::string(Msg::InvalidPropertyValue));
        if (filer.BinaryLastsForProgram()) {
          SetLastingPng(bytes);
          // Compares the item's Scale as it stands when the PNG is read, as exact floats.
          if (FScale == DisplayScaleToDecodeAhead) StartDecodingAhead();
        } else {
          SetPng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        }
      },
      [this] { return std::vector<uint8_t>(FPng.begin(), FPng.end()); }, !FPng.empty());
}

void TBitmapItem::Assign(const TPersistent* source) {
  if (auto* item = ObjectAs<TBitmapItem>(source)) {
    FScale = item->FScale;
    FWidth = item->FWidth;
    FHeight = item->FHeight;
    // A lasting source is viewed again and an owned one is copied; no decode is started ahead
    // here.
    if (item->PngIsLasting())
      SetLastingPng(item->FPng);
    else
      SetPng(item->FOwnedPng);
    return;
  }
  TCollectionItem::Assign(source);
}

TMultiResBitmap::TMultiResBitmap(TPersistent* owner)
    : TCollection(owner, TBitmapItem::StaticClass()) {}

TBitmapItem* TMultiResBitmap::AddItem(float scale, std::vector<uint8_t> png) {
  auto* item = static_cast<TBitmapItem*>(Add());
  item->SetScale(scale);
  item->SetPng(std::move(png));
  return item;
}

TBitmapItem* TMultiResBitmap::ItemForScale(float scale) const {
  // Scales compared in thousandths, so that 1.2 is exactly a fifth of the way from 1 to 2.
  auto milli = [](float s) { return std::llround(static_cast<double>(s) * 1000.0); };
  const long long wanted = milli(scale);
  TBitmapItem* lower = nullptr; // the largest scale not above the wanted one
  TBitmapItem* upper = nullptr; // the smallest scale above it
  for (int i = 0; i < Count(); ++i) {
    TBitmapItem* item = Bitmaps(i);
    long long s = milli(item->Scale());
    if (s <= wanted) {
      // Strict comparisons keep the first of several items that have equal scales.
      if (!lower || s > milli(lower->Scale())) lower = item;
    } else if (!upper || s < milli(upper->Scale())) {
      upper = item;
    }
  }
  if (!lower) return upper;
  if (!upper) return lower;
  const long long low = milli(lower->Scale()), high = milli(upper->Scale());
  // With items 1.0 and 2.0: wanted 1200 gives 200·5 = 1000, which is not above 1000, so the 1.0
  // item; 1201 gives 1005, so the 2.0 item.
  return (wanted - low) * 5 > high - low ? upper : lower;
}

const TBitmap* TMultiResBitmap::BitmapForScale(float scale) const {
  TBitmapItem* item = ItemForScale(scale);
  return item ? &item->Bitmap() : nullptr;
}

} // namespace Fmx
