// Fuzzes the text-form compiler: any text either fails with a syntax error or compiles to a
// stream that comes back from text byte for byte. Inputs that start like a binary stream also
// take the dump path, so that the seeds of one corpus reach both directions.

#include "fuzz/textform/RoundTripOracle.h"
#include "stream/StyleContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string_view stream = text;
  while (stream.starts_with(Fmx::StyleContainerSignature))
    stream.remove_prefix(Fmx::StyleContainerSignature.size());
  if (stream.starts_with("TPF0"))
    Fmx::CheckStream({reinterpret_cast<const uint8_t*>(stream.data()), stream.size()});
  std::vector<uint8_t> bytes;
  try {
    bytes = Fmx::ObjectTextToBinary(text);
  } catch (const Fmx::ETextFormError&) {
    return 0;
  }
  Fmx::CheckCanonical(bytes);
  return 0;
}
