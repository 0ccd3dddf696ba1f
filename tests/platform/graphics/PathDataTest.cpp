// Stored outlines and font styles: binary payloads assembled byte by byte.

#include "platform/graphics/Font.h"
#include "platform/graphics/PathData.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/GraphicsTestUtil.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(PathPayload, TwelveBytePoints) {
  const Bytes payload = {
      0x03, 0x00, 0x00, 0x00,                         // 3 points
      0x00, 0x00, 0x00, 0x00,                         // MoveTo, three zero bytes
      0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, //   X 1.0, Y 2.0
      0x01, 0x00, 0x00, 0x00,                         // LineTo
      0x00, 0x00, 0x40, 0x40, 0x00, 0x00, 0x80, 0xC0, //   X 3.0, Y -4.0
      0x03, 0x00, 0x00, 0x00,                         // Close
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //   X 0, Y 0
  };
  // A 4-byte count plus three 12-byte points, each a 4-byte kind and two floats, gives 4 + 3·12 =
  // 40.
  ASSERT_EQ(payload.size(), 40u); // the length the style sheet's 3-point paths have
  auto points = TPathData::DecodePayload(payload);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], (TPathPoint{TPathPointKind::MoveTo, {1, 2}}));
  EXPECT_EQ(points[1], (TPathPoint{TPathPointKind::LineTo, {3, -4}}));
  EXPECT_EQ(points[2].Kind, TPathPointKind::Close);
  // Encoding writes the 12-byte form, so the decoded points must turn back into the very same
  // bytes.
  EXPECT_EQ(TPathData::EncodePayload(points), payload);
}

TEST(PathPayload, NineBytePointsWhenTheLengthSaysSo) {
  const Bytes payload = {
      0x02, 0x00, 0x00, 0x00,                               // 2 points, 4 + 9·2 = 22 bytes
      0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, // MoveTo (1, 2)
      0x01, 0x00, 0x00, 0x40, 0x40, 0x00, 0x00, 0x80, 0x40, // LineTo (3, 4)
  };
  // 22 bytes fit 4 + 9·2 but fit no whole number of 12-byte points, so only the 9-byte layout
  // reads them.
  auto points = TPathData::DecodePayload(payload);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], (TPathPoint{TPathPointKind::MoveTo, {1, 2}}));
  EXPECT_EQ(points[1], (TPathPoint{TPathPointKind::LineTo, {3, 4}}));
}

TEST(PathPayload, MalformedPayloadsAreRefusedAndLeaveThePathAlone) {
  Bytes shortByOne = TPathData::EncodePayload({{TPathPointKind::MoveTo, {1, 1}}, {TPathPointKind::LineTo, {2, 2}}});
  // Two encoded points take 4 + 12·2 = 28 bytes. Dropping one byte leaves 27, which fits neither
  // point size.
  shortByOne.pop_back();
  EXPECT_THROW(TPathData::DecodePayload(Bytes{0x01, 0x00}), EReadError);         // no full count
  EXPECT_THROW(TPathData::DecodePayload(shortByOne), EReadError);                // 27 of 28 bytes
  EXPECT_THROW(TPathData::DecodePayload(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), EReadError); // 4 billion points, no data
  Bytes badKind = TPathData::EncodePayload({{TPathPointKind::MoveTo, {0, 0}}});
  // Byte 4 is the first point's kind. 7 names no kind, so this is a conversion error rather than a
  // read error.
  badKind[4] = 7;
  EXPECT_THROW(TPathData::DecodePayload(badKind), EPropertyConvertError);

  TPathData path;
  path.MoveTo({5, 5});
  GfxTest::TCaptureFiler filer;
  path.DefineProperties(filer);
  EXPECT_TRUE(filer.HasData["Path"]);
  // A refused payload must throw before the path is touched, so the single MoveTo survives. A
  // valid payload then replaces the points.
  EXPECT_THROW(filer.Read["Path"](shortByOne), EReadError);
  ASSERT_EQ(path.Count(), 1); // unchanged
  filer.Read["Path"](TPathData::EncodePayload({{TPathPointKind::LineTo, {9, 9}}}));
  EXPECT_EQ(path.Points()[0].Point, TPointF(9, 9));
}

