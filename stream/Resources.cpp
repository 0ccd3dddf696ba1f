/*
 * Keeps one process-wide list of embedded resources that Register appends to and every lookup
 * scans in registration order, so the first entry whose name matches, ignoring case, wins.
 */
#include "stream/Resources.h"

#include "platform/rtl/SysUtils.h"

namespace Fmx {

// A function-local static exists from its first use, so registrations made by other files' static
// initialisers before main find the table ready.
static std::vector<TResourceEntry>& Table() {
  static std::vector<TResourceEntry> table;
  return table;
}

void TResources::Register(const TResourceEntry& entry) { Table().push_back(entry); }

bool TResources::Holds(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return false;
  // Compared as addresses: the bytes may belong to any buffer at all.
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  const auto end = begin + bytes.size();
  for (const TResourceEntry& e : Table()) {
    const auto from = reinterpret_cast<std::uintptr_t>(e.Data);
    // The whole range must fit inside one entry: for an entry at address 1000 of size 100, 10
    // bytes at 1090 end at 1100 and are held, while 11 bytes are not.
    if (begin >= from && end <= from + e.Size) return true;
  }
  return false;
}

std::span<const uint8_t> TResources::Find(std::string_view name, bool* found) {
  for (const TResourceEntry& e : Table()) {
    if (SameText(e.Name, name)) {
      if (found) *found = true;
      return {e.Data, e.Size};
    }
  }
  if (found) *found = false;
  return {};
}

std::span<const uint8_t> TResources::Load(std::string_view name) {
  bool found = false;
  auto data = Find(name, &found);
  // The message is formatted with the name as asked, not as registered.
  if (!found) throw EResNotFound(Format(Msg::ResNotFound, {std::string(name)}));
  return data;
}

std::vector<std::string> TResources::Names() {
  std::vector<std::string> names;
  for (const TResourceEntry& e : Table()) names.emplace_back(e.Name);
  return names;
}

} // namespace Fmx
