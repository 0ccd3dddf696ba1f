#pragma once
// The small enumerations of drawing calls: corners and their shape, the sides of a rectangle,
// text alignment and trimming, and how a bitmap is combined with what lies beneath it.

#include "platform/rtl/TypeInfo.h"

namespace Fmx {

enum class TCorner { TopLeft, TopRight, BottomLeft, BottomRight };
using TCorners = TSet<TCorner>;
inline constexpr TCorners AllCorners{TCorner::TopLeft, TCorner::TopRight, TCorner::BottomLeft,
                                     TCorner::BottomRight};

// The shape of a corner that has a radius: a quarter ellipse bulging out (Round), a straight
// cut (Bevel), a quarter ellipse cut into the rectangle (InnerRound), a square notch (InnerLine).
enum class TCornerType { Round, Bevel, InnerRound, InnerLine };

enum class TSide { Top, Left, Bottom, Right };
using TSides = TSet<TSide>;
inline constexpr TSides AllSides{TSide::Top, TSide::Left, TSide::Bottom, TSide::Right};

enum class TTextAlign { Center, Leading, Trailing };
enum class TTextTrimming { None, Character, Word };

// Blend draws a bitmap over the destination by its alpha; OpaqueCopy replaces the destination
// pixels with the bitmap's (only at full opacity; otherwise it blends).
enum class TBitmapBlending { Blend, OpaqueCopy };

// How a layer or colour is combined with the destination: drawn over it (Over), over it only
// where it already has alpha, keeping that alpha (Atop), keeping the destination only where the
// source has alpha (DestIn) or only where it has none (DestOut), or replacing it (Source).
enum class TCompositeOperator { Over, Atop, DestIn, DestOut, Source };

FMX_ENUM_TYPE(TCorner, "TopLeft", "TopRight", "BottomLeft", "BottomRight")
FMX_ENUM_TYPE(TCornerType, "Round", "Bevel", "InnerRound", "InnerLine")
FMX_ENUM_TYPE(TSide, "Top", "Left", "Bottom", "Right")
FMX_ENUM_TYPE(TTextAlign, "Center", "Leading", "Trailing")
FMX_ENUM_TYPE(TTextTrimming, "None", "Character", "Word")

} // namespace Fmx
