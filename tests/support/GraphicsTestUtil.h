#pragma once
// Shared pieces of the graphics tests: a small offscreen surface with a canvas in a scene,
// PNG files made on the spot, and a filer that captures the binary properties an object names.

#include "platform/graphics/Canvas.h"
#include "platform/rtl/Filer.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Fmx::GfxTest {

// W x H units at scale S, with a canvas already in its scene.
class TTestSurface {
public:
  TTestSurface(float width, float height, float scale)
      : FScale(scale),
        FBitmap(static_cast<int>(width * scale), static_cast<int>(height * scale), scale),
        FCanvas(std::make_unique<TCanvas>(FBitmap)) {
    FCanvas->BeginScene();
  }
  TCanvas& Canvas() { return *FCanvas; }
  const TBitmap& Bitmap() const { return FBitmap; }
  float Scale() const { return FScale; }
  // The device pixel that covers the point (X, Y) in units.
  TAlphaColor At(float x, float y) const {
    return FBitmap.Pixel(static_cast<int>(std::floor(x * FScale)), static_cast<int>(std::floor(y * FScale)));
  }
  uint8_t AlphaAt(float x, float y) const { return AlphaOf(At(x, y)); }
  TAlphaColor Device(int x, int y) const { return FBitmap.Pixel(x, y); }

private:
  float FScale;
  TBitmap FBitmap;
  std::unique_ptr<TCanvas> FCanvas;
};

// A PNG of W x H 8-bit pixels of ColorType (0 grey, 2 RGB, 6 RGBA), encoded by libspng.
std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, uint8_t colorType,
                               const std::vector<uint8_t>& pixels);
// A W x H RGBA PNG of one colour (straight alpha).
std::vector<uint8_t> SolidPng(uint32_t width, uint32_t height, TAlphaColor color);
uint32_t Crc32(const uint8_t* data, size_t size);
// Rewrites the IHDR width and height of a PNG and its CRC, leaving the image data alone.
void PatchIhdrSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height);

class TCaptureFiler : public TFiler {
public:
  void DefineProperty(std::string_view, const std::function<void(TValueReader&)>&,
                      const std::function<void(TValueWriter&)>&, bool) override {}
  void DefineBinaryProperty(std::string_view name,
                            const std::function<void(std::span<const uint8_t>)>& read,
                            const std::function<std::vector<uint8_t>()>& write,
                            bool hasData) override {
    Read[std::string(name)] = read;
    Write[std::string(name)] = write;
    HasData[std::string(name)] = hasData;
  }
  std::map<std::string, std::function<void(std::span<const uint8_t>)>> Read;
  std::map<std::string, std::function<std::vector<uint8_t>()>> Write;
  std::map<std::string, bool> HasData;
};

} // namespace Fmx::GfxTest
