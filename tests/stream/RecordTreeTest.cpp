/*
 * Checks that ReadRecordTree turns an object stream into a TRecordObject tree that keeps every
 * value's tag and bytes, and that WriteRecordTree gives back the same stream. EveryShape builds
 * one record of each value shape through TStreamBytes. The tests read that record, cut it short at
 * every length, and feed in malformed streams, deep nesting and trailing bytes, comparing the
 * EReadError messages with the object reader's own.
 */
#include "stream/RecordTree.h"
#include "stream/ObjectReader.h"
#include "tests/stream/StreamBytes.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

using V = TValueType;

// One record of every shape: a flags prefix with a child position, a list, a collection with
// and without a stored index, a set, a binary payload and a wide string.
TStreamBytes EveryShape() {
  TStreamBytes s;
  // The root record is the signature, then its class and name as short strings; with no prefix
  // byte before it, Prefix reads as false.
  s.Signature().Object("TRoot", "Root");
  s.Prop("Lines").Tag(V::vaList).Str("a").Int8(-1).End();
  s.Prop("Link").Tag(V::vaCollection);
  s.Tag(V::vaInt32).Raw({5, 0, 0, 0}).Tag(V::vaList); // item [5], index stored as vaInt32
  s.Prop("Scale").Extended({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}).End();
  s.Tag(V::vaList).End(); // item without an index or properties
  s.End();                // end of collection
  s.Prop("Sides").Tag(V::vaSet).Short("Top").Short("Left").End();
  // The binary payload is a four-byte length of 3, then exactly three bytes.
  s.Prop("PNG").Tag(V::vaBinary).U32(3).Raw({1, 2, 3});
  s.Prop("Hint").Tag(V::vaWString).U32(1).Raw({0xAC, 0x20}); // U+20AC
  s.End();                                                   // end of properties
  s.Raw({0xF3}).Tag(V::vaInt8).Raw({2});                     // inherited, child position 2
  // The child has an empty name; the first End closes its properties, the second its own children.
  s.Object("TChild", "").End().End();
  s.End(); // end of children
  return s;
}

TEST(RecordTree, ReadsEveryShapeAndWritesTheSameBytes) {
  TStreamBytes s = EveryShape();
  TRecordObject root = ReadRecordTree(s.Span());
  EXPECT_EQ(root.ClassName, "TRoot");
  EXPECT_EQ(root.Name, "Root");
  EXPECT_FALSE(root.Prefix);
  // There are five, not six: Scale belongs to the collection's first item, not to the root.
  ASSERT_EQ(root.Properties.size(), 5u);

  const TRecordValue& lines = root.Properties[0].Value;
  ASSERT_EQ(lines.List.size(), 2u);
  EXPECT_EQ(lines.List[0].AsText(), "a");
  EXPECT_EQ(lines.List[1].AsInteger(), -1);

  const TRecordValue& link = root.Properties[1].Value;
  ASSERT_EQ(link.Items.size(), 2u);
  ASSERT_TRUE(link.Items[0].Index);
  EXPECT_EQ(link.Items[0].Index->Tag, V::vaInt32);
  EXPECT_EQ(link.Items[0].Index->AsInteger(), 5);
  // The extended value is kept as its ten stored bytes, not converted.
  EXPECT_EQ(link.Items[0].Properties[0].Value.Raw.size(), 10u);
  EXPECT_FALSE(link.Items[1].Index);

  EXPECT_EQ(root.Properties[2].Value.Elements, (std::vector<std::string>{"Top", "Left"}));
  EXPECT_EQ(root.Properties[3].Value.Raw, (std::vector<uint8_t>{1, 2, 3}));
  // The one UTF-16 unit comes back as its three UTF-8 bytes.
  EXPECT_EQ(root.Properties[4].Value.AsText(), "\xE2\x82\xAC");

  ASSERT_EQ(root.Children.size(), 1u);
  const TRecordObject& child = root.Children[0];
  // The 0xF3 prefix reads as flags 3, and the vaInt8 after it becomes ChildPos.
  EXPECT_EQ(child.Flags(), 3);
  EXPECT_EQ(child.ChildPos->AsInteger(), 2);
  EXPECT_EQ(child.ClassName, "TChild");

  // The writer keeps the stored choices, the vaInt32 index and the prefix included, so the bytes
  // match exactly.
  EXPECT_EQ(WriteRecordTree(root), s.B);
}

