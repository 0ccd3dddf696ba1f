#include "styles/BitmapRegion.h"

#include "platform/graphics/PixelGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Fmx {

namespace {

bool HasInsets(const TRectF& i) { return i.Left > 0 || i.Top > 0 || i.Right > 0 || i.Bottom > 0; }

class TRegionPainter {
public:
  TRegionPainter(TCanvas& canvas, const TBitmapRegion& region, const TRegionDrawOptions& options)
      : FCanvas(canvas), FRegion(region), FOptions(options), FGrid(canvas),
        FBlending(options.Opaque ? TBitmapBlending::OpaqueCopy : TBitmapBlending::Blend) {}

  void Piece(const TRectF& src, const TRectF& dst) {
    if (src.IsEmpty() || dst.IsEmpty()) return;
    FCanvas.DrawBitmap(*FRegion.Bitmap, src, dst, FOptions.Opacity, FBlending);
  }

  // Repeats Src at its natural size from Dst's top-left, clipped to Dst. Only the copies that
  // reach into the clip are drawn, so the work is bounded by what can be seen however large Dst
  // is; a tile smaller than one device pixel would need more copies than there are pixels and
  // is stretched over Dst instead.
  void Tile(const TRectF& src, const TRectF& dst, bool horizontal, bool vertical) {
    if (src.IsEmpty() || dst.IsEmpty()) return;
    const double s = FRegion.BitmapScale;
    const double w = horizontal ? src.Width() / s : dst.Width();
    const double h = vertical ? src.Height() / s : dst.Height();
    if ((horizontal && !(w * FGrid.DeviceScaleX() >= 1)) || (vertical && !(h * FGrid.DeviceScaleY() >= 1))) {
      Piece(src, dst);
      return;
    }
    TCanvasSaveState save(FCanvas);
    FCanvas.IntersectClipRect(dst);
    const TRectF clip = FCanvas.ClipBounds();
    const auto firstLast = [](double start, double length, double clipFrom, double clipTo, double step) {
      const double count = std::ceil(length / step);
      const double first = std::clamp(std::floor((clipFrom - start) / step), 0.0, count);
      const double last = std::clamp(std::ceil((clipTo - start) / step), first, count);
      return std::pair<long, long>(long(first), long(last));
    };
    const auto [firstX, lastX] = firstLast(dst.Left, dst.Width(), clip.Left, clip.Right, w);
    const auto [firstY, lastY] = firstLast(dst.Top, dst.Height(), clip.Top, clip.Bottom, h);
    for (long row = firstY; row < lastY; ++row) {
      const float y = float(dst.Top + row * h);
      for (long col = firstX; col < lastX; ++col) {
        const float x = float(dst.Left + col * w);
        Piece(src, FGrid.Snap({x, y, float(x + w), float(y + h)}));
      }
    }
  }

  void NineSlice(const TRectF& dest) {
    const float s = FRegion.BitmapScale;
    const TRectF& src = FRegion.Source;
    const TRectF& in = FRegion.CapInsets;
    // Insets in logical units.
    const float l = in.Left / s, t = in.Top / s, r = in.Right / s, b = in.Bottom / s;

    // The shortfall rule: draw as if the element were large enough, clipped to it.
    TRectF box = dest;
    if (box.Width() < l + r) box.Right = box.Left + (l + r);
    if (box.Height() < t + b) {
      if (FOptions.AlignBottom)
        box.Top = box.Bottom - (t + b);
      else
        box.Bottom = box.Top + (t + b);
    }
    const bool clip = box.Width() > dest.Width() || box.Height() > dest.Height();
    std::unique_ptr<TCanvasSaveState> save;
    if (clip) {
      save = std::make_unique<TCanvasSaveState>(FCanvas);
      FCanvas.IntersectClipRect(dest);
    }

    // Column and row boundaries, on whole device pixels.
    const float xs[4] = {FGrid.SnapX(box.Left), FGrid.SnapX(box.Left + l), FGrid.SnapX(box.Right - r), FGrid.SnapX(box.Right)};
    const float ys[4] = {FGrid.SnapY(box.Top), FGrid.SnapY(box.Top + t), FGrid.SnapY(box.Bottom - b), FGrid.SnapY(box.Bottom)};
    const float sx[4] = {src.Left, src.Left + in.Left, src.Right - in.Right, src.Right};
    const float sy[4] = {src.Top, src.Top + in.Top, src.Bottom - in.Bottom, src.Bottom};

    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        TRectF from{sx[col], sy[row], sx[col + 1], sy[row + 1]};
        TRectF to{xs[col], ys[row], xs[col + 1], ys[row + 1]};
        const bool centre = row == 1 && col == 1;
        const bool edgeH = row != 1 && col == 1; // top and bottom edges run horizontally
        const bool edgeV = row == 1 && col != 1; // left and right edges run vertically
        if (centre && FOptions.WrapMode == TImageWrapMode::Tile)
          Tile(from, to, true, true);
        else if ((edgeH || edgeV) && FOptions.CapMode == TCapWrapMode::Tile)
          Tile(from, to, edgeH, edgeV);
        else
          Piece(from, to);
      }
    }
  }

  void Whole(const TRectF& dest) {
    const TSizeF natural = NaturalSize(FRegion);
    const TRectF& src = FRegion.Source;
    const float w = natural.Width, h = natural.Height;
    switch (FOptions.WrapMode) {
    case TImageWrapMode::Original: {
      TCanvasSaveState save(FCanvas);
      FCanvas.IntersectClipRect(dest);
      Piece(src, FGrid.Snap({dest.Left, dest.Top, dest.Left + w, dest.Top + h}));
      break;
    }
    case TImageWrapMode::Stretch:
      Piece(src, FGrid.Snap(dest));
      break;
    case TImageWrapMode::Tile:
      Tile(src, dest, true, true);
      break;
    case TImageWrapMode::Center: {
      const float x = FGrid.SnapX(dest.Left + (dest.Width() - w) / 2);
      const float y = FGrid.SnapY(dest.Top + (dest.Height() - h) / 2);
      Piece(src, {x, y, x + w, y + h});
      break;
    }
    case TImageWrapMode::Fit:
    case TImageWrapMode::Place: {
      float k = std::min(dest.Width() / w, dest.Height() / h);
      if (FOptions.WrapMode == TImageWrapMode::Place) k = std::min(k, 1.0f);
      const float fw = std::round(w * k), fh = std::round(h * k);
      const float x = std::round(dest.Left + (dest.Width() - fw) / 2);
      const float y = std::round(dest.Top + (dest.Height() - fh) / 2);
      Piece(src, {x, y, x + fw, y + fh});
      break;
    }
    }
  }

private:
  TCanvas& FCanvas;
  const TBitmapRegion& FRegion;
  const TRegionDrawOptions& FOptions;
  TPixelGrid FGrid;
  TBitmapBlending FBlending;
};

} // namespace

TSizeF NaturalSize(const TBitmapRegion& region) {
  const float s = region.BitmapScale > 0 ? region.BitmapScale : 1;
  return {region.Source.Width() / s, region.Source.Height() / s};
}

void DrawBitmapRegion(TCanvas& canvas, const TBitmapRegion& region, const TRectF& dest,
                      const TRegionDrawOptions& options) {
  if (!region.Bitmap || region.Bitmap->IsEmpty() || region.Source.IsEmpty() || dest.IsEmpty() ||
      region.BitmapScale <= 0)
    return;
  TRegionPainter painter(canvas, region, options);
  if (HasInsets(region.CapInsets))
    painter.NineSlice(dest);
  else
    painter.Whole(dest);
}

} // namespace Fmx
