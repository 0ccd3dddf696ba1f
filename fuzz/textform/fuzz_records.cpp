// Fuzzes the record-tree reader and the dump path (kivra dump): any bytes, with or without a
// style container's signature, either fail with the reader's messages or round trip.

#include "fuzz/textform/RoundTripOracle.h"
#include "stream/StyleContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  const std::string_view sig = Fmx::StyleContainerSignature;
  while (bytes.size() >= sig.size() && std::memcmp(bytes.data(), sig.data(), sig.size()) == 0)
    bytes = bytes.subspan(sig.size());
  Fmx::CheckStream(bytes);
  return 0;
}
