// The demo window against reference pictures kept beside this file (reference/NAME.png), one
// per state a person should see exactly so: drawn headless, compared pixel by pixel with a
// per-channel tolerance that absorbs anti-aliasing noise and nothing else.
//
// The references are remade only on purpose, with the reason in the commit:
//   KIVRA_UPDATE_REFERENCES=1 build/tests/looks/kivra_looks_tests
//   --gtest_filter='ReferencePictures*'

#include "tests/looks/Pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Fmx::Looks {
namespace {

namespace fs = std::filesystem;

// The largest difference of one channel that still counts as the same pixel.
constexpr int Tolerance = 24;

struct TReference {
  const char* Name;
  std::vector<std::string> Environment;
};

// At 1x and 2x, each scale pinned so that the machine's own display settings do not count.
const TReference References[] = {
    {"demo-1x-edit1-focused", {"KIVRA_SCALE=1", "KIVRA_HEADLESS_FOCUS=Edit1"}},
    {"demo-1x-combo-list-open", {"KIVRA_SCALE=1", "KIVRA_HEADLESS_OPEN=ComboEdit1"}},
    {"demo-1x-popup-menu-open", {"KIVRA_SCALE=1", "KIVRA_HEADLESS_OPEN=PopupBox1"}},
    {"demo-2x-edit1-focused", {"KIVRA_SCALE=2", "KIVRA_HEADLESS_FOCUS=Edit1"}},
    {"demo-2x-combo-list-open", {"KIVRA_SCALE=2", "KIVRA_HEADLESS_OPEN=ComboEdit1"}},
    {"demo-2x-popup-menu-open", {"KIVRA_SCALE=2", "KIVRA_HEADLESS_OPEN=PopupBox1"}},
};

fs::path ReferenceFile(const char* name) {
  return fs::path(KIVRA_LOOKS_DIR) / "reference" / (std::string(name) + ".png");
}

TBitmap ReadPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return bytes.empty() ? TBitmap() : TBitmap::FromPng(bytes);
}

int Channel(TAlphaColor c, int shift) {
  return int((c >> shift) & 0xFF);
}

TEST(ReferencePictures, TheDemoWindowLooksAsItsReferences) {
  const bool update = std::getenv("KIVRA_UPDATE_REFERENCES") != nullptr;
  for (const TReference& r : References) {
    SCOPED_TRACE(r.Name);
    const TBitmap picture = DemoPicture(r.Environment);
    ASSERT_GT(picture.Width(), 0);
    if (update) {
      fs::create_directories(ReferenceFile(r.Name).parent_path());
      ASSERT_TRUE(picture.SaveToPngFile(ReferenceFile(r.Name).string()));
      continue;
    }
    const TBitmap reference = ReadPng(ReferenceFile(r.Name));
    ASSERT_EQ(picture.Width(), reference.Width());
    ASSERT_EQ(picture.Height(), reference.Height());
    int differing = 0, worst = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const TAlphaColor a = picture.Pixel(x, y), b = reference.Pixel(x, y);
        int d = 0;
        for (int shift : {0, 8, 16, 24})
          d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
        worst = std::max(worst, d);
        if (d > Tolerance && differing++ == 0) firstX = x, firstY = y;
      }
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY
                            << ", largest channel difference " << worst;
  }
  if (update) GTEST_SKIP() << "references written";
}

} // namespace
} // namespace Fmx::Looks
