#pragma once
// The 80-bit extended-precision float of the stream: a 64-bit significand with an explicit
// integer bit, then 16 bits holding the sign (top bit) and a 15-bit exponent biased by 16383.

#include <array>
#include <cstdint>

namespace Fmx {

using TExtendedBytes = std::array<uint8_t, 10>;

// Exact in both directions where long double is the 80-bit format (x86-64); otherwise the
// value is rounded to the nearest long double.
long double DecodeExtended(const TExtendedBytes& bytes);
TExtendedBytes EncodeExtended(long double value);

} // namespace Fmx