TEST(RecordTree, MalformedStreamsFailWithTheReadersMessages) {
  struct TCase {
    const char* What;
    TStreamBytes Bytes;
    std::string_view Message;
  };
  std::vector<TCase> cases;
  cases.push_back({"no signature", TStreamBytes().Text("TPF1").Object("T", "").End().End(),
                   Msg::InvalidStreamFormat});
  cases.push_back({"tag 22", TStreamBytes().Signature().Object("T", "").Prop("X").Raw({22}),
                   Msg::InvalidStreamFormat});
  cases.push_back({"vaNull as a value",
                   TStreamBytes().Signature().Object("T", "").Prop("X").Raw({0}).End().End(),
                   Msg::InvalidStreamFormat});
  cases.push_back(
      {"item without vaList",
       TStreamBytes().Signature().Object("T", "").Prop("X").Tag(V::vaCollection).Raw({7}),
       Msg::InvalidStreamFormat});
  cases.push_back({"child position as a string",
                   TStreamBytes().Signature().Object("T", "").End().Raw({0xF2}).Str("1"),
                   Msg::InvalidStreamFormat});
  // Running out of bytes reports ReadError, while a bad tag or shape reports InvalidStreamFormat.
  cases.push_back(
      {"binary longer than the stream",
       TStreamBytes().Signature().Object("T", "").Prop("X").Tag(V::vaBinary).U32(100).Raw({1}),
       Msg::ReadError});
  // A wide string length of 0x80000000 units with no bytes after it must fail as ReadError.
  cases.push_back(
      {"wide string longer than the stream",
       TStreamBytes().Signature().Object("T", "").Prop("X").Tag(V::vaWString).U32(0x80000000u),
       Msg::ReadError});
  // The root's properties end, but no byte closes its children.
  cases.push_back(
      {"no end of children", TStreamBytes().Signature().Object("T", "").End(), Msg::ReadError});
  for (const TCase& c : cases) {
    try {
      ReadRecordTree(c.Bytes.Span());
      ADD_FAILURE() << c.What << ": read without an error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), c.Message) << c.What;
    }
  }
}

TEST(RecordTree, TruncatedAnywhereFailsCleanly) {
  TStreamBytes s = EveryShape();
  // Every proper prefix, the empty one included, must throw EReadError rather than return part of
  // the tree.
  for (std::size_t n = 0; n < s.B.size(); ++n) {
    std::vector<uint8_t> cut(s.B.begin(), s.B.begin() + n);
    EXPECT_THROW(ReadRecordTree(cut), EReadError) << n;
  }
}

// Objects nest as deep as the object reader allows, and no deeper; values count the same way.
TEST(RecordTree, NestingLimitIsTheReaders) {
  auto nested = [](int levels) {
    TStreamBytes s;
    s.Signature();
    for (int i = 0; i < levels; ++i)
      s.Object("T", "").End();
    for (int i = 0; i < levels; ++i)
      s.End();
    return s;
  };
  // MaxDepth + 1 nested objects read and one more throws, so the root and MaxDepth levels below it
  // fit.
  EXPECT_NO_THROW(ReadRecordTree(nested(TObjectReader::MaxDepth + 1).Span()));
  EXPECT_THROW(ReadRecordTree(nested(TObjectReader::MaxDepth + 2).Span()), EReadError);

  TStreamBytes lists;
  lists.Signature().Object("T", "").Prop("X");
  // The stream ends after these tags with nothing closed; getting InvalidStreamFormat rather than
  // ReadError shows the depth check stops the read before the bytes run out.
  for (int i = 0; i < 100000; ++i)
    lists.Tag(V::vaList);
  try {
    ReadRecordTree(lists.Span());
    ADD_FAILURE() << "deep lists read";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), Msg::InvalidStreamFormat);
  }
}

TEST(RecordTree, TrailingBytesAreNotPartOfTheStream) {
  TStreamBytes s = TStreamBytes().Signature().Object("T", "A").End().End();
  std::vector<uint8_t> bytes = s.B;
  s.Raw({0xDE, 0xAD});
  // The read stops at the root's closing byte, so the two extra bytes are not written back.
  EXPECT_EQ(WriteRecordTree(ReadRecordTree(s.Span())), bytes);
}

} // namespace
} // namespace Fmx
