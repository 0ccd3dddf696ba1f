#pragma once
// Value objects shared by the framework's classes: alignment, margins and padding, position and
// size, platforms.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/Persistent.h"

#include <functional>

namespace Fmx {

enum class TAlignLayout {
  None, Top, Left, Right, Bottom, MostTop, MostBottom, MostLeft, MostRight, Client, Contents,
  Center, VertCenter, HorzCenter, Horizontal, Vertical, Scale, Fit, FitLeft, FitRight
};
FMX_ENUM_TYPE(TAlignLayout, "None", "Top", "Left", "Right", "Bottom", "MostTop", "MostBottom",
              "MostLeft", "MostRight", "Client", "Contents", "Center", "VertCenter", "HorzCenter",
              "Horizontal", "Vertical", "Scale", "Fit", "FitLeft", "FitRight")

enum class TOSPlatform { Windows, OSX, iOS, Android };
FMX_ENUM_TYPE(TOSPlatform, "Windows", "OSX", "iOS", "Android")

enum class TOrientation { Horizontal, Vertical };

// Layout works on lengths a screen can show. A stored length or coordinate that is not finite or
// lies beyond this bound (a hostile style sheet's 1e30) counts as 0, so that one such element
// cannot make drawing or tiling run without end while the rest of the sheet still draws.
inline constexpr float MaxLayoutLength = 1e6f;
float LayoutLength(float v);
TRectF LayoutLengths(const TRectF& r);
FMX_ENUM_TYPE(TOrientation, "Horizontal", "Vertical")

// The holder of the value objects below (a control with its position, size, margins and
// padding), told after every change of one. A holder pointer, not a callback object: a sheet
// holds thousands of these values.
class IValueHolder {
public:
  virtual void ValueChanged(const TPersistent& value) = 0;

protected:
  ~IValueHolder() = default;
};

// Four distances, left/top/right/bottom: a control's Margins (outside) and Padding (inside).
class TBounds : public TPersistent {
  FMX_CLASS(TBounds, TPersistent)
public:
  explicit TBounds(IValueHolder* holder = nullptr) : FHolder(holder) {}
  float Left() const { return FRect.Left; }
  float Top() const { return FRect.Top; }
  float Right() const { return FRect.Right; }
  float Bottom() const { return FRect.Bottom; }
  void SetLeft(float v) { Set(FRect.Left, v); }
  void SetTop(float v) { Set(FRect.Top, v); }
  void SetRight(float v) { Set(FRect.Right, v); }
  void SetBottom(float v) { Set(FRect.Bottom, v); }
  const TRectF& Rect() const { return FRect; }
  void SetRect(const TRectF& r);
  bool IsEmpty() const { return FRect.Left == 0 && FRect.Top == 0 && FRect.Right == 0 && FRect.Bottom == 0; }
  // The rectangle shrunk by these distances (padding) or grown by them (margins).
  TRectF PaddingRect(const TRectF& r) const;
  TRectF MarginRect(const TRectF& r) const;
  void Assign(const TPersistent* source) override;

private:
  void Set(float& field, float v);
  IValueHolder* FHolder; // not owned; null for none
  TRectF FRect;
};

class TPosition : public TPersistent {
  FMX_CLASS(TPosition, TPersistent)
public:
  explicit TPosition(IValueHolder* holder = nullptr) : FHolder(holder) {}
  float X() const { return FPoint.X; }
  float Y() const { return FPoint.Y; }
  void SetX(float v);
  void SetY(float v);
  TPointF Point() const { return FPoint; }
  void SetPoint(TPointF p);
  void Assign(const TPersistent* source) override;

private:
  IValueHolder* FHolder; // not owned; null for none
  TPointF FPoint;
};

// A control's size. PlatformDefault True lets the platform choose the size; every stored size
// sets it False.
class TControlSize : public TPersistent {
  FMX_CLASS(TControlSize, TPersistent)
public:
  explicit TControlSize(IValueHolder* holder = nullptr) : FHolder(holder) {}
  float Width() const { return FSize.Width; }
  float Height() const { return FSize.Height; }
  void SetWidth(float v);
  void SetHeight(float v);
  bool PlatformDefault() const { return FPlatformDefault; }
  void SetPlatformDefault(bool v) { FPlatformDefault = v; }
  TSizeF Size() const { return FSize; }
  void SetSize(TSizeF s);
  void Assign(const TPersistent* source) override;

private:
  IValueHolder* FHolder; // not owned; null for none
  TSizeF FSize;
  bool FPlatformDefault = false;
};

} // namespace Fmx
