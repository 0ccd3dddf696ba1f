#include "platform/graphics/Font.h"
#include "platform/graphics/PathData.h"
#include "platform/rtl/ClassBuilder.h"
#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"
#include "stream/StyleContainer.h"
#include "tests/stream/StreamBytes.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

// A node with the two objects whose binary payloads the graphics layer decodes: an outline read
// as "Data.Path" and a font whose "Font.StyleExt" holds the styles beyond the simple ones.
class TTestOutline : public TTestNode {
  FMX_CLASS(TTestOutline, TTestNode)
public:
  using TTestNode::TTestNode;
  TPathData* Data() const { return FData.get(); }
  TFont* Font() const { return FFont.get(); }

private:
  std::unique_ptr<TPathData> FData = std::make_unique<TPathData>();
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

FMX_IMPLEMENT_CLASS(TTestOutline, .Object("Data", &TTestOutline::Data).Object("Font", &TTestOutline::Font))

using V = TValueType;

std::vector<uint8_t> SampleStream() {
  TTestNode root;
  root.FCount = 3;
  root.FText = "text";
  root.Lines()->SetItems({"a", "b"});
  root.Blob()->FBytes = {1, 2, 3, 4};
  static_cast<TTestItem*>(root.Items()->Add())->FScale = 2;
  auto child = std::make_unique<TTestNode>();
  child->FSides = {TTestSide::Top};
  root.AddChild(std::move(child));
  return TObjectWriter::WriteRoot(root);
}

// Reading must end in a framework error or a result; anything else (a crash, a foreign
// exception) fails the test.
void ReadBoth(std::span<const uint8_t> bytes) {
  try {
    TObjectReader(bytes, TReadMode::Strict).ReadComponent();
  } catch (const Exception&) {
  }
  TObjectReader lenient(bytes, TReadMode::Lenient);
  try {
    lenient.ReadComponent();
  } catch (const Exception&) {
  }
  try {
    LoadStyleContainer(bytes);
  } catch (const Exception&) {
  }
}

TEST(Malformed, TruncatedAnywhere) {
  TTestClassesScope classes;
  std::vector<uint8_t> full = SampleStream();
  for (std::size_t n = 0; n < full.size(); ++n) {
    std::span<const uint8_t> cut(full.data(), n);
    try {
      TObjectReader(cut, TReadMode::Strict).ReadComponent();
      ADD_FAILURE() << "a stream cut at " << n << " read without error";
    } catch (const EReadError& e) {
      std::string m = e.what();
      EXPECT_TRUE(m == "Stream read error" || m == "Invalid stream format") << n << ": " << m;
    }
    TObjectReader lenient(cut, TReadMode::Lenient);
    auto partial = lenient.ReadComponent(); // keeps what it could read
    EXPECT_TRUE(lenient.Stats().BrokenOff) << n;
  }
}

TEST(Malformed, EveryByteFlipped) {
  TTestClassesScope classes;
  std::vector<uint8_t> full = SampleStream();
  for (std::size_t i = 0; i < full.size(); ++i) {
    for (uint8_t v : {uint8_t(0), uint8_t(0xFF), uint8_t(22), uint8_t(full[i] ^ 0x55)}) {
      std::vector<uint8_t> bad = full;
      bad[i] = v;
      ReadBoth(bad);
    }
  }
}

// Lengths and counts that reach past the end break the stream off. A payload that is all there
// but malformed fails its property only: strict reading reports it in the framework's form, and
// lenient reading skips it, counts it and reads the rest (here Count = 9 and a child).
TEST(Malformed, LengthsCountsAndPayloads) {
  TTestClassesScope classes;
  RegisterClass(TTestOutline::StaticClass());
  const char* const readError = "Stream read error";
  enum class TLenient { BreaksOff, SkipsTheProperty };
  auto rest = [](TStreamBytes s) { // what follows the malformed property
    return s.Prop("Count").Int8(9).End().Object("TTestNode", "Child").End().End().End();
  };
  TStreamBytes point; // one 12-byte LineTo point at (1, 2)
  point.Raw({1, 0, 0, 0}).Raw({0x00, 0x00, 0x80, 0x3F}).Raw({0x00, 0x00, 0x00, 0x40});
  struct TCase {
    const char* What;
    TStreamBytes Stream;
    const char* StrictMessage;
    TLenient Lenient;
  } cases[] = {
      {"binary of 4 GiB", TStreamBytes().Signature().Object("TTestNode", "").Prop("Blob.Payload").Tag(V::vaBinary).U32(0xFFFFFFFF), readError, TLenient::BreaksOff},
      {"wide string of 2^31 units", TStreamBytes().Signature().Object("TTestNode", "").Prop("Text").Tag(V::vaWString).U32(0x80000000), readError, TLenient::BreaksOff},
      // Strict reading stops at the unknown name; lenient reading must skip the value.
      {"skipped wide string of 2^32-1 units", TStreamBytes().Signature().Object("TTestNode", "").Prop("Nope").Tag(V::vaWString).U32(0xFFFFFFFF),
       "Error reading TTestNode.Nope: Property Nope does not exist", TLenient::BreaksOff},
      {"UTF-8 string past the end", TStreamBytes().Signature().Object("TTestNode", "").Prop("Text").Tag(V::vaUTF8String).U32(100).Text("abc"), readError, TLenient::BreaksOff},
      {"short string past the end", TStreamBytes().Signature().Raw({200}).Text("TTest"), readError, TLenient::BreaksOff},
      {"path payload with fewer points than its count",
       rest(TStreamBytes().Signature().Object("TTestOutline", "Path1").Prop("Data.Path").Tag(V::vaBinary).U32(4 + 12).U32(2).Append(point.Span())),
       "Error reading Path1.Data.Path: Stream read error", TLenient::SkipsTheProperty},
      {"StyleExt payload of 12 bytes",
       rest(TStreamBytes().Signature().Object("TTestOutline", "Text1").Prop("Font.StyleExt").Tag(V::vaBinary).U32(12)
                .Raw({0}).Raw({7, 0, 0, 0}).Raw({0, 0, 0, 0}).Raw({4, 0, 0})), // the stretch lacks its last byte
       "Error reading Text1.Font.StyleExt: Stream read error", TLenient::SkipsTheProperty},
  };
  for (const auto& c : cases) {
    try {
      TObjectReader(c.Stream.Span(), TReadMode::Strict).ReadComponent();
      ADD_FAILURE() << c.What;
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), c.StrictMessage) << c.What;
    }
    TObjectReader lenient(c.Stream.Span(), TReadMode::Lenient);
    std::unique_ptr<TComponent> root = lenient.ReadComponent();
    EXPECT_EQ(lenient.Stats().BrokenOff, c.Lenient == TLenient::BreaksOff) << c.What;
    if (c.Lenient == TLenient::SkipsTheProperty) {
      EXPECT_EQ(lenient.Stats().SkippedProperties, 1) << c.What;
      EXPECT_EQ(lenient.Stats().ObjectsRead, 2) << c.What;
      auto* node = ObjectAs<TTestNode>(root.get());
      ASSERT_NE(node, nullptr) << c.What;
      EXPECT_EQ(node->FCount, 9) << c.What;
      EXPECT_EQ(node->Children().size(), 1u) << c.What;
    }
  }
}

