#include "platform/graphics/Bitmap.h"

#include <spng.h>

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Fmx {

namespace {

// RGBA bytes become Cairo's premultiplied ARGB32 words in place, each colour channel c·a/255
// rounded to the nearest, exactly: (t + (t >> 8)) >> 8 with t = c·a + 128, which stays below
// 2^16. Four pixels at a time in 16-bit lanes where the processor has SSE2: a third of the
// instructions of the pixel-by-pixel loop, which does the rest.
void PremultiplyRgbaInPlace(uint8_t* pixels, size_t count) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // Two pixels in 16-bit lanes, R G B A R G B A: B G R A, each colour premultiplied.
  const auto two = [&](__m128i px) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, alpha), half);
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    t = _mm_or_si128(_mm_andnot_si128(alphaLanes, t), _mm_and_si128(alphaLanes, px));
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xC6), 0xC6); // lanes 2 1 0 3
  };
  for (; i + 4 <= count; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(pixels + i * 4);
    const __m128i px = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_packus_epi16(two(_mm_unpacklo_epi8(px, zero)), two(_mm_unpackhi_epi8(px, zero))));
  }
#endif
  for (; i < count; ++i) {
    uint8_t* p = pixels + i * 4;
    const uint32_t a = p[3];
    const auto mul = [a](uint32_t c) {
      const uint32_t t = c * a + 128;
      return (t + (t >> 8)) >> 8;
    };
    const uint32_t argb = a << 24 | mul(p[0]) << 16 | mul(p[1]) << 8 | mul(p[2]);
    std::memcpy(p, &argb, 4);
  }
}

struct TSpngDeleter {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

TSurfacePtr CreateSurface(int width, int height) {
  TSurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Deflate expands data at most 1032-fold. Image data chunks that together hold fewer bytes than
// the picture's rows need at that ratio cannot make up the picture: such a file (a header that
// claims a large picture, and little or nothing behind it) is refused before a buffer of the
// picture's size is taken.
bool ImageDataCanFill(std::span<const uint8_t> bytes, const spng_ihdr& ihdr) {
  uint64_t idat = 0;
  for (uint64_t pos = 8; pos + 8 <= bytes.size();) {
    const uint64_t length = BigEndian32(&bytes[pos]);
    if (std::equal(bytes.begin() + pos + 4, bytes.begin() + pos + 8, "IDAT"))
      idat += std::min<uint64_t>(length, bytes.size() - pos - 8);
    pos += 12 + length;
  }
  const uint64_t rowBytes = 1 + (uint64_t(ihdr.width) * ihdr.bit_depth + 7) / 8;
  return uint64_t(ihdr.height) * rowBytes <= (idat + 1) * 1032;
}

} // namespace

bool TBitmap::SizeWithinLimits(double width, double height) {
  return width > 0 && height > 0 && width <= MaxDimension && height <= MaxDimension &&
         width * height * 4 <= double(MaxPixelBytes);
}

bool TBitmap::PngTooLarge(std::span<const uint8_t> bytes) {
  // The signature, then the IHDR chunk: length, type, width, height.
  static constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() < 24 || !std::equal(Signature, Signature + 8, bytes.begin()) ||
      !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR"))
    return false;
  const uint32_t width = BigEndian32(&bytes[16]), height = BigEndian32(&bytes[20]);
  return width > 0 && height > 0 && !SizeWithinLimits(width, height);
}

TBitmap::TBitmap(int width, int height, float bitmapScale) : FBitmapScale(bitmapScale) {
  if (!SizeWithinLimits(width, height)) return;
  FSurface = CreateSurface(width, height);
  if (FSurface) {
    FWidth = width;
    FHeight = height;
  }
}

void TBitmap::Clear() {
  FSurface.reset();
  FWidth = FHeight = 0;
}

bool TBitmap::LoadFromPng(std::span<const uint8_t> bytes) {
  Clear();
  std::unique_ptr<spng_ctx, TSpngDeleter> ctx(spng_ctx_new(0));
  if (!ctx) return false;
  // Limits first: the header is checked against them before any pixel buffer is sized, and
  // ancillary chunks cannot make the decoder hold more than a few megabytes.
  if (spng_set_image_limits(ctx.get(), MaxDimension, MaxDimension) != 0) return false;
  if (spng_set_chunk_limits(ctx.get(), size_t(8) << 20, size_t(32) << 20) != 0) return false;
  if (spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()) != 0) return false;

  spng_ihdr ihdr{};
  if (spng_get_ihdr(ctx.get(), &ihdr) != 0) return false;
  if (!SizeWithinLimits(ihdr.width, ihdr.height) || !ImageDataCanFill(bytes, ihdr)) return false;

  size_t size = 0;
  if (spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size) != 0) return false;
  if (size != size_t(ihdr.width) * ihdr.height * 4) return false;
  const int width = static_cast<int>(ihdr.width), height = static_cast<int>(ihdr.height);
  TSurfacePtr surface = CreateSurface(width, height);
  if (!surface) return false;
  // The rows of a 32-bit image surface lie end to end, as the decoder writes them: the picture
  // is decoded into the surface itself and made Cairo's pixels in place, with no second buffer
  // of its size.
  uint8_t* pixels = cairo_image_surface_get_data(surface.get());
  if (size_t(cairo_image_surface_get_stride(surface.get())) != size_t(width) * 4) return false;
  if (spng_decode_image(ctx.get(), pixels, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
    return false;
  PremultiplyRgbaInPlace(pixels, size_t(width) * height);
  cairo_surface_mark_dirty(surface.get());
  FSurface = std::move(surface);
  FWidth = width;
  FHeight = height;
  return true;
}

TBitmap TBitmap::FromPng(std::span<const uint8_t> bytes, float bitmapScale) {
  TBitmap b;
  b.LoadFromPng(bytes);
  b.FBitmapScale = bitmapScale;
  return b;
}

bool TBitmap::SaveToPngFile(const std::string& fileName) const {
  if (!FSurface) return false;
  return cairo_surface_write_to_png(FSurface.get(), fileName.c_str()) == CAIRO_STATUS_SUCCESS;
}

TAlphaColor TBitmap::Pixel(int x, int y) const {
  if (!FSurface || x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0;
  cairo_surface_flush(FSurface.get());
  const uint8_t* data = cairo_image_surface_get_data(FSurface.get());
  const int stride = cairo_image_surface_get_stride(FSurface.get());
  uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
  uint32_t a = p >> 24;
  if (a == 0) return 0;
  auto unmul = [a](uint32_t c) { return static_cast<uint8_t>((c * 255 + a / 2) / a); };
  return MakeAlphaColor(static_cast<uint8_t>(a), unmul((p >> 16) & 0xFF), unmul((p >> 8) & 0xFF),
                        unmul(p & 0xFF));
}

} // namespace Fmx
