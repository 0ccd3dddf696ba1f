// kivra-sierra-gallery: the picture of the sheet's styles in their states for the README.
//
//   kivra-sierra-gallery --kivra KIVRA --list GALLERY.txt -o PICTURE.png
//
// For every row of GALLERY.txt (style | W x H | cells of states | text) it asks
// `kivra render` for one picture per cell at scale 1 and at scale 2, and lays them out on the
// window colour with the style's name and each cell's states beside them: the 1x rows above,
// the same rows drawn at 2x below. Exits with 1 and one line on stderr on any failure.

#include "platform/graphics/Bitmap.h"
#include "styles/artwork/PaintBox.h"
#include "styles/artwork/PngFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Kivra::Artwork;
namespace fs = std::filesystem;

namespace {

// One row of the list file: the style, the size text passed to render unchanged, one entry per
// cell (its states, split on ';') and the optional text.
struct TRow {
  std::string Style;
  std::string Size;
  std::vector<std::string> Cells;
  std::string Text;
};

// A rendered cell: its states, shown as the caption, and the picture read back at the pass's
// scale.
struct TCell {
  std::string Caption;
  Fmx::TBitmap Picture;
};

// Passed to render as --margin, truncated to an int.
constexpr double Margin = 4;     // room for what a style draws outside its control
// Units kept on the left for the style names; the cells of every row start here.
constexpr double NameWidth = 170;
constexpr double Gap = 10;

// Strips spaces and tabs from both ends; a string made only of these becomes empty.
std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Splits on Separator and trims each part; an empty part between two separators is kept, while a
// trailing separator adds no part.
std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(Trim(part));
  return parts;
}

// Wraps in single quotes for the shell, turning each ' into '\'' to close, escape and reopen the
// quote: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "kivra-sierra-gallery: %s\n", message.c_str());
  return 1;
}

void Label(cairo_t* cr, double x, double y, double size, const std::string& text, Fmx::TAlphaColor color) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  SetColor(cr, color);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

} // namespace

