// The stream's 80-bit floats read back as the values they encode, whether or not the encoding
// is one the processor would take as it lies.

#include "stream/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Fmx {
namespace {

// Bytes from a significand and the sign-and-exponent word, as the stream lays them out.
TExtendedBytes Bytes(uint64_t significand, uint16_t signExponent) {
  TExtendedBytes b{};
  for (int i = 0; i < 8; ++i) b[i] = uint8_t(significand >> (8 * i));
  b[8] = uint8_t(signExponent);
  b[9] = uint8_t(signExponent >> 8);
  return b;
}

TEST(Extended, EveryKindOfEncodingDecodesToItsValue) {
  const struct {
    const char* Kind;
    TExtendedBytes Encoded;
    long double Value;
  } cases[] = {
      {"one", Bytes(0x8000000000000000ull, 0x3FFF), 1.0L},
      {"a negative number", Bytes(0xA000000000000000ull, 0xC000), -2.5L},
      {"a hundred", Bytes(0xC800000000000000ull, 0x4005), 100.0L},
      {"zero", Bytes(0, 0), 0.0L},
      {"the smallest denormal", Bytes(1, 0), std::ldexp(1.0L, -16445)},
      // The integer bit clear with a normal exponent: the processor rejects it as it lies, the
      // stream means significand x 2^(exponent - 16383 - 63).
      {"an unnormal", Bytes(0x4000000000000000ull, 0x3FFF), 0.5L},
      {"infinity", Bytes(0x8000000000000000ull, 0x7FFF), std::numeric_limits<long double>::infinity()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeExtended(c.Encoded), c.Value) << c.Kind;
    EXPECT_EQ(std::signbit(DecodeExtended(c.Encoded)), std::signbit(c.Value)) << c.Kind;
  }
  EXPECT_TRUE(std::isnan(DecodeExtended(Bytes(0xC000000000000000ull, 0x7FFF))));
}

TEST(Extended, ValuesSurviveAnEncodeAndDecode) {
  for (long double v : {0.1L, -1e300L, 3.0L, 1e-4940L, std::numeric_limits<long double>::max(),
                        std::numeric_limits<long double>::min(), -0.0L})
    EXPECT_EQ(DecodeExtended(EncodeExtended(v)), v) << double(v);
}

} // namespace
} // namespace Fmx
