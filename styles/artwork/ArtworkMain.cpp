// kivra-sierra-artwork: draws the Sierra sheet's pictures from the sheet's own text.
//
//   kivra-sierra-artwork --sheet SHEET.txt --out DIR [--list]
//   kivra-sierra-artwork --icon SIZE --out FILE.png
//
// The first form writes DIR/sierrastyle-1.0.png (400 x 400), DIR/sierrastyle-2.0.png
// (800 x 800), DIR/aniindicator-1.0.png (120 x 40) and DIR/aniindicator-2.0.png (240 x 80);
// --list prints every region with its key. The second writes the program's icon, SIZE x SIZE
// pixels (16 to 1024). Exits with 1 and one line on stderr on any failure.

#include "styles/artwork/AppIcon.h"
#include "styles/artwork/AtlasArtwork.h"
#include "styles/artwork/AtlasRegions.h"
#include "styles/artwork/PngFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace Kivra::Artwork;

namespace {

constexpr const char* AtlasName = "OSX Sierrastyle.png";
constexpr int AtlasSize = 400;
constexpr const char* Usage = "usage: kivra-sierra-artwork --sheet SHEET.txt --out DIR [--list]"
                              " | --icon SIZE --out FILE.png";

int Fail(const std::string& message) {
  std::fprintf(stderr, "kivra-sierra-artwork: %s\n", message.c_str());
  return 1;
}

} // namespace

int main(int argc, char** argv) {
  std::string sheetPath, outDir, iconSize;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sheet" && i + 1 < argc) sheetPath = argv[++i];
    else if (arg == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (arg == "--icon" && i + 1 < argc) iconSize = argv[++i];
    else if (arg == "--list") list = true;
    else return Fail(Usage);
  }
  if (!iconSize.empty()) {
    if (!sheetPath.empty() || list || outDir.empty()) return Fail(Usage);
    const int size = std::atoi(iconSize.c_str());
    if (size < 16 || size > 1024 || std::to_string(size) != iconSize)
      return Fail("icon size " + iconSize + " is not a whole number from 16 to 1024");
    auto icon = DrawAppIcon(size);
    if (auto error = WritePngFile(icon.get(), outDir); !error.empty()) return Fail(error);
    return 0;
  }
  if (sheetPath.empty() || outDir.empty()) return Fail(Usage);

  std::ifstream in(sheetPath, std::ios::binary);
  if (!in) return Fail("cannot read " + sheetPath);
  std::stringstream text;
  text << in.rdbuf();

  try {
    const auto regions = CollectAtlasRegions(ReadSheetText(text.str()), AtlasName);
    if (list)
      for (const auto& r : regions)
        std::printf("%-60s %.1f  %g,%g-%g,%g\n", r.Key.c_str(), r.Scale, r.Rect.Left, r.Rect.Top,
                    r.Rect.Right, r.Rect.Bottom);
    std::filesystem::create_directories(outDir);
    for (float scale : {1.0f, 2.0f}) {
      const int size = int(AtlasSize * scale);
      const std::string suffix = scale == 1.0f ? "-1.0.png" : "-2.0.png";
      auto atlas = DrawAtlas(regions, scale, size, size);
      if (auto error = WritePngFile(atlas.get(), outDir + "/sierrastyle" + suffix); !error.empty())
        return Fail(error);
      auto strip = DrawSpinnerStrip(scale);
      if (auto error = WritePngFile(strip.get(), outDir + "/aniindicator" + suffix); !error.empty())
        return Fail(error);
    }
  } catch (const std::exception& e) {
    return Fail(sheetPath + ": " + e.what());
  }
  return 0;
}
