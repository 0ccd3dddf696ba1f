#pragma once
// TStyleCopyCache: the per-control copies of styles. A copy is made the way a stream would
// carry it: the style's elements are written as an object stream and read back leniently, each
// element created again by its registered class name, values equal to a declared default left
// out (so such values keep what the element's constructor gives).
//
// The cache keeps, per style, the bytes written from the sheet's pristine element, or the
// record the element was read from where the sheet is an embedded resource, so that each later
// copy only reads. Every copy handed out is read from those bytes, so it is in the state of a
// fresh copy: no flag, link, colour or ring state of the control that held an earlier copy can
// reach it. A control frees its copy with itself; the bytes stay until the active style changes
// (TStyleChangedMessage) or Clear.

#include "platform/fmx/FmxObject.h"
#include "stream/StyleContainer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Fmx {

class TStyleCopyCache {
public:
  static TStyleCopyCache& Instance();
  ~TStyleCopyCache();

  // A new copy of Style, a top-level element of a sheet, style book or the global pool; its
  // root keeps Style's StyleName. Null when the stream cannot be read back.
  std::unique_ptr<TFmxObject> Take(const TFmxObject& style);
  // Takes the records Sheet's elements were read from as their bytes, where the records lie in
  // an embedded resource (which outlives every sheet): copies of those elements are read from
  // them as they stand, with nothing written first. Records of objects that are not elements
  // of Sheet are passed over.
  void AdoptRecords(const TFmxObject& sheet, std::span<const TStyleRecord> records);
  // Forgets every style's bytes.
  void Clear() { FEntries.clear(); }
  std::size_t Count() const { return FEntries.size(); }

  // The two halves of a copy, without the cache.
  static std::vector<uint8_t> WriteStyle(const TFmxObject& style);
  static std::unique_ptr<TFmxObject> ReadStyle(std::span<const uint8_t> bytes);

private:
  TStyleCopyCache();

  struct TEntry {
    std::string StyleName; // for finding the entry when debugging; the key is the element
    std::vector<uint8_t> Bytes;
    std::span<const uint8_t> Record; // the element's record in a resource, until Bytes are made
  };
  std::unordered_map<const TFmxObject*, TEntry> FEntries; // keys: sheet elements, not owned
  int32_t FSubscription = -1;
};

} // namespace Fmx
