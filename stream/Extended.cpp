#include "stream/Extended.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Fmx {

namespace {

// Whether long double is the stream's own format, byte for byte (x86's 80-bit extended).
constexpr bool NativeExtended = std::numeric_limits<long double>::is_iec559 &&
                                std::numeric_limits<long double>::digits == 64 &&
                                std::numeric_limits<long double>::max_exponent == 16384 &&
                                std::endian::native == std::endian::little;

} // namespace

long double DecodeExtended(const TExtendedBytes& b) {
  if constexpr (NativeExtended) {
    // A normal number (exponent neither 0 nor all ones, the integer bit set) is the same value
    // read as it lies, which saves a scaling per number of the thousands a sheet holds. The
    // other encodings, unnormals among them, go the long way.
    const int exponent = (b[8] | (b[9] << 8)) & 0x7FFF;
    if (exponent != 0 && exponent != 0x7FFF && (b[7] & 0x80)) {
      long double value;
      std::memcpy(&value, b.data(), 10);
      return value;
    }
  }
  uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | b[i];
  uint16_t se = static_cast<uint16_t>(b[8] | (b[9] << 8));
  bool negative = se & 0x8000;
  int exponent = se & 0x7FFF;
  long double value;
  if (exponent == 0x7FFF) {
    bool fraction = (mantissa << 1) != 0;
    value = fraction ? std::numeric_limits<long double>::quiet_NaN()
                     : std::numeric_limits<long double>::infinity();
  } else if (exponent == 0) {
    value = std::ldexp(static_cast<long double>(mantissa), -16382 - 63); // denormal
  } else {
    value = std::ldexp(static_cast<long double>(mantissa), exponent - 16383 - 63);
  }
  return negative ? -value : value;
}

TExtendedBytes EncodeExtended(long double value) {
  TExtendedBytes out{};
  uint16_t se = std::signbit(value) ? 0x8000 : 0;
  uint64_t mantissa = 0;
  long double a = std::fabs(value);
  if (std::isnan(value)) {
    se |= 0x7FFF;
    mantissa = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    se |= 0x7FFF;
    mantissa = 0x8000000000000000ull;
  } else if (a != 0) {
    int e = 0;
    long double frac = std::frexp(a, &e); // a = frac * 2^e, frac in [0.5, 1)
    int biased = e - 1 + 16383;
    if (biased <= 0) { // denormal
      mantissa = static_cast<uint64_t>(std::ldexp(a, 16382 + 63));
      biased = 0;
    } else {
      mantissa = static_cast<uint64_t>(std::ldexp(frac, 64));
    }
    se |= static_cast<uint16_t>(biased);
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  out[8] = static_cast<uint8_t>(se);
  out[9] = static_cast<uint8_t>(se >> 8);
  return out;
}

} // namespace Fmx
