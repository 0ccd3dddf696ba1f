#include "styles/artwork/PngFile.h"

#include <spng.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Kivra::Artwork {

namespace {
struct TSpngDeleter {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
struct TFileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
} // namespace

std::string WritePngFile(cairo_surface_t* surface, const std::string& path) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  if (!data || width <= 0 || height <= 0) return "empty picture";

  // Cairo keeps premultiplied ARGB in native 32-bit words; PNG wants straight RGBA bytes.
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint8_t* out = &rgba[(size_t(y) * width + x) * 4];
      auto straight = [a](uint32_t c) { return a ? uint8_t((c * 255 + a / 2) / a) : uint8_t(0); };
      out[0] = straight((p >> 16) & 0xFF);
      out[1] = straight((p >> 8) & 0xFF);
      out[2] = straight(p & 0xFF);
      out[3] = uint8_t(a);
    }
  }

  std::unique_ptr<FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return "cannot create " + path;
  std::unique_ptr<spng_ctx, TSpngDeleter> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) return "out of memory";
  spng_ihdr ihdr{};
  ihdr.width = uint32_t(width);
  ihdr.height = uint32_t(height);
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  ihdr.interlace_method = SPNG_INTERLACE_NONE;
  int rc = spng_set_png_file(ctx.get(), file.get());
  // Unfiltered rows: the atlas's flat faces compress as well without filters (smaller, in
  // fact), and the program's start decodes them at about a third of the cost of the adaptive
  // choice, which picks Paeth for most rows.
  if (rc == 0) rc = spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);
  if (rc == 0) rc = spng_set_ihdr(ctx.get(), &ihdr);
  if (rc == 0)
    rc = spng_encode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  if (rc != 0) return path + ": " + spng_strerror(rc);
  return {};
}

} // namespace Kivra::Artwork