int main(int argc, char** argv) {
  std::string kivra, listPath, outPath;
  // Options are read in pairs; an unknown option is skipped together with its value, and a last
  // lone argument is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--kivra") kivra = argv[i + 1];
    else if (arg == "--list") listPath = argv[i + 1];
    else if (arg == "-o") outPath = argv[i + 1];
  }
  if (kivra.empty() || listPath.empty() || outPath.empty())
    return Fail("usage: kivra-sierra-gallery --kivra KIVRA --list GALLERY.txt -o PICTURE.png");

  std::vector<TRow> rows;
  std::ifstream list(listPath);
  if (!list) return Fail("cannot read " + listPath);
  for (std::string line; std::getline(list, line);) {
    // Blank lines and lines whose first non-blank character is # are skipped.
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    auto fields = Split(line, '|');
    if (fields.size() < 3) return Fail(listPath + ": a row needs style | size | states: " + line);
    // A fourth field becomes the text; any fields past it are ignored.
    rows.push_back({fields[0], fields[1], Split(fields[2], ';'), fields.size() > 3 ? fields[3] : ""});
  }

  // Renders go to a scratch directory named after the process id, which is removed once all
  // renders are read and also when a render command fails.
  const fs::path work = fs::temp_directory_path() / ("kivra-gallery-" + std::to_string(::getpid()));
  fs::create_directories(work);
  std::vector<Fmx::TSurfacePtr> sections;
  for (int scale : {1, 2}) {
    // Render every cell, then size the section to what came back.
    std::vector<std::vector<TCell>> cells;
    // The height starts with one gap and 16 units for the section's title.
    double width = 0, height = Gap + 16;
    for (const auto& row : rows) {
      std::vector<TCell> line;
      double x = NameWidth, rowHeight = 0;
      for (size_t i = 0; i < row.Cells.size(); ++i) {
        const std::string& states = row.Cells[i];
        const fs::path png = work / (row.Style + "-" + std::to_string(i) + "@" + std::to_string(scale) + ".png");
        // @SIERRASTYLE is passed to render as written, and the size goes in unquoted, just as the
        // list gives it.
        std::string command = Quote(kivra) + " render " + Quote(row.Style) + " --sheet @SIERRASTYLE --scale " +
                              std::to_string(scale) + " --size " + row.Size + " --margin " +
                              std::to_string(int(Margin)) + " -o " + Quote(png.string());
        // A cell whose states are exactly normal is rendered with no --state option.
        if (states != "normal") command += " --state " + Quote(states);
        if (!row.Text.empty()) command += " --text " + Quote(row.Text);
        // A non-zero status from the shell or from render stops the run after the scratch
        // directory is removed.
        if (std::system(command.c_str()) != 0) {
          fs::remove_all(work);
          return Fail("kivra render failed: " + command);
        }
        std::ifstream in(png, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The PNG is read at the pass's scale; an empty bitmap fails the run.
        TCell cell{states, Fmx::TBitmap::FromPng(bytes, float(scale))};
        if (cell.Picture.IsEmpty()) return Fail("kivra render wrote no picture for " + row.Style);
        // Sizes in units: a picture 120 pixels wide at scale 2 is 60 units.
        const double w = cell.Picture.Width() / double(scale), h = cell.Picture.Height() / double(scale);
        // Each cell takes at least 70 units, so a narrow picture still leaves room for its
        // caption, and each row is 14 units taller than its tallest picture for the captions.
        x += std::max(w, 70.0) + Gap;
        rowHeight = std::max(rowHeight, h + 14);
        line.push_back(std::move(cell));
      }
      width = std::max(width, x);
      height += rowHeight + Gap;
      cells.push_back(std::move(line));
    }

    // The section is sized in units times the scale, so the 2x section has twice the pixels of the
    // same layout; cairo_scale then lets everything below be drawn in units.
    Fmx::TSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width * scale), int(height * scale)));
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, scale, scale);
    SetColor(cr, 0xFFEDEDED);
    cairo_paint(cr);
    Label(cr, Gap, Gap + 10, 13, scale == 1 ? "Scale 1.0" : "Scale 2.0", 0xFF000000);
    // Y starts below the title, matching the gap, 16 units and gap counted while measuring.
    double y = Gap + 16 + Gap;
    for (size_t r = 0; r < rows.size(); ++r) {
      Label(cr, Gap, y + 12, 11, rows[r].Style, 0xFF333333);
      // This loop repeats the measuring pass's arithmetic exactly, so every picture lands in the
      // space reserved for it.
      double x = NameWidth, rowHeight = 0;
      for (const auto& cell : cells[r]) {
        const double w = cell.Picture.Width() / double(scale), h = cell.Picture.Height() / double(scale);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Undoes the section's scale so the picture is painted pixel for pixel: a scale 2 picture
        // keeps all its pixels instead of being doubled again.
        cairo_scale(cr, 1.0 / scale, 1.0 / scale);
        cairo_set_source_surface(cr, cell.Picture.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // Captions go 10 units below the picture, within the 14 units reserved under it.
        Label(cr, x, y + h + 10, 9, cell.Caption, 0xFF7F7F7F);
        x += std::max(w, 70.0) + Gap;
        rowHeight = std::max(rowHeight, h + 14);
      }
      y += rowHeight + Gap;
    }
    cairo_destroy(cr);
    sections.push_back(std::move(surface));
  }
  fs::remove_all(work);

  // The 1x section above the 2x one, on one picture.
  const int w = std::max(cairo_image_surface_get_width(sections[0].get()), cairo_image_surface_get_width(sections[1].get()));
  // The 1x section is painted at the top and the 2x section directly below it; the narrower one
  // leaves window colour on its right.
  const int h1 = cairo_image_surface_get_height(sections[0].get());
  const int h = h1 + cairo_image_surface_get_height(sections[1].get());
  Fmx::TSurfacePtr picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(picture.get());
  SetColor(cr, 0xFFEDEDED);
  cairo_paint(cr);
  cairo_set_source_surface(cr, sections[0].get(), 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, sections[1].get(), 0, h1);
  cairo_paint(cr);
  cairo_destroy(cr);
  if (auto error = WritePngFile(picture.get(), outPath); !error.empty()) return Fail(error);
  return 0;
}
