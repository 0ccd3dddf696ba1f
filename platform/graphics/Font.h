#pragma once
// A font: family, size and style. Size is in points, drawn as logical units (12 points are 12
// units tall at every scale). Weight, slant and stretch are stored as the binary property
// "StyleExt", 13 bytes: a byte with the simple styles (bit 0 bold, 1 italic, 2 underline,
// 3 strike-out), then weight, slant and stretch as signed 32-bit little-endian integers.

#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Fmx {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
FMX_ENUM_TYPE(TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")

enum class TFontWeight {
  Thin, UltraLight, Light, SemiLight, Regular, Medium, Semibold, Bold, UltraBold, Black, UltraBlack
};
enum class TFontSlant { Regular, Italic, Oblique };
enum class TFontStretch {
  UltraCondensed, ExtraCondensed, Condensed, SemiCondensed, Regular, SemiExpanded, Expanded,
  ExtraExpanded, UltraExpanded
};

struct TFontStyleExt {
  TFontWeight Weight = TFontWeight::Regular;
  TFontSlant Slant = TFontSlant::Regular;
  TFontStretch Stretch = TFontStretch::Regular;
  bool Underline = false;
  bool StrikeOut = false;
  bool operator==(const TFontStyleExt&) const = default;
};

class TFont : public TPersistent {
  FMX_CLASS(TFont, TPersistent)
public:
  static constexpr const char* DefaultFamily = "Inter";
  // Asked for whenever the family lacks a glyph or is not installed.
  static constexpr const char* FallbackFamily = "DejaVu Sans";
  static constexpr float DefaultSize = 12.0f;

  TFont() = default;

  const std::string& Family() const { return FFamily; }
  void SetFamily(const std::string& v);
  float Size() const { return FSize; }
  void SetSize(float v);
  // The simple styles: bold when the weight is Bold or heavier, italic when slanted.
  TFontStyles Style() const;
  // Bold sets the weight to Bold and its absence to Regular; italic likewise the slant.
  void SetStyle(TFontStyles v);
  const TFontStyleExt& StyleExt() const { return FStyleExt; }
  void SetStyleExt(const TFontStyleExt& v);

  // Decodes a "StyleExt" payload; throws EReadError ("Stream read error") unless it is 13 bytes,
  // EPropertyConvertError ("Invalid property value") for a weight, slant or stretch out of range.
  static TFontStyleExt DecodeStyleExt(std::span<const uint8_t> bytes);
  static std::array<uint8_t, 13> EncodeStyleExt(const TFontStyleExt& ext);

  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;
  bool operator==(const TFont& o) const {
    return FFamily == o.FFamily && FSize == o.FSize && FStyleExt == o.FStyleExt;
  }

  std::function<void()> OnChanged;

private:
  void Changed() const {
    if (OnChanged) OnChanged();
  }

  std::string FFamily = DefaultFamily;
  float FSize = DefaultSize;
  TFontStyleExt FStyleExt;
};

} // namespace Fmx
