#include "platform/graphics/TextLayout.h"

#include "platform/rtl/SysUtils.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Fmx {

namespace {

const char* const Ellipsis = "\u2026";

PangoWeight PangoWeightOf(TFontWeight w) {
  static constexpr PangoWeight Weights[] = {
      PANGO_WEIGHT_THIN,     PANGO_WEIGHT_ULTRALIGHT, PANGO_WEIGHT_LIGHT, PANGO_WEIGHT_SEMILIGHT,
      PANGO_WEIGHT_NORMAL,   PANGO_WEIGHT_MEDIUM,     PANGO_WEIGHT_SEMIBOLD, PANGO_WEIGHT_BOLD,
      PANGO_WEIGHT_ULTRABOLD, PANGO_WEIGHT_HEAVY,     PANGO_WEIGHT_ULTRAHEAVY};
  return Weights[static_cast<int>(w)];
}

PangoStyle PangoStyleOf(TFontSlant s) {
  switch (s) {
  case TFontSlant::Italic: return PANGO_STYLE_ITALIC;
  case TFontSlant::Oblique: return PANGO_STYLE_OBLIQUE;
  default: return PANGO_STYLE_NORMAL;
  }
}

// The scale text is measured at (MeasureAtScale).
double& MeasuringScale() {
  static double scale = 1;
  return scale;
}

// What a context is measured for: an image surface at the measuring scale, as a window draws
// into. One surface serves every context made.
cairo_t* MeasuringTarget() {
  static cairo_t* const target = [] {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(image);
    cairo_surface_destroy(image);
    return cr;
  }();
  return target;
}

// The hash of the font options Surface gives the text drawn into it.
unsigned long FontOptionsHash(cairo_surface_t* surface) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_surface_get_font_options(surface, options);
  const unsigned long hash = cairo_font_options_hash(options);
  cairo_font_options_destroy(options);
  return hash;
}

PangoContext* CreateContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // Measured as drawn: the context takes an image surface's own font options and the scale's
  // matrix now, as drawing into a window's surface gives them.
  cairo_t* target = MeasuringTarget();
  cairo_identity_matrix(target);
  cairo_scale(target, MeasuringScale(), MeasuringScale());
  pango_cairo_update_context(target, context);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

// Font's size, weight, slant and stretch, without a family.
PangoFontDescription* DescriptionOf(const TFont& font) {
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_absolute_size(desc, font.Size() * PANGO_SCALE);
  pango_font_description_set_weight(desc, PangoWeightOf(font.StyleExt().Weight));
  pango_font_description_set_style(desc, PangoStyleOf(font.StyleExt().Slant));
  pango_font_description_set_stretch(desc, static_cast<PangoStretch>(font.StyleExt().Stretch));
  return desc;
}

float Fraction(TTextAlign align) {
  switch (align) {
  case TTextAlign::Leading: return 0.0f;
  case TTextAlign::Center: return 0.5f;
  default: return 1.0f;
  }
}

} // namespace

void TTextLayout::PrepareFonts() {
  pango_cairo_font_map_get_default();
}

void TTextLayout::MeasureAtScale(float scale) {
  if (scale > 0) MeasuringScale() = scale;
}

TTextLayout::TTextLayout(const std::string& text, const TTextSettings& settings, TSizeF maxSize)
    : FHorzAlign(settings.HorzAlign()), FVertAlign(settings.VertAlign()) {
  FContext = CreateContext();
  // Pango lays a layout out again whenever its context is told of a matrix, even the one it
  // has; the first drawing into an image surface at the measuring scale need not tell it.
  static const unsigned long imageOptions = FontOptionsHash(cairo_get_target(MeasuringTarget()));
  FToldOptions = imageOptions;
  FToldMatrix[0] = FToldMatrix[3] = MeasuringScale();
  FLayout = pango_layout_new(FContext);

  const TFont& font = *settings.Font();
  PangoFontDescription* desc = DescriptionOf(font);
  pango_font_description_set_family(desc, FamiliesFor(font).c_str());
  pango_layout_set_font_description(FLayout, desc);
  pango_font_description_free(desc);

  if (font.StyleExt().Underline || font.StyleExt().StrikeOut) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.StyleExt().Underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.StyleExt().StrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(FLayout, attrs);
    pango_attr_list_unref(attrs);
  }

  const TTextTrimming trimming = settings.Trimming();
  if (settings.WordWrap() && maxSize.Width > 0) {
    FFixedWidth = true;
    pango_layout_set_width(FLayout, static_cast<int>(maxSize.Width * PANGO_SCALE));
    pango_layout_set_wrap(FLayout, PANGO_WRAP_WORD); // a word too long for the line overflows whole
    static constexpr PangoAlignment Alignments[] = {PANGO_ALIGN_CENTER, PANGO_ALIGN_LEFT,
                                                    PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(FLayout, Alignments[static_cast<int>(FHorzAlign)]);
    if (trimming != TTextTrimming::None && maxSize.Height > 0) {
      pango_layout_set_height(FLayout, static_cast<int>(maxSize.Height * PANGO_SCALE));
      pango_layout_set_ellipsize(FLayout, PANGO_ELLIPSIZE_END);
    }
    FDisplayText = text;
    pango_layout_set_text(FLayout, text.c_str(), static_cast<int>(text.size()));
    MeasureExtents();
    return;
  }

  FDisplayText = text;
  pango_layout_set_text(FLayout, text.c_str(), static_cast<int>(text.size()));
  MeasureExtents();
  if (trimming != TTextTrimming::None && TextSize().Width > maxSize.Width) {
    TrimToWidth(text, maxSize.Width, trimming);
    MeasureExtents();
  }
}

