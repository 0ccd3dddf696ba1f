/*
 * Test helpers for PNG bytes: EncodePng runs libspng's encoder to a memory buffer, SolidPng builds
 * a one-colour RGBA image on top of it, and PatchIhdrSize rewrites the header's size fields and
 * reseals the chunk with the bitwise Crc32 here.
 */
#include "tests/support/GraphicsTestUtil.h"

#include <spng.h>

#include <cstdlib>
#include <stdexcept>

namespace Fmx::GfxTest {

std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, uint8_t colorType,
                               const std::vector<uint8_t>& pixels) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  // Encoding goes to a buffer that libspng allocates, rather than to a stream.
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = width;
  ihdr.height = height;
  ihdr.bit_depth = 8;
  ihdr.color_type = colorType;
  spng_set_ihdr(ctx, &ihdr);
  // Encodes at 8 bits per channel with the given colour type and ends the file in the same call.
  int err = spng_encode_image(ctx, pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  // The buffer is fetched only after a successful encode; on failure err keeps the encoder's code
  // for the message.
  void* buffer = err ? nullptr : spng_get_png_buffer(ctx, &size, &err);
  spng_ctx_free(ctx);
  // The context is already freed here, so a failure throws without leaking it.
  if (!buffer) throw std::runtime_error(std::string("PNG encoding failed: ") + spng_strerror(err));
  std::vector<uint8_t> out(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  // libspng leaves the buffer to the caller, so it is freed once copied into the vector.
  std::free(buffer);
  return out;
}

std::vector<uint8_t> SolidPng(uint32_t width, uint32_t height, TAlphaColor color) {
  std::vector<uint8_t> rgba;
  for (uint32_t i = 0; i < width * height; ++i)
    rgba.insert(rgba.end(), {RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color)});
  return EncodePng(width, height, 6, rgba);
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  // Standard reflected CRC-32, one bit at a time; 0u - (crc & 1u) is all ones when the low bit is
  // set, so the polynomial is applied only then.
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PatchIhdrSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
  // Writes v big-endian, as PNG stores every integer.
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  };
  put(16, width); // after the 8-byte signature, the chunk length (4) and "IHDR" (4)
  put(20, height);
  // The IHDR data run from 16 to 28, so its CRC starts at 29, and this assumes IHDR is the first
  // chunk.
  put(29, Crc32(&png[12], 17)); // over the chunk type and its 13 data bytes
}

} // namespace Fmx::GfxTest
