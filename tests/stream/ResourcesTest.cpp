#include "platform/graphics/MultiResBitmap.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/SysUtils.h"
#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"
#include "stream/Resources.h"
#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Fmx {

// A component holding pictures at several scales, as a style sheet's image does.
class TPictureHolder : public TComponent {
  FMX_CLASS(TPictureHolder, TComponent)
public:
  explicit TPictureHolder(TComponent* owner = nullptr) : TComponent(owner) {}
  TMultiResBitmap* Pictures() const { return FPictures.get(); }

private:
  std::unique_ptr<TMultiResBitmap> FPictures = std::make_unique<TMultiResBitmap>(this);
};
FMX_IMPLEMENT_CLASS(TPictureHolder, .Object("Pictures", &TPictureHolder::Pictures))

namespace {

TEST(Resources, FoundByNameIgnoringCase) {
  auto data = TResources::Load("greeting");
  EXPECT_EQ(std::string(data.begin(), data.end()), "hello resource");
  EXPECT_EQ(TResources::Load("GrEeTiNg").data(), data.data());
}

TEST(Resources, MissingOneFailsWithItsName) {
  try {
    TResources::Load("TFORM99");
    FAIL();
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource TFORM99 not found");
  }
}

std::unique_ptr<TPictureHolder> ReadHolder(std::span<const uint8_t> bytes) {
  TObjectReader reader(bytes, TReadMode::Strict);
  std::unique_ptr<TComponent> root = reader.ReadComponent();
  return std::unique_ptr<TPictureHolder>(ObjectAs<TPictureHolder>(root.release()));
}

bool Within(std::span<const uint8_t> part, std::span<const uint8_t> whole) {
  return !part.empty() && part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// A sheet embedded in the program is viewed where it lies; a sheet read from any other buffer (a
// file a user gives) is copied, and its pictures outlive that buffer.
TEST(Resources, PicturesReadFromAnEmbeddedSheetAreViewedAndAllOthersCopied) {
  RegisterClass(TPictureHolder::StaticClass());
  TPictureHolder source;
  source.Pictures()->AddItem(1, GfxTest::SolidPng(2, 2, 0xFF123456));
  static const std::vector<uint8_t> embedded = TObjectWriter::WriteRoot(source);
  static const bool registered = [] {
    TResources::Register({"PICTUREHOLDER", embedded.data(), embedded.size()});
    return true;
  }();
  (void)registered;

  auto fromResource = ReadHolder(TResources::Load("PICTUREHOLDER"));
  ASSERT_TRUE(fromResource);
  const TBitmapItem* viewed = fromResource->Pictures()->Bitmaps(0);
  EXPECT_TRUE(Within(viewed->Png(), embedded));
  EXPECT_EQ(viewed->Bitmap().Pixel(1, 1), 0xFF123456u);

  auto file = std::make_unique<std::vector<uint8_t>>(embedded);
  auto fromFile = ReadHolder(*file);
  ASSERT_TRUE(fromFile);
  const TBitmapItem* copied = fromFile->Pictures()->Bitmaps(0);
  EXPECT_FALSE(Within(copied->Png(), *file));
  std::fill(file->begin(), file->end(), 0);
  file.reset();
  EXPECT_EQ(copied->Bitmap().Pixel(1, 1), 0xFF123456u);

  // A copy of a viewed item views the same bytes; a copy of a copied one owns its own.
  TMultiResBitmap copies;
  copies.Assign(fromResource->Pictures());
  EXPECT_EQ(copies.Bitmaps(0)->Png().data(), viewed->Png().data());
  copies.Assign(fromFile->Pictures());
  EXPECT_NE(copies.Bitmaps(0)->Png().data(), copied->Png().data());
  fromFile.reset();
  EXPECT_EQ(copies.Bitmaps(0)->Bitmap().Pixel(0, 0), 0xFF123456u);
  TClassRegistry::Instance().Unregister(TPictureHolder::StaticClass());
}

} // namespace
} // namespace Fmx
