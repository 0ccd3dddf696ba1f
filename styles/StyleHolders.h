#pragma once
// Holders that draw nothing: named values that controls read from their style copy (a brush
// for selections, a colour, a font).

#include "platform/fmx/FmxObject.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Font.h"

#include <memory>

namespace Fmx {

class TBrushObject : public TFmxObject {
  FMX_CLASS(TBrushObject, TFmxObject)
public:
  explicit TBrushObject(TComponent* owner = nullptr)
      : TFmxObject(owner), FBrush(std::make_unique<TBrush>(TBrushKind::Solid, TAlphaColors::White)) {}
  TBrush* Brush() const { return FBrush.get(); }

private:
  std::unique_ptr<TBrush> FBrush;
};

class TColorObject : public TFmxObject {
  FMX_CLASS(TColorObject, TFmxObject)
public:
  explicit TColorObject(TComponent* owner = nullptr) : TFmxObject(owner) {}
  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor v) { FColor = v; }

private:
  TAlphaColor FColor = TAlphaColors::White;
};

class TFontObject : public TFmxObject {
  FMX_CLASS(TFontObject, TFmxObject)
public:
  explicit TFontObject(TComponent* owner = nullptr) : TFmxObject(owner), FFont(std::make_unique<TFont>()) {}
  TFont* Font() const { return FFont.get(); }

private:
  std::unique_ptr<TFont> FFont;
};

} // namespace Fmx
