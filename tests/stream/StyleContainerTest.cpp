/*
 * Tests how a style container is recognised and read. MakeStyleContainer puts the container
 * signature in front of an object stream, and FindStylePlatformTarget scans the tree depth first
 * for a TStyleDescription's PlatformTarget. LoadStyleContainer refuses a sheet by that target,
 * reads the rest leniently, and can report counts and per-element records. The streams are built
 * with TStreamBytes over the test classes, which TTestClassesScope registers; each test that needs
 * the description class registers it itself.
 */
#include "platform/rtl/SysUtils.h"
#include "stream/ObjectWriter.h"
#include "stream/StyleContainer.h"
#include "tests/stream/StreamBytes.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

#include <functional>

namespace Fmx {
namespace {

// A description class of the tests' own, under the name the scan looks for.
class TStyleDescription : public TComponent {
  FMX_CLASS(TStyleDescription, TComponent)
public:
  using TComponent::TComponent;
  // Set from the stream's PlatformTarget string; the class builder gives it an empty default.
  std::string FPlatformTarget;
};

} // namespace
} // namespace Fmx

#include "platform/rtl/ClassBuilder.h"

namespace Fmx {
namespace {

FMX_IMPLEMENT_CLASS(TStyleDescription, .Field("PlatformTarget", &TStyleDescription::FPlatformTarget, std::string()))

// A container whose root holds a description with the given target (none when null) under a
// node, then a second node.
std::vector<uint8_t> Sheet(const char* target) {
  // The root is a node with no properties whose children are the node holding the description,
  // then a node with Count 4.
  TStreamBytes s;
  s.Signature().Object("TTestNode", "").End();
  s.Object("TTestNode", "").End(); // the description lies one level down: the scan is depth first
  if (target) s.Object("TStyleDescription", "").Prop("PlatformTarget").Str(target).End().End();
  // Closes the first node's children.
  s.End();
  s.Object("TTestNode", "").Prop("Count").Int8(4).End().End();
  // Closes the root's children.
  s.End();
  return MakeStyleContainer(s.Span());
}

// Gives the thrown message, or an empty string when loading returns, even when it returns null, so
// only a thrown refusal shows up here.
std::string LoadError(std::span<const uint8_t> data) {
  try {
    LoadStyleContainer(data);
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

TEST(StyleContainer, AcceptedByTheDescriptionsPlatformTarget) {
  TTestClassesScope classes;
  RegisterClass(TStyleDescription::StaticClass());
  // Upper case, lower case with two targets, and the empty target all load, while [WINDOWS] at the
  // end is refused.
  for (const char* accepted : {"[MACOS]", "[windows][macos]", ""}) {
    std::vector<uint8_t> data = Sheet(accepted);
    EXPECT_EQ(FindStylePlatformTarget(data), accepted);
    auto root = LoadStyleContainer(data);
    ASSERT_NE(root, nullptr) << accepted;
    // Child(1) is the node after the description's subtree; its Count of 4 shows reading went on
    // past the description.
    EXPECT_EQ(static_cast<TTestNode*>(root.get())->Child(1)->FCount, 4);
  }
  EXPECT_NE(LoadStyleContainer(Sheet(nullptr)), nullptr) << "no description: accepted";
  EXPECT_EQ(LoadError(Sheet("[WINDOWS]")), "Cannot load style from resource");
}

// The scan walks the whole tree depth first: a description for another platform refuses the
// sheet wherever it stands among the root's descendants.
TEST(StyleContainer, TheDescriptionIsFoundWhereverItStands) {
  TTestClassesScope classes;
  RegisterClass(TStyleDescription::StaticClass());
  auto description = [](TStreamBytes& s) { s.Object("TStyleDescription", "").Prop("PlatformTarget").Str("[WINDOWS]").End().End(); };
  auto leaf = [](TStreamBytes& s) { s.Object("TTestNode", "").Prop("Count").Int8(1).End().End(); };
  auto subtree = [&](TStreamBytes& s) { // two levels below it, and a property on every node
    s.Object("TTestNode", "").Prop("Count").Int8(2).End();
    leaf(s);
    s.Object("TTestNode", "").End();
    leaf(s);
    leaf(s);
    // The first End closes the inner node's children, the second those of the subtree's top node.
    s.End().End();
  };
  struct TCase {
    const char* What;
    std::function<void(TStreamBytes&)> Children; // of the root
    bool Refused;
  } cases[] = {
      {"first", [&](TStreamBytes& s) { description(s); leaf(s); }, true},
      {"after a leaf", [&](TStreamBytes& s) { leaf(s); description(s); }, true},
      {"after a subtree", [&](TStreamBytes& s) { subtree(s); description(s); }, true},
      {"nested below later siblings", [&](TStreamBytes& s) {
         leaf(s);
         subtree(s);
         s.Object("TTestNode", "").End();
         leaf(s);
         s.Object("TTestNode", "").End();
         description(s);
         // Closes the node holding the description and then the node around it, so the description
         // sits below two nested nodes that follow the subtree.
         s.End().End();
       }, true},
      {"absent", [&](TStreamBytes& s) { leaf(s); subtree(s); leaf(s); }, false},
  };
  for (const TCase& c : cases) {
    TStreamBytes s;
    s.Signature().Object("TTestNode", "").End();
    c.Children(s);
    s.End();
    std::vector<uint8_t> data = MakeStyleContainer(s.Span());
    // The scan returns an empty string when there is no description.
    EXPECT_EQ(FindStylePlatformTarget(data), c.Refused ? "[WINDOWS]" : "") << c.What;
    EXPECT_EQ(LoadError(data), c.Refused ? "Cannot load style from resource" : "") << c.What;
  }
}

TEST(StyleContainer, RecognisedByItsStart) {
  TTestClassesScope classes;
  std::vector<uint8_t> data = Sheet(nullptr);
  EXPECT_EQ(LoadError({}), "Cannot load style from resource") << "an empty resource is refused";
  // The same stream without the container signature still loads.
  std::span<const uint8_t> bare(data.data() + StyleContainerSignature.size(), data.size() - StyleContainerSignature.size());
  EXPECT_NE(LoadStyleContainer(bare), nullptr) << "a bare object stream";
  std::vector<uint8_t> other = data;
  other[12] = '5'; // "FMX_STYLE 2.5": not required, not recognised
  // An unrecognised container version does not throw; the loader returns null.
  EXPECT_EQ(LoadStyleContainer(other), nullptr);
  // A single byte that starts neither a container nor a stream also gives null.
  EXPECT_EQ(LoadStyleContainer(std::vector<uint8_t>{'x'}), nullptr);
}

TEST(StyleContainer, ReadLenientlyWithCounts) {
  TTestClassesScope classes;
  TStreamBytes s;
  // The container text is followed directly by the object stream signature.
  s.Text("FMX_STYLE 2.0").Signature().Object("TTestNode", "");
  s.End(); // the root has no properties
  s.Object("TUnknownElement", "").Prop("Opacity").Int8(1).End().End();
  s.Object("TTestNode", "").Prop("Opacity").Int8(1).End().End();
  s.End();
  TReadStats stats;
  auto root = LoadStyleContainer(s.Span(), &stats);
  ASSERT_NE(root, nullptr);
  // Only the known node joins the root; the unknown element is dropped along with its property.
  EXPECT_EQ(static_cast<TTestNode*>(root.get())->Children().size(), 1u);
  // Two objects are read: the root and the known node.
  EXPECT_EQ(stats.ObjectsRead, 2);
  EXPECT_EQ(stats.SkippedObjects, 1);
  EXPECT_EQ(stats.SkippedProperties, 1);
}

TEST(StyleContainer, RecordsTheElementsUnderTheRootThatWereReadWhole) {
  TTestClassesScope classes;
  TStreamBytes s;
  s.Text("FMX_STYLE 2.0").Signature().Object("TTestNode", "").End();
  // The first element's record begins here, just after the root's header and its empty properties.
  const std::size_t first = s.Span().size();
  s.Object("TTestNode", "").Prop("Count").Int8(1).End();
  s.Object("TTestNode", "").End().End(); // one level down: part of the first element's record
  s.End();
  // The first record ends here, where the unknown element begins.
  const std::size_t skipped = s.Span().size();
  s.Object("TUnknownElement", "").End().End();
  const std::size_t second = s.Span().size();
  s.Object("TTestNode", "").Prop("Count").Int8(2).End().End();
  // The second record ends where the cut-off element begins.
  const std::size_t broken = s.Span().size();
  s.Object("TTestNode", "").Prop("Count"); // the stream ends inside the third element
  const std::vector<uint8_t> data(s.Span().begin(), s.Span().end());

  std::vector<TStyleRecord> records;
  TReadStats stats;
  // Reading stops at the broken end without throwing, and BrokenOff records it.
  auto root = LoadStyleContainer(data, &stats, &records);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(stats.BrokenOff);
  const auto& elements = static_cast<TTestNode*>(root.get())->Children();
  // The broken third element still joins the root, but gets no record.
  ASSERT_EQ(elements.size(), 3u);
  ASSERT_EQ(records.size(), 2u) << "neither the unknown element nor the broken one";
  EXPECT_EQ(records[0].Element, elements[0].get());
  // Records point into the given buffer, so their offsets compare directly with the positions
  // taken while building.
  EXPECT_EQ(records[0].Record.data(), data.data() + first);
  EXPECT_EQ(records[0].Record.size(), skipped - first);
  EXPECT_EQ(records[1].Element, elements[1].get());
  EXPECT_EQ(records[1].Record.data(), data.data() + second);
  EXPECT_EQ(records[1].Record.size(), broken - second);
}

} // namespace
} // namespace Fmx
