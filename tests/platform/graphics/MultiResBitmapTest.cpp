#include "platform/graphics/MultiResBitmap.h"
#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

TEST(MultiResBitmap, ItemChoiceForAScale) {
  struct TCase {
    std::vector<float> Scales; // in collection order
    float Wanted;
    float Chosen;
  } cases[] = {
      {{1, 2}, 1.0f, 1},
      {{1, 2}, 1.2f, 1},     // exactly a fifth of the way: still the lower
      {{1, 2}, 1.2004f, 1},  // rounds to 1.2
      {{1, 2}, 1.25f, 2},
      {{1, 2}, 2.0f, 2},
      {{1, 2}, 0.5f, 1},     // below all: the smallest
      {{1, 2}, 3.0f, 2},     // above all: the largest
      {{2, 1}, 1.1f, 1},     // collection order does not matter
      {{1, 1.5f, 3}, 1.1f, 1},
      {{1, 1.5f, 3}, 1.11f, 1.5f},
      {{1, 1.5f, 3}, 1.8f, 1.5f},
      {{1, 1.5f, 3}, 1.81f, 3},
      {{2}, 1.0f, 2},
  };
  for (const TCase& c : cases) {
    TMultiResBitmap m;
    for (float s : c.Scales) m.AddItem(s, {});
    TBitmapItem* item = m.ItemForScale(c.Wanted);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Scale(), c.Chosen) << "wanted " << c.Wanted;
  }
  EXPECT_EQ(TMultiResBitmap().ItemForScale(1), nullptr);
}

TEST(MultiResBitmap, EachScaleIsDecodedOnFirstUseOnlyAndThenKept) {
  TMultiResBitmap m;
  TBitmapItem* one = m.AddItem(1, GfxTest::SolidPng(4, 4, 0xFF00FF00));
  TBitmapItem* two = m.AddItem(2, GfxTest::SolidPng(8, 8, 0xFF0000FF));
  EXPECT_EQ(m.ItemForScale(2), two);
  EXPECT_FALSE(two->IsDecoded()); // choosing decodes nothing

  const TBitmap* b = m.BitmapForScale(2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Width(), 8);
  EXPECT_EQ(b->BitmapScale(), 2.0f);
  EXPECT_EQ(b->Pixel(0, 0), 0xFF0000FFu);
  EXPECT_TRUE(two->IsDecoded());
  EXPECT_FALSE(one->IsDecoded());
  EXPECT_EQ(m.BitmapForScale(2), b); // the same decoded bitmap, not a second decoding

  two->SetPng(GfxTest::SolidPng(2, 2, 0xFFFFFFFF)); // a new picture drops the old decoding
  EXPECT_FALSE(two->IsDecoded());
  EXPECT_EQ(m.BitmapForScale(2)->Width(), 2);
}

TEST(MultiResBitmap, PngIsTheItemsBinaryPropertyAndACorruptOneDrawsNothing) {
  TMultiResBitmap m;
  auto* item = static_cast<TBitmapItem*>(m.Add());
  GfxTest::TCaptureFiler filer;
  item->DefineProperties(filer);
  EXPECT_FALSE(filer.HasData["PNG"]);
  const std::vector<uint8_t> png = GfxTest::SolidPng(3, 3, 0xFF123456);
  filer.Read["PNG"](png);
  EXPECT_EQ(std::vector<uint8_t>(item->Png().begin(), item->Png().end()), png);
  EXPECT_EQ(item->Bitmap().Pixel(1, 1), 0xFF123456u);
  EXPECT_EQ(filer.Write["PNG"](), png);

  const std::vector<uint8_t> broken(png.begin(), png.begin() + 20);
  filer.Read["PNG"](broken);
  EXPECT_TRUE(item->Bitmap().IsEmpty());
  EXPECT_TRUE(item->IsDecoded()); // tried once, kept empty
}

// A filer reading bytes that live as long as the program, as an embedded sheet's do.
class TLastingFiler : public GfxTest::TCaptureFiler {
public:
  bool BinaryLastsForProgram() const override { return true; }
};

TEST(MultiResBitmap, AnEmbeddedPictureOfTheDisplaysScaleIsDecodedAheadAndTakenOnce) {
  static const std::vector<uint8_t> onePng = GfxTest::SolidPng(4, 4, 0xFF00FF00);
  static const std::vector<uint8_t> twoPng = GfxTest::SolidPng(8, 8, 0x800000FF);
  struct TScaleReset {
    ~TScaleReset() { TBitmapItem::DecodeAheadAtScale(0); }
  } reset;
  TBitmapItem::DecodeAheadAtScale(2);
  TMultiResBitmap m;
  auto read = [](TBitmapItem& item, const std::vector<uint8_t>& png, bool lasting) {
    TLastingFiler lastingFiler;
    GfxTest::TCaptureFiler copyingFiler;
    GfxTest::TCaptureFiler& filer = lasting ? lastingFiler : copyingFiler;
    item.DefineProperties(filer);
    filer.Read["PNG"](png);
  };
  auto* one = static_cast<TBitmapItem*>(m.Add());
  auto* two = static_cast<TBitmapItem*>(m.Add());
  two->SetScale(2);
  read(*one, onePng, true);
  read(*two, twoPng, true);
  EXPECT_FALSE(one->IsDecodingAhead()); // not the display's scale
  EXPECT_TRUE(two->IsDecodingAhead());
  EXPECT_FALSE(two->IsDecoded());

  const TBitmap& bitmap = two->Bitmap();
  EXPECT_FALSE(two->IsDecodingAhead());
  EXPECT_EQ(bitmap.Width(), 8);
  EXPECT_EQ(bitmap.BitmapScale(), 2.0f);
  EXPECT_EQ(bitmap.Pixel(3, 3), 0x800000FFu);
  EXPECT_EQ(&two->Bitmap(), &bitmap);

  // A new picture given while the old one is decoded ahead is the one drawn.
  read(*two, twoPng, true);
  ASSERT_TRUE(two->IsDecodingAhead());
  two->SetPng(GfxTest::SolidPng(2, 2, 0xFFFFFFFF));
  EXPECT_FALSE(two->IsDecodingAhead());
  EXPECT_EQ(two->Bitmap().Width(), 2);

  // Bytes that do not last (a copy of the picture) are decoded on demand only.
  read(*two, twoPng, false);
  EXPECT_FALSE(two->IsDecodingAhead());
  TBitmapItem::DecodeAheadAtScale(0);
  read(*two, twoPng, true);
  EXPECT_FALSE(two->IsDecodingAhead());
}

TEST(MultiResBitmap, PublishesScaleWidthAndHeightWithDefaults) {
  TClassRef cls = TBitmapItem::StaticClass();
  const TPropInfo* scale = cls->FindProperty("Scale");
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->Default->AsFloat(), 1.0);
  ASSERT_NE(cls->FindProperty("Width"), nullptr);
  ASSERT_NE(cls->FindProperty("Height"), nullptr);
  TMultiResBitmap m;
  auto* item = static_cast<TBitmapItem*>(m.Add());
  scale->Set(*item, TValue::Float(2.0));
  EXPECT_EQ(item->Scale(), 2.0f);
}

} // namespace
} // namespace Fmx
