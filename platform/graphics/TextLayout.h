#pragma once
// One piece of text laid out by Pango for a rectangle of a given size: the font resolved
// through fontconfig, wrapped and trimmed as the settings ask, and placed by the alignments.
//
// Layout is independent of the surface and its scale: font sizes are absolute (logical units),
// hinting is off and glyph positions are not rounded, so the same text measures the same at 1x
// and 2x, and pictures of text are the same from run to run (grey antialiasing, no hinting).

#include "platform/graphics/Geometry.h"
#include "platform/graphics/TextSettings.h"

#include <cairo.h>

#include <string>

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;

namespace Fmx {

class TTextLayout {
public:
  // Lays out Text for a rectangle of MaxSize. With WordWrap the text breaks into lines of at
  // most MaxSize.Width; without it, one line per paragraph. Trimming cuts what does not fit at
  // a character or word boundary and ends it with an ellipsis (…): a single line by width, a
  // wrapped text at the last line that fits MaxSize.Height.
  TTextLayout(const std::string& text, const TTextSettings& settings, TSizeF maxSize);
  ~TTextLayout();
  TTextLayout(const TTextLayout&) = delete;
  TTextLayout& operator=(const TTextLayout&) = delete;

  // Starts the search for the system's fonts, which Pango runs in a thread of its own: called
  // early on the thread that lays out text, it overlaps the rest of the program's start, and
  // the first text laid out waits only for what is left of it.
  static void PrepareFonts();
  // Lays text out from now on as it is drawn at Scale pixels per unit, so that the first
  // drawing at that scale need not lay it out again. Measures do not depend on it: hinting is
  // off and positions are not rounded.
  static void MeasureAtScale(float scale);
  // The families asked of Pango for Font: its family alone where the system has it, else its
  // family and the fallback (TFont::FallbackFamily) after it, separated by a comma.
  static std::string FamiliesFor(const TFont& font);

  // The text as it is shown: the input, or its trimmed prefix with the ellipsis.
  const std::string& DisplayText() const { return FDisplayText; }
  // Size of the laid-out text (its logical extents: advance widths and line heights).
  TSizeF TextSize() const;
  // Where the text lands when drawn into Rect: its logical box after alignment.
  TRectF TextRect(const TRectF& rect) const;
  // Draws the text into Rect with the source already set on Context.
  void Draw(cairo_t* context, const TRectF& rect) const;

private:
  float WidthOf(const std::string& text) const;
  void TrimToWidth(const std::string& text, float maxWidth, TTextTrimming trimming);

  void MeasureExtents();

  PangoContext* FContext = nullptr; // owned
  PangoLayout* FLayout = nullptr;   // owned
  // The logical extents as laid out for measuring (at the measuring scale), in Pango units.
  // Drawing at another scale sets the target's matrix on the layout, which may move its extents
  // by a rounding; every draw places the text by these, so a layout drawn again lands where it
  // landed the first time.
  int FLogicalX = 0, FLogicalY = 0, FLogicalWidth = 0, FLogicalHeight = 0;
  // What the layout's context was last told of: the linear part of a target's matrix and the
  // hash of its surface's font options; at first those it was measured with (the measuring
  // scale and an image surface's). Pango lays a layout out again whenever it is told of a
  // matrix, even the same one, so it is told only when these change.
  mutable double FToldMatrix[4] = {1, 0, 0, 1};
  mutable unsigned long FToldOptions = 0;
  std::string FDisplayText;
  TTextAlign FHorzAlign;
  TTextAlign FVertAlign;
  bool FFixedWidth = false; // Pango aligns the lines inside the layout width itself
};

} // namespace Fmx
