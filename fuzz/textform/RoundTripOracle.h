#pragma once
// What both text-form fuzz targets check: a stream read as records writes back to the bytes it
// was read from, its text compiles, and the compiled stream round trips byte for byte. Any
// failure aborts, so that libFuzzer keeps the input.

#include "stream/RecordTree.h"
#include "stream/TextForm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Fmx {

inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "text-form round trip broken: %s\n", what);
  std::abort();
}

// Bytes that the compiler produced: text and back must give the very same bytes.
inline void CheckCanonical(const std::vector<uint8_t>& bytes) {
  std::string text = ObjectBinaryToText(bytes);
  Require(ObjectTextToBinary(text) == bytes, "canonical stream changed on its way through text");
}

// Any stream: what reads as records must come back from text in canonical form.
inline void CheckStream(std::span<const uint8_t> data) {
  TRecordObject root;
  try {
    root = ReadRecordTree(data);
  } catch (const EReadError&) {
    return;
  }
  std::vector<uint8_t> raw = WriteRecordTree(root);
  Require(raw.size() <= data.size() && std::memcmp(raw.data(), data.data(), raw.size()) == 0,
          "records did not write back to their bytes");
  std::string text = RecordTreeToText(root);
  std::vector<uint8_t> canonical;
  try {
    canonical = ObjectTextToBinary(text);
  } catch (const ETextFormError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    Require(false, "the text of a readable stream does not compile");
  }
  Require(ObjectBinaryToText(canonical) == text, "canonical stream reads as another text");
  CheckCanonical(canonical);
}

} // namespace Fmx
