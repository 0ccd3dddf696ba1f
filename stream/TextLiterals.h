#pragma once
// The literals of the text form that both directions share: identifiers, UTF-8 code points and
// the written forms of floats. Each Format function gives text that the matching Parse
// function turns back into the same bits; the Parse functions return false on malformed text
// or on a value out of the tag's range.

#include "stream/Extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "stream/Utf8.h"

namespace Fmx {

// Letters, digits and '_', not starting with a digit, in segments joined by single dots.
bool IsPlainIdentifier(std::string_view s);
// True, False and nil in any letter case: identifiers that mean values of their own.
bool IsReservedWord(std::string_view s);

// S with every invalid byte replaced by Replacement (a string of valid UTF-8).
std::string SanitiseUtf8(std::string_view s, std::string_view replacement);

// vaExtended: 18 decimals when that reads back exactly and the magnitude suits, more decimals
// while they are needed, otherwise the shortest exponent form that reads back; always with a
// decimal point. Non-finite values are +Inf, -Inf, +NaN and -NaN (NaN payloads are dropped).
std::string FormatExtended(const TExtendedBytes& bytes);
bool ParseExtended(std::string_view digits, TExtendedBytes& out);

// vaDouble, vaDate and vaSingle: the shortest form that reads back, with a decimal point,
// without the suffix.
std::string FormatDouble(double v);
std::string FormatSingle(float v);
bool ParseDouble(std::string_view digits, double& out);
bool ParseSingle(std::string_view digits, float& out);

// vaCurrency: the stored integer is ten thousand times the value; written exactly with one to
// four decimals, read back with at most four.
std::string FormatCurrency(int64_t scaled);
bool ParseCurrency(std::string_view digits, int64_t& scaled);

// A decimal integer with an optional sign, within 64 bits.
bool ParseInteger(std::string_view digits, int64_t& out);

} // namespace Fmx
