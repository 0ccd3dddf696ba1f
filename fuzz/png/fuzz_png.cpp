// Any bytes given to the PNG loader: it must return, empty or with a picture, and a picture it
// returns must draw without touching memory outside its pixels.

#include "platform/graphics/Canvas.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fmx::TBitmap bitmap;
  if (!bitmap.LoadFromPng({data, size})) return 0;
  if (bitmap.Width() > 256 || bitmap.Height() > 256) return 0; // drawing large ones only costs time
  Fmx::TBitmap target(16, 16, 2.0f);
  Fmx::TCanvas canvas(target);
  if (canvas.BeginScene()) {
    const float w = static_cast<float>(bitmap.Width()), h = static_cast<float>(bitmap.Height());
    canvas.DrawBitmap(bitmap, {0, 0, w, h}, {0, 0, 8, 8}, 1.0f);
    canvas.DrawBitmap(bitmap, {w / 3, h / 3, w, h}, {1, 1, 9, 5}, 0.5f);
    canvas.EndScene();
  }
  return 0;
}
