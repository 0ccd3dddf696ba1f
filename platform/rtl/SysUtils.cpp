#include "platform/rtl/SysUtils.h"

#include <cctype>
#include <cstring>

namespace Fmx {

std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd')) {
      if (next < args.size()) out += args[next++];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

static char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
static char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Names are mostly written alike: one byte compare settles those.
  if (a == b) return true;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

bool ContainsText(std::string_view text, std::string_view sub) {
  if (sub.empty()) return true;
  if (sub.size() > text.size()) return false;
  for (std::size_t i = 0; i + sub.size() <= text.size(); ++i)
    if (SameText(text.substr(i, sub.size()), sub)) return true;
  return false;
}

std::vector<std::string> SplitString(std::string_view s, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      parts.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// The eight bytes of X with the ASCII capitals among them lower-cased, all at once: a byte is
// a capital when its low seven bits lie from 'A' to 'Z' and its top bit is clear.
static uint64_t LowerEight(uint64_t x) {
  constexpr uint64_t Top = 0x8080808080808080ull;
  const uint64_t low = x & ~Top;
  const uint64_t fromA = low + 0x3F3F3F3F3F3F3F3Full;  // top bit set where the byte >= 'A'
  const uint64_t aboveZ = low + 0x2525252525252525ull; // top bit set where the byte > 'Z'
  const uint64_t capital = fromA & ~aboveZ & ~x & Top;
  return x | (capital >> 2); // 0x80 >> 2 is the 0x20 between a capital and its small letter
}

std::size_t TTextHash::operator()(std::string_view s) const noexcept {
  // Eight lower-cased bytes a step, mixed by multiplication; names that SameText finds equal
  // hash alike. The length is mixed in first, so the last step may read bytes the one before
  // read already (or a short name the same byte twice), without a copy of a varying length:
  // equal names of one length read the same places.
  const char* p = s.data();
  const std::size_t n = s.size();
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  auto mix = [&h](uint64_t word) {
    h = (h ^ LowerEight(word)) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  };
  auto load = [p]<class T>(std::size_t at, T) {
    T word;
    std::memcpy(&word, p + at, sizeof word);
    return uint64_t(word);
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) mix(load(i, uint64_t{}));
    mix(load(n - 8, uint64_t{}));
  } else if (n >= 4) {
    mix(load(0, uint32_t{}) | load(n - 4, uint32_t{}) << 32);
  } else if (n > 0) {
    mix(load(0, uint8_t{}) | load(n / 2, uint8_t{}) << 8 | load(n - 1, uint8_t{}) << 16);
  }
  return h;
}

} // namespace Fmx