// A family the system has is asked for alone. Pango measures a font's line height in a
// context of its own, asking for the font's own family, and that finds the fonts already loaded
// for a layout only when the layout asked for the same; a list of families would cost a second
// search of the system's fonts for every font and size. A family the system lacks is asked for
// with the fallback after it. Which is which is found once per family.
std::string TTextLayout::FamiliesFor(const TFont& font) {
  const std::string family = font.Family().empty() ? TFont::DefaultFamily : font.Family();
  static std::unordered_map<std::string, bool> installed;
  auto known = installed.find(family);
  if (known == installed.end()) {
    // Asked for as the layout will ask, in a context like every layout's, so that the fonts
    // loaded here serve it.
    static PangoContext* const context = CreateContext();
    PangoFontDescription* desc = DescriptionOf(font);
    pango_font_description_set_family(desc, family.c_str());
    bool found = false;
    if (PangoFont* loaded = pango_context_load_font(context, desc)) {
      PangoFontDescription* described = pango_font_describe(loaded);
      const char* name = pango_font_description_get_family(described);
      found = name && SameText(name, family);
      pango_font_description_free(described);
      g_object_unref(loaded);
    }
    pango_font_description_free(desc);
    known = installed.emplace(family, found).first;
  }
  return known->second ? family : family + "," + TFont::FallbackFamily;
}

void TTextLayout::MeasureExtents() {
  PangoRectangle logical;
  pango_layout_get_extents(FLayout, nullptr, &logical);
  FLogicalX = logical.x;
  FLogicalY = logical.y;
  FLogicalWidth = logical.width;
  FLogicalHeight = logical.height;
}

TTextLayout::~TTextLayout() {
  if (FLayout) g_object_unref(FLayout);
  if (FContext) g_object_unref(FContext);
}

float TTextLayout::WidthOf(const std::string& text) const {
  pango_layout_set_text(FLayout, text.c_str(), static_cast<int>(text.size()));
  PangoRectangle logical;
  pango_layout_get_extents(FLayout, nullptr, &logical);
  return static_cast<float>(logical.width) / PANGO_SCALE;
}

// Keeps the longest prefix that ends at an allowed boundary and still fits with the ellipsis.
// Word trimming cuts before the white space that follows a word; a text whose first word does
// not fit is cut at a character boundary instead.
void TTextLayout::TrimToWidth(const std::string& text, float maxWidth, TTextTrimming trimming) {
  int attrCount = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(FLayout, &attrCount);
  std::vector<size_t> charCuts, wordCuts; // byte offsets, ascending
  const char* begin = text.c_str();
  const char* p = begin;
  for (int i = 0; i < attrCount && *p; ++i, p = g_utf8_next_char(p)) {
    if (i == 0) continue;
    if (attrs[i].is_cursor_position) charCuts.push_back(static_cast<size_t>(p - begin));
    if (attrs[i].is_white && !attrs[i - 1].is_white) wordCuts.push_back(static_cast<size_t>(p - begin));
  }

  auto fits = [&](size_t cut) { return WidthOf(text.substr(0, cut) + Ellipsis) <= maxWidth; };
  // Widths grow with the prefix, so the last fitting cut is found by bisection.
  auto longest = [&](const std::vector<size_t>& cuts) -> std::optional<size_t> {
    size_t lo = 0, hi = cuts.size(); // answer in [lo, hi): cuts[0..lo) fit
    while (lo < hi) {
      size_t mid = (lo + hi) / 2;
      if (fits(cuts[mid])) lo = mid + 1;
      else hi = mid;
    }
    if (lo == 0) return std::nullopt;
    return cuts[lo - 1];
  };

  std::optional<size_t> cut;
  if (trimming == TTextTrimming::Word) cut = longest(wordCuts);
  if (!cut) cut = longest(charCuts);
  FDisplayText = (cut ? text.substr(0, *cut) : std::string()) + Ellipsis;
  pango_layout_set_text(FLayout, FDisplayText.c_str(), static_cast<int>(FDisplayText.size()));
}

TSizeF TTextLayout::TextSize() const {
  return {static_cast<float>(FLogicalWidth) / PANGO_SCALE, static_cast<float>(FLogicalHeight) / PANGO_SCALE};
}

TRectF TTextLayout::TextRect(const TRectF& rect) const {
  float w = static_cast<float>(FLogicalWidth) / PANGO_SCALE;
  float h = static_cast<float>(FLogicalHeight) / PANGO_SCALE;
  float x = FFixedWidth ? rect.Left + static_cast<float>(FLogicalX) / PANGO_SCALE
                        : rect.Left + (rect.Width() - w) * Fraction(FHorzAlign);
  float y = rect.Top + (rect.Height() - h) * Fraction(FVertAlign);
  return {x, y, x + w, y + h};
}

void TTextLayout::Draw(cairo_t* context, const TRectF& rect) const {
  TRectF box = TextRect(rect);
  // The layout's own origin lies Logical.x/y before its logical box.
  cairo_move_to(context, box.Left - static_cast<double>(FLogicalX) / PANGO_SCALE,
                box.Top - static_cast<double>(FLogicalY) / PANGO_SCALE);
  cairo_matrix_t m;
  cairo_get_matrix(context, &m);
  const unsigned long optionsHash = FontOptionsHash(cairo_get_target(context));
  const double linear[4] = {m.xx, m.yx, m.xy, m.yy};
  if (optionsHash != FToldOptions || !std::equal(linear, linear + 4, FToldMatrix)) {
    pango_cairo_update_layout(context, FLayout);
    std::copy(linear, linear + 4, FToldMatrix);
    FToldOptions = optionsHash;
  }
  pango_cairo_show_layout(context, FLayout);
}

} // namespace Fmx
