/*
 * Tests the property tables of classes and the dotted paths over them. Lookups ignore case and
 * list an ancestor's properties before a class's own, and a name redeclared in a derived class
 * hides the ancestor's. Declared defaults agree with what the constructor sets. Paths such as
 * Margins.Left reach sub-objects, and each failure throws with the framework's message. The named
 * constants for colours and cursors are read with IdentToInt.
 */
#include "platform/rtl/PropertyPath.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

TEST(Properties, FoundIgnoringCaseWithAncestorsFirst) {
  TClassRef cls = TTestForm::StaticClass();
  ASSERT_NE(cls->FindProperty("tag"), nullptr);
  EXPECT_EQ(cls->FindProperty("WIDTH"), cls->FindProperty("Width"));
  EXPECT_EQ(cls->FindProperty("Nope"), nullptr);
  EXPECT_EQ(cls->Properties().front()->Name, "Tag") << "TComponent's properties precede TTestNode's";
  EXPECT_EQ(cls->FindField("first")->ClassType, TTestNode::StaticClass());
}

TEST(Properties, EveryNameOfALargeClassIsFoundAndARedeclarationWins) {
  // Enough names that many share a first slot of the name table and are found past it.
  auto named = [](std::string name) {
    TPropInfo prop;
    prop.Name = std::move(name);
    return prop;
  };
  TClass base("TManyBase", TObject::StaticClass(), nullptr);
  // Three hundred names, so that many of them share the first slot of the name table.
  for (int i = 0; i < 300; ++i) base.AddProperty(named("Prop" + std::to_string(i)));
  TClass derived("TManyDerived", &base, nullptr);
  const TPropInfo& redeclared = derived.AddProperty(named("PROP7"));
  const TPropInfo& own = derived.AddProperty(named("Extra"));

  // 300 from the base plus Extra; PROP7 takes the place of Prop7 rather than adding one, so the
  // total is 301, not 302.
  ASSERT_EQ(derived.Properties().size(), 301u);
  for (const TPropInfo* p : base.Properties()) {
    // The base's own lookups, even in lower case, find its own entries.
    EXPECT_EQ(base.FindProperty(LowerCase(p->Name)), p) << p->Name;
    // Only Prop7 resolves in the derived class to the redeclaration; every other name still
    // reaches the base's entry.
    const TPropInfo* expected = p->Name == "Prop7" ? &redeclared : p;
    EXPECT_EQ(derived.FindProperty(UpperCase(p->Name)), expected) << p->Name;
  }
  EXPECT_EQ(derived.FindProperty("extra"), &own);
  // Adding to the derived class leaves the base's table as it was.
  EXPECT_EQ(base.FindProperty("Extra"), nullptr);
  // A bare prefix, the empty name and a present name with a character appended all miss.
  for (const char* missing : {"Prop300", "Prop", "", "Prop7x"})
    EXPECT_EQ(derived.FindProperty(missing), nullptr) << missing;
}

TEST(Properties, DeclaredDefaultsMatchTheConstructor) {
  // Every property with a declared default holds it after construction, so the writer leaves
  // out exactly what was never changed.
  TTestNode node;
  for (const TPropInfo* p : TTestNode::StaticClass()->Properties()) {
    // Only properties that declare a default and are not class-typed are checked.
    if (p->Default && p->Type->Kind != TTypeKind::Class) {
      EXPECT_FALSE(p->IsStoredIn(node)) << p->Name;
    }
  }
  // Moving a field off its default makes that property stored.
  node.FWidth = 3;
  EXPECT_TRUE(TTestNode::StaticClass()->FindProperty("Width")->IsStoredIn(node));
}

TEST(Properties, DottedPathsReachSubObjects) {
  TTestNode node;
  SetPropertyValue(node, "Margins.Left", TValue::Float(4.5));
  EXPECT_FLOAT_EQ(node.Margins()->Left(), 4.5f);
  // The path is read back in lower case, and the float comes back as a double.
  EXPECT_DOUBLE_EQ(GetPropertyValue(node, "margins.left").AsFloat(), 4.5);
  SetPropertyValue(node, "Shape", TValue::Ordinal(int(TTestShape::Circle)));
  EXPECT_EQ(node.FShape, TTestShape::Circle);
  // FindPropertyPath answers false here, where SetPropertyValue throws "Invalid property path" for
  // the same path below.
  EXPECT_FALSE(FindPropertyPath(node, "Width.Left")) << "an intermediate part must be an object";
  EXPECT_FALSE(FindPropertyPath(node, "Margins.Nope"));
}

TEST(Properties, ErrorsCarryTheFrameworkMessages) {
  TTestNode node;
  struct TCase {
    const char* Path;
    const char* Message;
  } cases[] = {
      {"Fixed", "Property is read-only"},
      {"Nope", "Property Nope does not exist"},
      {"Width.Left", "Invalid property path"},
  };
  for (const auto& c : cases) {
    try {
      // Every case is given the same value, so only the path decides which message comes out.
      SetPropertyValue(node, c.Path, TValue::Ordinal(1));
      ADD_FAILURE() << c.Path;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.Message) << c.Path;
    }
  }
}

TEST(Properties, NamedConstants) {
  int64_t v = 0;
  // An x followed by eight hex digits is read as the number itself; a non-hex digit fails it, as
  // in the case further down.
  EXPECT_TRUE(ColorIdents().IdentToInt("xFFEDEDED", v));
  EXPECT_EQ(static_cast<uint32_t>(v), 0xFFEDEDEDu);
  // Colour names ignore case: claGray and CLAWHITE are both found.
  EXPECT_TRUE(ColorIdents().IdentToInt("claGray", v));
  EXPECT_EQ(static_cast<uint32_t>(v), 0xFF808080u);
  EXPECT_TRUE(ColorIdents().IdentToInt("CLAWHITE", v));
  EXPECT_EQ(static_cast<uint32_t>(v), 0xFFFFFFFFu);
  EXPECT_FALSE(ColorIdents().IdentToInt("claNoSuchColour", v));
  EXPECT_FALSE(ColorIdents().IdentToInt("xFFEDEDEZ", v));
  EXPECT_EQ(ColorNameCount(), 147);
  EXPECT_TRUE(CursorIdents().IdentToInt("crArrow", v));
  // A cursor name maps to its number, here a negative one.
  EXPECT_EQ(v, -2);
}

} // namespace
} // namespace Fmx
