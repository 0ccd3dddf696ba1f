/*
 * Feeds TObjectReader hand-built streams and checks what lands on the test objects. NodeWith wraps
 * property bytes in a signature, one TTestNode and the closing markers. ReadNode reads the result
 * in a chosen mode. StrictError turns a strict read into its error message. The tests cover strict
 * reading, which stops with the framework's messages, and lenient reading, which skips and counts
 * what fails. They also cover reading into a root that already exists.
 */
#include "stream/ObjectReader.h"
#include "tests/stream/StreamBytes.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Fmx {
namespace {

using V = TValueType;

// A stream of one TTestNode with the given property bytes, no children.
TStreamBytes NodeWith(const std::function<void(TStreamBytes&)>& props) {
  TStreamBytes s;
  // The empty name gives the node no name.
  s.Signature().Object("TTestNode", "");
  props(s);
  // The first End closes the property list and the second closes the empty child list.
  s.End().End();
  return s;
}

std::unique_ptr<TTestNode> ReadNode(const TStreamBytes& s, TReadMode mode = TReadMode::Strict) {
  TObjectReader reader(s.Span(), mode);
  auto root = reader.ReadComponent();
  // The cast assumes the root read is a TTestNode, so callers must build the stream that way.
  return std::unique_ptr<TTestNode>(static_cast<TTestNode*>(root.release()));
}

// Returns "(no error)" when the read succeeds, so a case that should fail still compares unequal.
std::string StrictError(const TStreamBytes& s) {
  try {
    ReadNode(s);
  } catch (const Exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(Reader, StoredValuesMapOntoTheirPropertyTypes) {
  TTestClassesScope classes;
  auto node = ReadNode(NodeWith([](TStreamBytes& s) {
    // Size.Width = 50.0: tag 5 and the ten bytes of the 80-bit float.
    s.Prop("Width").Extended({0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40});
    // ItemIndex = -1 style: one signed byte.
    s.Prop("Count").Int8(-1);
    // A date-time is a float: 42878.0 is 23 May 2017.
    s.Prop("Date").Tag(V::vaDouble).Raw({0, 0, 0, 0, 0xC0, 0xEF, 0xE4, 0x40});
    s.Prop("Big").Tag(V::vaInt64).Raw({0, 0, 0, 0, 1, 0, 0, 0}); // 2^32
    s.Prop("Visible").Tag(V::vaFalse);
    s.Prop("Shape").Ident("circle"); // enumeration names ignore case
    // An empty string is a wide string with a count of 0.
    s.Prop("Text").Tag(V::vaWString).U32(0);
    s.Prop("Letter").Tag(V::vaWString).U32(1).Raw({0xE9, 0x00}); // one UTF-16 unit
    // Sets: element names, then an empty name.
    s.Prop("Sides").Tag(V::vaSet).Short("Top").Short("Left").Short("Bottom").Short("Right").Short("");
    // An ident in the x-prefixed hexadecimal form gives the colour value 0xFFEDEDED.
    s.Prop("Color").Ident("xFFEDEDED");
    s.Prop("Cursor").Ident("crArrow");
    s.Prop("Margins.Left").Int8(3); // a dotted path into a sub-object; integers widen to floats
    s.Prop("Lines.Strings").Tag(V::vaList).Str("Item1").Str("Item2").End();
    s.Prop("Viewport.Width").Int8(9); // claimed by the object itself, dot and all
    // The length 3 is followed by exactly three payload bytes.
    s.Prop("Blob.Payload").Tag(V::vaBinary).U32(3).Raw({1, 2, 3});
    // An event with no handler is accepted; no field is checked for it.
    s.Prop("OnClick").Tag(V::vaNil);
  }));
  EXPECT_FLOAT_EQ(node->FWidth, 50.0f);
  EXPECT_EQ(node->FCount, -1);
  EXPECT_DOUBLE_EQ(node->FDate, 42878.0);
  EXPECT_EQ(node->FBig, int64_t(1) << 32);
  EXPECT_FALSE(node->FVisible);
  EXPECT_EQ(node->FShape, TTestShape::Circle);
  EXPECT_EQ(node->FText, "");
  // The single UTF-16 unit 0x00E9 is stored as its two UTF-8 bytes.
  EXPECT_EQ(node->FLetter, "\xC3\xA9");
  // Top, Left, Bottom and Right set bits 0 to 3, giving 0xF.
  EXPECT_EQ(node->FSides.Bits(), 0xFu);
  EXPECT_EQ(node->FColor, 0xFFEDEDEDu);
  // The cursor name is mapped to its ordinal, here -2.
  EXPECT_EQ(node->FCursor, -2);
  EXPECT_FLOAT_EQ(node->Margins()->Left(), 3.0f);
  EXPECT_EQ(node->Lines()->Items(), (std::vector<std::string>{"Item1", "Item2"}));
  EXPECT_FLOAT_EQ(node->FViewportWidth, 9.0f);
  EXPECT_EQ(node->Blob()->FBytes, (std::vector<uint8_t>{1, 2, 3}));
  // The reader marks the object as loaded once its properties are in.
  EXPECT_TRUE(node->WasLoaded());
}

TEST(Reader, CollectionsReplaceTheirItemsUnlessTheStoredValueIsEmpty) {
  TTestClassesScope classes;
  auto twoItems = [](TStreamBytes& s) {
    s.Prop("Items").Tag(V::vaCollection);
    s.Int8(0).Tag(V::vaList).Prop("Scale").Int8(2).End(); // an index value, read and ignored
    s.Tag(V::vaList).Prop("Caption").Str("b").End();
    s.End();
  };
  auto node = ReadNode(NodeWith(twoItems));
  ASSERT_EQ(node->Items()->Count(), 2);
  EXPECT_EQ(node->Items()->ItemAs<TTestItem>(0)->FScale, 2.0f);
  EXPECT_EQ(node->Items()->ItemAs<TTestItem>(1)->FCaption, "b");

  // An empty collection value (tag 14, then 0) leaves the items that are there.
  TStreamBytes empty = NodeWith([](TStreamBytes& s) { s.Prop("Items").Tag(V::vaCollection).End(); });
  // ReadRootComponent fills the existing target rather than creating one, which is what lets the
  // two pre-added items survive.
  TObjectReader reader(empty.Span(), TReadMode::Strict);
  TTestNode target;
  target.Items()->Add();
  target.Items()->Add();
  reader.ReadRootComponent(target);
  EXPECT_EQ(target.Items()->Count(), 2);
}

TEST(Reader, StrictModeStopsWithTheFrameworkMessages) {
  TTestClassesScope classes;
  struct TCase {
    const char* What;
    TStreamBytes Stream;
    const char* Message;
  } cases[] = {
      {"no signature", TStreamBytes().Text("TPF1").Object("TTestNode", ""), "Invalid stream format"},
      {"bytes run out", TStreamBytes().Signature().Object("TTestNode", "").Prop("Count"), "Stream read error"},
      {"unknown class", TStreamBytes().Signature().Object("TNoSuchClass", "").End().End(), "Class TNoSuchClass not found"},
      {"unknown property", NodeWith([](auto& s) { s.Prop("Nope").Int8(1); }),
       "Error reading TTestNode.Nope: Property Nope does not exist"},
      {"unknown enumeration value", NodeWith([](auto& s) { s.Prop("Shape").Ident("Hexagon"); }),
       "Error reading TTestNode.Shape: Invalid property value"},
      {"single is no float here", NodeWith([](auto& s) { s.Prop("Width").Tag(V::vaSingle).Raw({0, 0, 0, 0}); }),
       "Error reading TTestNode.Width: Invalid property value"},
      {"unknown colour name", NodeWith([](auto& s) { s.Prop("Color").Ident("claNoSuch"); }),
       "Error reading TTestNode.Color: Invalid property value"},
      {"read-only", NodeWith([](auto& s) { s.Prop("Fixed").Int8(1); }),
       "Error reading TTestNode.Fixed: Property is read-only"},
      {"path through a non-object", NodeWith([](auto& s) { s.Prop("Width.X").Int8(1); }),
       "Error reading TTestNode.Width.X: Invalid property path"},
      {"two characters for a character", NodeWith([](auto& s) { s.Prop("Letter").Str("ab"); }),
       "Error reading TTestNode.Letter: Invalid property value"},
      {"tag above 21", NodeWith([](auto& s) { s.Prop("Count").Raw({22, 0}); }), "Invalid stream format"},
  };
  // Each case is read strictly, and the exact message text is compared.
  for (const auto& c : cases) EXPECT_EQ(StrictError(c.Stream), c.Message) << c.What;
}

TEST(Reader, SetElementsBeyondBit31AreIgnored) {
  // An enumeration with 40 values, of which only the first 32 can be set members.
  TTypeInfo wide = MakeEnumTypeInfo("TWide", {});
  // Names e0 to e39; the type is created without them and given them here.
  for (int i = 0; i < 40; ++i) wide.EnumNames.push_back(std::string("e") + std::to_string(i));
  TTypeInfo wideSet = MakeSetTypeInfo("TWideSet", wide);
  // The factory is never called, because the holder below is read into directly.
  TClass cls("TWideHolder", TComponent::StaticClass(), [](TComponent* o) { return std::make_unique<TComponent>(o); });
  uint32_t stored = 0;
  TPropInfo p;
  p.Name = "Members";
  p.Type = &wideSet;
  p.Get = [&](const TObject&) { return TValue::Ordinal(stored); };
  // The property stores the ordinal in 32 bits, so only bits 0 to 31 can carry members.
  p.Set = [&](TObject&, const TValue& v) { stored = static_cast<uint32_t>(v.AsOrdinal()); };
  cls.AddProperty(p);
  // A component that reports the class above as its own.
  struct THolder : TComponent {
    const TClass* Cls;
    explicit THolder(const TClass* c) : TComponent(nullptr), Cls(c) {}
    // The reader resolves "Members" through ClassType, so the holder must answer with cls.
    TClassRef ClassType() const override { return Cls; }
  } holder(&cls);
  TStreamBytes s;
  // e35 lies past bit 31 and is dropped; e1 and e31 give 2 | 0x80000000.
  s.Signature().Object("TWideHolder", "").Prop("Members").Tag(V::vaSet).Short("e1").Short("e35").Short("e31").Short("");
  s.End().End();
  TObjectReader(s.Span(), TReadMode::Strict).ReadRootComponent(holder);
  EXPECT_EQ(stored, (1u << 1) | (1u << 31));
}

TEST(Reader, LenientModeSkipsWhatFailsAndCountsIt) {
  TTestClassesScope classes;
  TStreamBytes s;
  s.Signature().Object("TTestNode", "Root");
  // The tag, an Int8 and a string make up the list; End closes it before the next property.
  s.Prop("Nope").Tag(V::vaList).Int8(1).Str("x").End(); // an unknown property: its value is consumed
  s.Prop("Shape").Ident("Hexagon");                     // a bad value
  s.Prop("Count").Int8(5);                              // then reading goes on
  s.End();
  s.Object("TUnregistered", "").Prop("Width").Int8(1).End(); // an unresolvable class...
  s.Object("TTestNode", "").End().End();                      // ...with a child: both skipped
  s.End();
  s.Object("TTestNode", "Kept").Prop("Count").Int8(7).End().End(); // its sibling loads
  s.End();
  TObjectReader reader(s.Span(), TReadMode::Lenient);
  auto root = reader.ReadComponent();
  auto* node = static_cast<TTestNode*>(root.get());
  EXPECT_EQ(node->FCount, 5);
  EXPECT_EQ(node->Name(), "") << "lenient reading assigns no names";
  ASSERT_EQ(node->Children().size(), 1u);
  EXPECT_EQ(node->Child(0)->FCount, 7);
  // The two skipped properties are Nope and Shape.
  EXPECT_EQ(reader.Stats().SkippedProperties, 2);
  // The two skipped objects are TUnregistered and the child nested inside it.
  EXPECT_EQ(reader.Stats().SkippedObjects, 2);
  // Only the root and "Kept" are counted as read.
  EXPECT_EQ(reader.Stats().ObjectsRead, 2);
  EXPECT_EQ(reader.Position(), s.B.size()) << "read to the last byte";
}

TEST(Reader, WindowDefinitionsFillAnExistingRoot) {
  TClassRegistry::TScope scope;
  TClassRegistry::Instance().Clear(); // the field classes alone resolve the children
  TStreamBytes s;
  // The class name is never used, since the reader fills the form handed to it.
  s.Signature().Object("TIgnoredClassName", "Form3").Prop("Count").Int8(1).End();
  s.Object("TTestNode", "First").Prop("Count").Int8(2).End().End();
  s.Object("TTestNode", "Second").End().End();
  s.End();
  TTestForm other;
  other.SetName("Form3"); // another global component holds the name
  // A global lookup that reports "Form3" as taken, so the reader gives the form a different name.
  SetFindGlobalComponent([&](std::string_view n) -> TComponent* { return SameText(n, "Form3") ? &other : nullptr; });
  TTestForm form;
  TObjectReader(s.Span(), TReadMode::Strict).ReadRootComponent(form);
  SetFindGlobalComponent(nullptr);
  // The taken name receives the suffix _1.
  EXPECT_EQ(form.Name(), "Form3_1");
  EXPECT_EQ(form.FCount, 1);
  ASSERT_NE(form.First, nullptr);
  EXPECT_EQ(form.First->FCount, 2);
  // Children read into the root are owned by it.
  EXPECT_EQ(form.First->Owner(), &form);
  // The field is bound by the child's name to the second child created.
  EXPECT_EQ(form.Second, form.Child(1));
  EXPECT_TRUE(form.Second->WasLoaded());
}

TEST(Reader, FlagsPrefixAndChildPosition) {
  TTestClassesScope classes;
  TStreamBytes s;
  s.Signature().Object("TTestNode", "").End();
  s.Object("TTestNode", "").Prop("Count").Int8(1).End().End();
  s.Raw({0xF2}).Int8(0).Object("TTestNode", "").Prop("Count").Int8(2).End().End(); // ffChildPos 0
  s.End();
  auto node = ReadNode(s);
  // The flagged child is inserted rather than appended, so both children are present.
  ASSERT_EQ(node->Children().size(), 2u);
  // Child position 0 puts the Count = 2 node ahead of the one read before it.
  EXPECT_EQ(node->Child(0)->FCount, 2);
}

} // namespace
} // namespace Fmx
