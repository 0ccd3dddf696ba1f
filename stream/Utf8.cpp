/*
 * Converts between UTF-8 text and code points, and between UTF-8 and little-endian UTF-16 bytes.
 * DecodeUtf8 is the single validator: the other functions step through text with it, and any bad
 * sequence turns into U+FFFD or is counted as one unit.
 */
#include "stream/Utf8.h"

namespace Fmx {

// The caller must ensure i < s.size(). On success i moves past the sequence, and on any failure it
// moves by one byte only.
std::optional<uint32_t> DecodeUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length, for example 0xC3 starts two bytes and 0x80 to 0xBF start none.
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return std::nullopt;
  }
  // For C3 A9, the lead bits give 0x03 and the continuation adds 0x29, so (0x03 << 6) | 0x29 =
  // 0xE9.
  uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms, code points above U+10FFFF and surrogates are all rejected.
  if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += len;
  return cp;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string Utf16ToUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  // An odd final byte is ignored.
  std::size_t n = bytes.size() / 2;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    uint32_t u = bytes[2 * i] | (bytes[2 * i + 1] << 8);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      uint32_t v = bytes[2 * i + 2] | (bytes[2 * i + 3] << 8);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        // For D83D DE00 this gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
  }
  return out;
}

std::vector<uint8_t> Utf8ToUtf16(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() * 2);
  auto put = [&](uint32_t u) {
    out.push_back(uint8_t(u));
    out.push_back(uint8_t(u >> 8));
  };
  for (std::size_t i = 0; i < text.size();) {
    uint32_t cp = DecodeUtf8(text, i).value_or(0xFFFD);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  // Each invalid byte counts as one unit.
  for (std::size_t i = 0; i < text.size(); ++n) DecodeUtf8(text, i);
  return n;
}

} // namespace Fmx
