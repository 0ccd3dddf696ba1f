#pragma once
// Resources embedded in the executable at build time, found by name ignoring letter case.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fmx {

struct TResourceEntry {
  const char* Name;
  const uint8_t* Data;
  std::size_t Size;
};

class TResources {
public:
  // Called by the generated resource tables before main. The bytes must live as long as the
  // program (readers keep views of them).
  static void Register(const TResourceEntry& entry);
  // Whether Bytes lie wholly inside one registered resource.
  static bool Holds(std::span<const uint8_t> bytes);
  // The bytes of the resource, or an empty span with Found false.
  static std::span<const uint8_t> Find(std::string_view name, bool* found = nullptr);
  // As Find, failing with "Resource %s not found".
  static std::span<const uint8_t> Load(std::string_view name);
  static std::vector<std::string> Names();
};

} // namespace Fmx
