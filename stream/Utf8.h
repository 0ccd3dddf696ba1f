#pragma once
// UTF-8 and UTF-16 as the stream stores text: short and long strings in UTF-8, wide strings in
// UTF-16LE. Invalid input never fails: it becomes U+FFFD.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx {

// The code point starting at S[I], advancing I past it; an invalid or cut sequence gives nullopt
// and advances I by one byte.
std::optional<uint32_t> DecodeUtf8(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, uint32_t cp);
// Decodes UTF-16LE code units to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::span<const uint8_t> bytes);
// Encodes UTF-8 as UTF-16LE code units; invalid bytes become U+FFFD.
std::vector<uint8_t> Utf8ToUtf16(std::string_view text);
// Number of code points of a UTF-8 string (an invalid byte counts as one).
std::size_t Utf8Length(std::string_view text);

} // namespace Fmx