TEST(Malformed, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  TTestClassesScope classes;
  constexpr int Depth = 200000;
  TStreamBytes objects;
  objects.Signature();
  for (int i = 0; i < Depth; ++i) objects.Object("TTestNode", "").End(); // no properties, then a child
  for (int i = 0; i < Depth; ++i) objects.End();
  ReadBoth(objects.Span());
  EXPECT_THROW(TObjectReader(objects.Span(), TReadMode::Strict).ReadComponent(), EReadError);

  TStreamBytes lists;
  lists.Signature().Object("TTestNode", "").Prop("Nope");
  for (int i = 0; i < Depth; ++i) lists.Tag(V::vaList);
  for (int i = 0; i < Depth; ++i) lists.End();
  lists.End().End();
  ReadBoth(lists.Span());

  TStreamBytes unregistered; // skipping an unresolvable subtree is bounded too
  unregistered.Signature().Object("TTestNode", "").End();
  for (int i = 0; i < Depth; ++i) unregistered.Object("TNope", "").End();
  for (int i = 0; i < Depth + 1; ++i) unregistered.End();
  ReadBoth(unregistered.Span());
}

TEST(Malformed, RepeatedContainerSignatures) {
  TTestClassesScope classes;
  std::vector<uint8_t> data;
  for (int i = 0; i < 100000; ++i) data.insert(data.end(), StyleContainerSignature.begin(), StyleContainerSignature.end());
  EXPECT_THROW(LoadStyleContainer(data), EFilerError) << "signatures with nothing after them";
  std::vector<uint8_t> stream = SampleStream();
  data.insert(data.end(), stream.begin(), stream.end());
  auto root = LoadStyleContainer(data);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(static_cast<TTestNode*>(root.get())->FCount, 3);
}

} // namespace
} // namespace Fmx
