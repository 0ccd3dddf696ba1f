/*
 * Implements the stored side of TFont: the published Family, Size and Style properties, the
 * 13-byte "StyleExt" binary property, and assignment from another font. Each setter stores its
 * value and then calls Changed, which runs OnChanged when one is set. Style is worked out from
 * FStyleExt rather than stored, so the simple styles always agree with the weight and slant.
 */
#include "platform/graphics/Font.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/SysUtils.h"

namespace Fmx {

FMX_IMPLEMENT_CLASS(TFont,
                    .Property("Family", &TFont::Family, &TFont::SetFamily,
                              std::string(TFont::DefaultFamily))
                    .Property("Size", &TFont::Size, &TFont::SetSize, TFont::DefaultSize)
                    .Property("Style", &TFont::Style, &TFont::SetStyle, TFontStyles{}))

void TFont::SetFamily(const std::string& v) {
  FFamily = v;
  Changed();
}

void TFont::SetSize(float v) {
  FSize = v;
  Changed();
}

TFontStyles TFont::Style() const {
  TFontStyles s;
  // Bold covers Bold and every heavier weight (UltraBold, Black, UltraBlack). Italic covers both
  // Italic and Oblique.
  if (FStyleExt.Weight >= TFontWeight::Bold) s.Include(TFontStyle::fsBold);
  if (FStyleExt.Slant != TFontSlant::Regular) s.Include(TFontStyle::fsItalic);
  if (FStyleExt.Underline) s.Include(TFontStyle::fsUnderline);
  if (FStyleExt.StrikeOut) s.Include(TFontStyle::fsStrikeOut);
  return s;
}

void TFont::SetStyle(TFontStyles v) {
  // Without bold, a weight such as Semibold becomes Regular. Stretch is left as it was.
  FStyleExt.Weight = v.Contains(TFontStyle::fsBold) ? TFontWeight::Bold : TFontWeight::Regular;
  FStyleExt.Slant = v.Contains(TFontStyle::fsItalic) ? TFontSlant::Italic : TFontSlant::Regular;
  FStyleExt.Underline = v.Contains(TFontStyle::fsUnderline);
  FStyleExt.StrikeOut = v.Contains(TFontStyle::fsStrikeOut);
  Changed();
}

void TFont::SetStyleExt(const TFontStyleExt& v) {
  FStyleExt = v;
  Changed();
}

namespace {

// Reads little-endian: the bytes 07 00 00 00 give 7, the index of TFontWeight::Bold.
int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                              uint32_t(p[3]) << 24);
}

void WriteI32(uint8_t* p, int32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Accepts 0..Last inclusive, so Last is the highest enumerator index: 10 for weight, 2 for slant,
// 8 for stretch.
int32_t InRange(int32_t v, int32_t last) {
  if (v < 0 || v > last) throw EPropertyConvertError(std::string(Msg::InvalidPropertyValue));
  return v;
}

} // namespace

TFontStyleExt TFont::DecodeStyleExt(std::span<const uint8_t> bytes) {
  if (bytes.size() != 13) throw EReadError(std::string(Msg::ReadError));
  TFontStyleExt ext;
  // Only the underline and strike-out bits of byte 0 are read. Bold and italic come from the
  // weight and slant integers.
  ext.Underline = bytes[0] & (1u << static_cast<unsigned>(TFontStyle::fsUnderline));
  ext.StrikeOut = bytes[0] & (1u << static_cast<unsigned>(TFontStyle::fsStrikeOut));
  ext.Weight = static_cast<TFontWeight>(InRange(ReadI32(&bytes[1]), 10));
  ext.Slant = static_cast<TFontSlant>(InRange(ReadI32(&bytes[5]), 2));
  ext.Stretch = static_cast<TFontStretch>(InRange(ReadI32(&bytes[9]), 8));
  return ext;
}

std::array<uint8_t, 13> TFont::EncodeStyleExt(const TFontStyleExt& ext) {
  std::array<uint8_t, 13> out{};
  // Bits 0 and 1 are never set here, and the decoder does not read them.
  if (ext.Underline) out[0] |= 1u << static_cast<unsigned>(TFontStyle::fsUnderline);
  if (ext.StrikeOut) out[0] |= 1u << static_cast<unsigned>(TFontStyle::fsStrikeOut);
  WriteI32(&out[1], static_cast<int32_t>(ext.Weight));
  WriteI32(&out[5], static_cast<int32_t>(ext.Slant));
  WriteI32(&out[9], static_cast<int32_t>(ext.Stretch));
  return out;
}

void TFont::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "StyleExt", [this](std::span<const uint8_t> bytes) { SetStyleExt(DecodeStyleExt(bytes)); },
      [this] {
        auto bytes = EncodeStyleExt(FStyleExt);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
      },
      FStyleExt.Stretch != TFontStretch::Regular || FStyleExt.Weight != TFontWeight::Regular ||
          FStyleExt.Slant != TFontSlant::Regular);
}

void TFont::Assign(const TPersistent* source) {
  // Copies the fields directly so that OnChanged fires once rather than once per setter. A source
  // that is not a font goes to the base class.
  if (auto* f = ObjectAs<TFont>(source)) {
    FFamily = f->FFamily;
    FSize = f->FSize;
    FStyleExt = f->FStyleExt;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

} // namespace Fmx
