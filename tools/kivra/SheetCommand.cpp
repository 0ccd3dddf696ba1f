// kivra sheet [--sheet FILE|@RESOURCE] [--scale S] -o FILE.png
//
// A contact sheet: every top-level style of the sheet in stream order, each drawn on a plain
// styled control at the size its root stores (or a sensible one) with its name underneath, in
// rows on a white page.

#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/controls/StyleProbe.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextSettings.h"
#include "tools/kivra/RenderScene.h"
#include "tools/kivra/ToolArguments.h"
#include "tools/kivra/ToolCommand.h"

#include <algorithm>

namespace Kivra::Tool {

namespace {

using namespace Fmx;

// Page geometry, in logical units.
constexpr float PageWidth = 1000;
constexpr float Gap = 12; // around and between cells
constexpr float CellMinWidth = 110;
constexpr float NameHeight = 16;
constexpr TSizeF DefaultSize{100, 30};
constexpr TSizeF MaxSize{PageWidth - 2 * Gap, 400};

struct TCell {
  std::string Name;
  TRectF Face; // where the style is drawn
  TRectF Label;
};

// A style's size on the sheet: what it stores, with sides it leaves open taken from the default,
// and nothing larger than the page allows.
TSizeF CellSize(const TFmxObject& style) {
  TSizeF size = StoredStyleSize(style);
  if (size.Width <= 0) size.Width = DefaultSize.Width;
  if (size.Height <= 0) size.Height = DefaultSize.Height;
  return {std::min(size.Width, MaxSize.Width), std::min(size.Height, MaxSize.Height)};
}

// Lays the cells out in rows, left to right; answers the page height.
float LayOut(const std::vector<TFmxObject*>& styles, std::vector<TCell>& cells) {
  float x = Gap, y = Gap, rowHeight = 0;
  for (TFmxObject* style : styles) {
    const TSizeF size = CellSize(*style);
    const float width = std::max(size.Width, CellMinWidth);
    if (x > Gap && x + width > PageWidth - Gap) {
      x = Gap;
      y += rowHeight + Gap;
      rowHeight = 0;
    }
    TCell cell;
    cell.Name = style->StyleName();
    cell.Face = TRectF(TPointF(x + (width - size.Width) / 2, y), size.Width, size.Height);
    cell.Label = TRectF(TPointF(x, y + size.Height + 2), width, NameHeight);
    cells.push_back(std::move(cell));
    rowHeight = std::max(rowHeight, size.Height + 2 + NameHeight);
    x += width + Gap;
  }
  return y + rowHeight + Gap;
}

void DrawNames(TOffscreenScene& scene, const std::vector<TCell>& cells) {
  TCanvas canvas(scene.Bitmap());
  if (!canvas.BeginScene()) return;
  TTextSettings settings;
  settings.Font()->SetSize(11);
  settings.SetFontColor(0xFF404040);
  settings.SetHorzAlign(TTextAlign::Center);
  settings.SetTrimming(TTextTrimming::Character);
  for (const TCell& cell : cells)
    canvas.FillText(cell.Label, cell.Name, settings, 1);
  canvas.EndScene();
}

void RunSheet(const std::vector<std::string>& args) {
  TToolArguments a("sheet", args, {}, {"--sheet", "--scale", "-o"});
  const std::string output = a.Value("-o");
  if (output.empty()) throw EUsageError("sheet needs -o FILE.png");
  const float scale = a.Value("--scale").empty() ? 1.0f : ParseScale("sheet", a.Value("--scale"));

  TFmxObject* sheet = ActivateSheet(a.Value("--sheet"));
  const std::vector<TFmxObject*> styles = TopLevelStyles(*sheet);
  std::vector<TCell> cells;
  const float pageHeight = LayOut(styles, cells);

  const TPictureSize picture = PicturePixels({PageWidth, pageHeight}, scale);
  TOffscreenScene scene(picture.Width, picture.Height, scale);
  for (const TCell& cell : cells) {
    auto* probe = static_cast<TStyleProbe*>(scene.AddObject(std::make_unique<TStyleProbe>()));
    probe->SetBounds(cell.Face.Left, cell.Face.Top, cell.Face.Width(), cell.Face.Height());
    // A style whose name is also the probe's own would be refused; probes have none.
    probe->SetStyleLookup(cell.Name);
    probe->SetClipChildren(true);
  }
  scene.Prepare();
  FinishAnimations(scene);
  scene.Paint(0xFFFFFFFF);
  DrawNames(scene, cells);
  if (!scene.Bitmap().SaveToPngFile(output)) throw Exception("cannot write " + output);
}

} // namespace

TToolCommand SheetCommand() {
  return {"sheet", "[--sheet FILE|@RESOURCE] [--scale S] -o FILE.png",
          "draw every style of a sheet, named, on one contact sheet", RunSheet};
}

} // namespace Kivra::Tool
