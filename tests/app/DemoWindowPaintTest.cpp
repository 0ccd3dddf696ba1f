// The demo window painted in-process on the offscreen backend, as the program paints it: the
// atlas is decoded for the scale in use only, a repaint (which draws stretched pieces from
// copies kept since the first paint) shows the picture of the first paint, and the copies of
// the sheet's styles are the styles as they were read.

#include "app/ProgramUnits.h"
#include "app/Unit1.h"
#include "platform/fmx/Application.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/graphics/StretchCache.h"
#include "platform/native/NativeWindow.h"
#include "platform/rtl/ExitProcs.h"
#include "styles/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace KivraDemo {
namespace {

using namespace Fmx;

// The program from its unit table to a painted window at Scale; torn down by the destructor.
class TPaintedDemo {
public:
  explicit TPaintedDemo(int scale) {
    setenv("KIVRA_BACKEND", "offscreen", 1);
    setenv("GDK_SCALE", scale == 2 ? "2" : "1", 1);
    unsetenv("KIVRA_SCALE");
    FUnits = std::make_unique<TUnitTable>(ProgramUnits());
    SetRunningUnitTable(FUnits.get());
    FUnits->Initialize();
    Application->Initialize();
    FForm = TCommonCustomForm::CreateOfClass(Unit1::TForm3::StaticClass(), Application);
    FForm->Show();
    Window()->Display();
  }
  ~TPaintedDemo() {
    FForm.reset();
    if (Application) Application->DoneApplication();
    FUnits->Finalize();
    SetRunningUnitTable(nullptr);
    TStyleCopyCache::Instance().Clear();
  }

  TCommonCustomForm& Form() const { return *FForm; }
  Native::TNativeWindow* Window() const { return FForm->Handle()->Wnd(); }
  std::vector<uint8_t> Pixels() const {
    cairo_surface_t* s = Window()->Surface();
    cairo_surface_flush(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    return {data,
            data + size_t(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s)};
  }

private:
  std::unique_ptr<TUnitTable> FUnits;
  std::unique_ptr<TCommonCustomForm> FForm;
};

// The bytes of stretched copies kept for the decoded pictures of the image holders under Node.
size_t HeldCopyBytes(const TFmxObject& node) {
  size_t bytes = 0;
  if (auto* image = ObjectAs<TImage>(const_cast<TFmxObject*>(&node)))
    for (int i = 0; i < image->MultiResBitmap()->Count(); ++i)
      if (const TBitmapItem* item = image->MultiResBitmap()->Bitmaps(i); item->IsDecoded())
        if (cairo_surface_t* s = item->Bitmap().Surface()) bytes += TStretchCache::HeldBytes(s);
  for (int i = 0; i < node.ChildrenCount(); ++i)
    bytes += HeldCopyBytes(*node.Children(i));
  return bytes;
}

// Every image holder under Node with its items: (scale, decoded).
void CollectItems(const TFmxObject& node, std::vector<std::pair<float, bool>>& items) {
  if (auto* image = ObjectAs<TImage>(const_cast<TFmxObject*>(&node)))
    for (int i = 0; i < image->MultiResBitmap()->Count(); ++i) {
      const TBitmapItem* item = image->MultiResBitmap()->Bitmaps(i);
      items.emplace_back(item->Scale(), item->IsDecoded());
    }
  for (int i = 0; i < node.ChildrenCount(); ++i)
    CollectItems(*node.Children(i), items);
}

TEST(DemoWindowPaint, OnlyTheAtlasOfTheScaleInUseIsDecoded) {
  for (int scale : {1, 2}) {
    TPaintedDemo demo(scale);
    std::vector<std::pair<float, bool>> items;
    CollectItems(*TStyleManager::ActiveStyleForScene(&demo.Form()), items);
    CollectItems(demo.Form(), items);
    int inUse = 0;
    for (auto [itemScale, decoded] : items) {
      if (decoded) {
        EXPECT_EQ(itemScale, float(scale)) << "a picture for another scale was decoded";
      }
      if (decoded && itemScale == float(scale)) ++inUse;
    }
    EXPECT_GT(inUse, 0) << scale;
    EXPECT_LT(inUse, int(items.size())) << scale;
  }
}

TEST(DemoWindowPaint, TheFirstPaintLeavesNothingForASecond) {
  // Styles applied while the first paint gets ready damage every control; that damage is
  // drawn in the same pass, not left for a second paint of the whole window.
  TPaintedDemo demo(1);
  EXPECT_FALSE(demo.Window()->NeedsDisplay());
}

TEST(DemoWindowPaint, RepaintFromKeptCopiesShowsTheFirstPicture) {
  for (int scale : {1, 2}) {
    TPaintedDemo demo(scale);
    const std::vector<uint8_t> first = demo.Pixels();
    for (int pass = 0; pass < 2; ++pass) {
      demo.Window()->InvalidateAll();
      demo.Window()->Display();
    }
    EXPECT_GT(HeldCopyBytes(*TStyleManager::ActiveStyleForScene(&demo.Form())), 0u) << scale;
    const std::vector<uint8_t> again = demo.Pixels();
    ASSERT_EQ(first.size(), again.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i)
      differing += first[i] != again[i];
    EXPECT_EQ(differing, 0u) << scale << "x";
  }
}

TEST(DemoWindowPaint, TheFirstPaintLeavesTheChildrenOfTheSheetsStylesUnread) {
  // Every control's copy is read from its style's record; nothing of the first paint needs the
  // sheet's own elements below the top level.
  for (int scale : {1, 2}) {
    TPaintedDemo demo(scale);
    const TFmxObject& sheet = *TStyleManager::ActiveStyleForScene(&demo.Form());
    int deferred = 0;
    for (int i = 0; i < sheet.ChildrenCount(); ++i) {
      const TFmxObject& style = *sheet.Children(i);
      if (style.ChildrenDeferred())
        ++deferred;
      else
        EXPECT_EQ(style.ChildrenCount(), 0) << style.StyleName() << " was read whole at " << scale << "x";
    }
    EXPECT_GT(deferred, 100) << scale;
  }
}

TEST(DemoWindowPaint, ACopyOfEveryStyleIsTheStyleAsItWasRead) {
  // Copies of the embedded sheet's styles are read from the records the styles were read from;
  // such a copy must write the very bytes the sheet's own element writes, its children read
  // when the writer asks for them.
  TPaintedDemo demo(1);
  const TFmxObject& sheet = *TStyleManager::ActiveStyleForScene(&demo.Form());
  ASSERT_GT(sheet.ChildrenCount(), 100);
  for (int i = 0; i < sheet.ChildrenCount(); ++i) {
    const TFmxObject& style = *sheet.Children(i);
    std::unique_ptr<TFmxObject> copy = TStyleCopyCache::Instance().Take(style);
    ASSERT_NE(copy, nullptr) << style.StyleName();
    EXPECT_EQ(copy->StyleName(), style.StyleName());
    EXPECT_TRUE(TStyleCopyCache::WriteStyle(*copy) == TStyleCopyCache::WriteStyle(style))
        << "the copy of " << style.ClassName() << " " << style.StyleName() << " differs";
  }
}

} // namespace
} // namespace KivraDemo
