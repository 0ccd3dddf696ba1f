/*
 * Checks the binary object stream writer in three ways. It compares the exact bytes written for
 * one node against an expected stream, and it checks the tag that the integer and string writers
 * choose at each size boundary. It also writes a form with children, reads it back in strict mode
 * and writes the copy again.
 */
#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"
#include "tests/stream/StreamBytes.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

using V = TValueType;

// Only non-default properties are written, so Text is absent from the expected stream and each
// written property carries the smallest tag that holds its value.
TEST(Writer, LeavesOutDefaultsAndChoosesTheResourcesTags) {
  TTestNode node;
  node.FCount = 300; // needs vaInt16
  node.FText = "";   // default: left out
  node.FVisible = false;
  node.FWidth = 50;
  TStreamBytes expected;
  expected.Signature().Object("TTestNode", "");
  // 300 does not fit vaInt8, so it is written as two bytes, least significant first: 0x012C.
  expected.Prop("Count").Tag(V::vaInt16).Raw({0x2C, 0x01});
  // A false boolean is the tag alone, with no payload.
  expected.Prop("Visible").Tag(V::vaFalse);
  // Width 50 is written as a ten-byte extended float, least significant byte first.
  expected.Prop("Width").Extended({0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40});
  expected.End().End();
  EXPECT_EQ(TObjectWriter::WriteRoot(node), expected.B);
}

TEST(Writer, IntegerAndStringTagsBySize) {
  struct TCase {
    int64_t Value;
    V Tag;
  } ints[] = {{-128, V::vaInt8},          {127, V::vaInt8},        {128, V::vaInt16},
              {-32769, V::vaInt32},       {INT32_MAX, V::vaInt32}, {int64_t(INT32_MAX) + 1, V::vaInt64},
              {INT64_MIN, V::vaInt64}};
  for (const auto& c : ints) {
    TBinaryWriter w;
    w.WriteInteger(c.Value);
    // The tag is the first byte the writer emits.
    EXPECT_EQ(w.Bytes()[0], uint8_t(c.Tag)) << c.Value;
  }
  struct TStrCase {
    std::size_t Length;
    V Tag;
  } strings[] = {{0, V::vaWString}, {1, V::vaString}, {255, V::vaString}, {256, V::vaUTF8String}};
  for (const auto& c : strings) {
    TBinaryWriter w;
    w.WriteString(std::string(c.Length, 'a'));
    EXPECT_EQ(w.Bytes()[0], uint8_t(c.Tag)) << c.Length;
  }
}

TEST(Writer, WhatItWritesReadsBackToTheSameState) {
  TTestClassesScope classes;
  TTestForm form;
  form.SetName("Form1");
  auto child = std::make_unique<TTestNode>(&form);
  child->SetName("First");
  child->FBig = int64_t(1) << 40;
  child->FShape = TTestShape::Triangle;
  child->FDate = 42878.5;
  // The text is longer than 255 bytes, so it takes the long-string tag.
  child->FText = std::string(300, 'x') + "\xE2\x82\xAC";
  child->FLetter = "q";
  child->FSides = {TTestSide::Left, TTestSide::Right};
  child->FColor = 0x7F0069DA;
  child->FCursor = -2;
  child->FOnClick = "Clicked";
  child->FViewportWidth = 266;
  child->Margins()->SetTop(-2.5f);
  child->Lines()->SetItems({"a", "", "c"});
  child->Blob()->FBytes = {0, 255, 7};
  static_cast<TTestItem*>(child->Items()->Add())->FScale = 2;
  static_cast<TTestItem*>(child->Items()->Add())->FCaption = "two";
  // The buddy points at the root form, so the reader must fix up this reference only after the
  // whole stream has been read.
  child->SetBuddy(&form);
  form.AddChild(std::move(child));
  auto second = std::make_unique<TTestNode>(&form);
  second->SetName("Second");
  form.AddChild(std::move(second));

  std::vector<uint8_t> bytes = TObjectWriter::WriteRoot(form);
  TTestForm copy;
  TObjectReader(bytes, TReadMode::Strict).ReadRootComponent(copy);
  // Identical bytes from the copy show that reading restored every property the writer emits.
  EXPECT_EQ(TObjectWriter::WriteRoot(copy), bytes) << "a second write gives the same bytes";
  ASSERT_NE(copy.First, nullptr);
  EXPECT_EQ(copy.First->FText, form.Child(0)->FText);
  EXPECT_EQ(copy.First->Buddy(), &copy) << "references resolve after the whole stream";
  EXPECT_EQ(copy.First->Items()->ItemAs<TTestItem>(1)->FCaption, "two");
  EXPECT_EQ(copy.First->FOnClick, "Clicked");
  EXPECT_EQ(copy.Second, copy.Child(1));
}

} // namespace
} // namespace Fmx
