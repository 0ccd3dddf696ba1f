#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"
#include "stream/StyleContainer.h"
#include "tests/stream/StreamBytes.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

namespace Fmx {
namespace {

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

TEST(Malformed, LengthsAndCountsPastTheEnd) {
  TTestClassesScope classes;
  const char* const readError = "Stream read error";
  struct TCase {
    const char* What;
    TStreamBytes Stream;
    const char* StrictMessage;
  } cases[] = {
      {"binary of 4 GiB", TStreamBytes().Signature().Object("TTestNode", "").Prop("Blob.Payload").Tag(V::vaBinary).U32(0xFFFFFFFF), readError},
      {"wide string of 2^31 units", TStreamBytes().Signature().Object("TTestNode", "").Prop("Text").Tag(V::vaWString).U32(0x80000000), readError},
      // Strict reading stops at the unknown name; lenient reading must skip the value.
      {"skipped wide string of 2^32-1 units", TStreamBytes().Signature().Object("TTestNode", "").Prop("Nope").Tag(V::vaWString).U32(0xFFFFFFFF),
       "Error reading TTestNode.Nope: Property Nope does not exist"},
      {"UTF-8 string past the end", TStreamBytes().Signature().Object("TTestNode", "").Prop("Text").Tag(V::vaUTF8String).U32(100).Text("abc"), readError},
      {"short string past the end", TStreamBytes().Signature().Raw({200}).Text("TTest"), readError},
  };
  for (const auto& c : cases) {
    try {
      TObjectReader(c.Stream.Span(), TReadMode::Strict).ReadComponent();
      ADD_FAILURE() << c.What;
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), c.StrictMessage) << c.What;
    }
    TObjectReader lenient(c.Stream.Span(), TReadMode::Lenient);
    lenient.ReadComponent();
    EXPECT_TRUE(lenient.Stats().BrokenOff) << c.What;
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