TEST(PathData, BoundsIncludeControlPointsAndFitStretches) {
  TPathData p;
  p.MoveTo({0, 0});
  p.CurveTo({0, -2}, {4, -2}, {4, 0});
  p.ClosePath();
  // MoveTo, the curve's two control points and its end, and Close make five points.
  EXPECT_EQ(p.Count(), 5);
  // The top reaches -2 because control points count. The curve itself only reaches -1.5 at its
  // middle.
  EXPECT_EQ(p.GetBounds(), TRectF(0, -2, 4, 0));
  p.FitToRect({10, 10, 18, 14});
  EXPECT_EQ(p.GetBounds(), TRectF(10, 10, 18, 14));
  // Fitting the 4×2 bounds into 8×4 scales both axes by 2, so (4,0) becomes (10 + 4·2, 10 + (0 +
  // 2)·2) = (18,14).
  EXPECT_EQ(p.Points()[3].Point, TPointF(18, 14)); // the curve's end, (4, 0)
}

TEST(FontStyleExt, BoldUprightNormalWidthAsStored) {
  const Bytes stored = {
      0x00,                   // simple styles: none
      0x07, 0x00, 0x00, 0x00, // weight 7, Bold
      0x00, 0x00, 0x00, 0x00, // slant 0, Regular
      0x04, 0x00, 0x00, 0x00, // stretch 4, Regular
  };
  TFont font;
  GfxTest::TCaptureFiler filer;
  font.DefineProperties(filer);
  // A default font stores no StyleExt, so the filer sees no data until a value has been read.
  EXPECT_FALSE(filer.HasData["StyleExt"]);
  filer.Read["StyleExt"](stored);
  EXPECT_EQ(font.StyleExt().Weight, TFontWeight::Bold);
  EXPECT_EQ(font.StyleExt().Stretch, TFontStretch::Regular);
  // A Bold weight also shows in the simple style set, and a Regular slant leaves italic out.
  EXPECT_TRUE(font.Style().Contains(TFontStyle::fsBold));
  EXPECT_FALSE(font.Style().Contains(TFontStyle::fsItalic));
  font.DefineProperties(filer);
  EXPECT_TRUE(filer.HasData["StyleExt"]);
  // Writing the read value back must reproduce the 13 stored bytes exactly.
  EXPECT_EQ(filer.Write["StyleExt"](), stored);

  Bytes underlinedItalic = stored;
  underlinedItalic[0] = 0x04; // bit 2: underline
  underlinedItalic[5] = 0x01; // Italic
  TFontStyleExt ext = TFont::DecodeStyleExt(underlinedItalic);
  EXPECT_TRUE(ext.Underline);
  EXPECT_EQ(ext.Slant, TFontSlant::Italic);
}

TEST(FontStyleExt, WrongLengthOrOutOfRangeValuesAreRefused) {
  Bytes stored = {0x00, 0x07, 0, 0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0};
  // Twelve of the 13 bytes is a read error. Values of the right length but out of range are
  // conversion errors.
  EXPECT_THROW(TFont::DecodeStyleExt(Bytes(stored.begin(), stored.end() - 1)), EReadError);
  Bytes heavy = stored;
  heavy[1] = 11; // weights end at 10, UltraBlack
  EXPECT_THROW(TFont::DecodeStyleExt(heavy), EPropertyConvertError);
  Bytes negative = stored;
  // A negative stretch is refused just as a weight past the top is.
  negative[9] = negative[10] = negative[11] = negative[12] = 0xFF; // stretch -1
  EXPECT_THROW(TFont::DecodeStyleExt(negative), EPropertyConvertError);
}

} // namespace
} // namespace Fmx
