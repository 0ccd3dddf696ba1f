// The round trip on every stream the project holds: streams written by the object writer,
// binary streams and containers kept as test data or seed inputs, and text sources.

#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"
#include "stream/StyleContainer.h"
#include "stream/TextForm.h"
#include "tests/support/TestObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Fmx {
namespace {

namespace fs = std::filesystem;

// Canonical streams come back byte for byte.
void ExpectExactRoundTrip(const std::vector<uint8_t>& bytes) {
  std::string text = ObjectBinaryToText(bytes);
  EXPECT_EQ(ObjectTextToBinary(text), bytes) << text;
}

// Any readable stream comes back in canonical form, which then round trips.
void ExpectCanonicalRoundTrip(std::span<const uint8_t> bytes, const std::string& what) {
  std::string text = ObjectBinaryToText(bytes);
  std::vector<uint8_t> canonical;
  try {
    canonical = ObjectTextToBinary(text);
  } catch (const ETextFormError& e) {
    ADD_FAILURE() << what << ": the dump does not compile: " << e.what();
    return;
  }
  EXPECT_EQ(ObjectBinaryToText(canonical), text) << what;
}

std::unique_ptr<TTestForm> SampleForm() {
  auto form = std::make_unique<TTestForm>(nullptr);
  form->SetName("Form1");
  auto child = std::make_unique<TTestNode>(form.get());
  child->SetName("First");
  child->FBig = int64_t(1) << 40;
  child->FShape = TTestShape::Triangle;
  child->FDate = 42878.5;
  child->FText = std::string(300, 'x') + "\xE2\x82\xAC'\r\n";
  child->FLetter = std::string(1, 'q'); // GCC 12 warns falsely on = "q" (-Wrestrict)
  child->FSides = {TTestSide::Left, TTestSide::Right};
  child->FColor = 0x7F0069DA;
  child->FCursor = -2;
  child->FOnClick = "Clicked";
  child->FViewportWidth = 266.25f;
  child->Margins()->SetTop(-2.5f);
  child->Lines()->SetItems({"a", "", "c"});
  child->Blob()->FBytes.assign(100, 0xA5);
  static_cast<TTestItem*>(child->Items()->Add())->FScale = 0.1f;
  static_cast<TTestItem*>(child->Items()->Add())->FCaption = "two";
  child->SetBuddy(form.get());
  form->AddChild(std::move(child));
  auto second = std::make_unique<TTestNode>(form.get());
  second->SetName("Second");
  second->FCount = -70000;
  second->FVisible = false;
  form->AddChild(std::move(second));
  return form;
}

TEST(RoundTrip, WhatTheWriterWritesComesBackByteForByte) {
  TTestClassesScope classes;
  auto form = SampleForm();
  std::vector<uint8_t> bytes = TObjectWriter::WriteRoot(*form);
  ExpectExactRoundTrip(bytes);

  // And the compiled text still reads into the same objects.
  std::vector<uint8_t> compiled = ObjectTextToBinary(ObjectBinaryToText(bytes));
  TTestForm copy(nullptr);
  TObjectReader(compiled, TReadMode::Strict).ReadRootComponent(copy);
  EXPECT_EQ(TObjectWriter::WriteRoot(copy), bytes);
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool StartsWith(std::span<const uint8_t> data, std::string_view prefix) {
  return data.size() >= prefix.size() &&
         std::memcmp(data.data(), prefix.data(), prefix.size()) == 0;
}

// Whether a file is a text source: its first line that is neither blank nor a comment opens
// an object.
bool IsTextSource(std::span<const uint8_t> data) {
  std::string_view text(reinterpret_cast<const char*>(data.data()),
                        std::min<std::size_t>(data.size(), 4096));
  while (!text.empty()) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    if (!text.starts_with("//")) break;
    std::size_t eol = text.find('\n');
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol);
  }
  return text.starts_with("object ") || text.starts_with("inherited ") ||
         text.starts_with("inline ");
}

// Binary streams and containers anywhere in the test data and seed corpora; those that do not
// read (the malformed seeds) are skipped. Text sources that start with an object are compiled
// and must come back to the same bytes.
TEST(RoundTrip, EveryStreamTheProjectHolds) {
  const char* dir = std::getenv("KIVRA_SOURCE_DIR");
  ASSERT_NE(dir, nullptr);
  int binary = 0, text = 0;
  for (const char* folder : {"tests", "fuzz/corpus", "styles", "app", "tools"}) {
    fs::path root = fs::path(dir) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.file_size() > (16u << 20)) continue;
      std::vector<uint8_t> data = ReadFile(entry.path());
      std::span<const uint8_t> stream = data;
      while (StartsWith(stream, StyleContainerSignature))
        stream = stream.subspan(StyleContainerSignature.size());
      const std::string what = entry.path().string();
      if (StartsWith(stream, "TPF0")) {
        try {
          ReadRecordTree(stream);
        } catch (const EReadError&) {
          continue;
        }
        ExpectCanonicalRoundTrip(stream, what);
        ++binary;
      } else if (IsTextSource(data) &&
                 std::string_view(folder) != "fuzz/corpus") { // seeds may be malformed
        std::string source(data.begin(), data.end());
        try {
          ExpectExactRoundTrip(ObjectTextToBinary(source));
        } catch (const ETextFormError& e) {
          ADD_FAILURE() << what << ":" << e.what();
        }
        ++text;
      }
    }
  }
  EXPECT_GT(text, 0); // the tool tests' sample at least
  RecordProperty("binary_streams", binary);
  RecordProperty("text_sources", text);
}

} // namespace
} // namespace Fmx
