#pragma once
// The style container: "FMX_STYLE 2.0" followed by one object stream whose root owns the
// style sheet. Loading reads the stream leniently.

#include "platform/rtl/Component.h"
#include "stream/ObjectReader.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Fmx {

inline constexpr std::string_view StyleContainerSignature = "FMX_STYLE 2.0";

// The PlatformTarget of the first TStyleDescription met depth first, found by scanning the
// records without creating anything. Empty when there is none or the bytes cannot be scanned.
std::string FindStylePlatformTarget(std::span<const uint8_t> data);

// Loads a style container or a bare object stream. An empty resource, or a sheet whose
// description targets another platform than [MACOS], fails with "Cannot load style from
// resource"; a start it does not recognise gives null. A stream that breaks off part way keeps
// what was read before the break. Stats, when given, receives the reader's counts, with the
// offset of a break counted from the start of Data (the signatures included).
// Records, when given, receives the record of each element directly under the root that was
// read whole, as a part of Data.
// Children, when ReadWhenNeeded, leaves the children of those elements unread where Data is an
// embedded resource, until something first asks for them.
using TStyleRecord = TChildRecord;
enum class TElementChildren : uint8_t { ReadNow, ReadWhenNeeded };
std::unique_ptr<TComponent> LoadStyleContainer(std::span<const uint8_t> data,
                                               TReadStats* stats = nullptr,
                                               std::vector<TStyleRecord>* records = nullptr,
                                               TElementChildren children = TElementChildren::ReadNow);

// Wraps an object stream as a style container.
std::vector<uint8_t> MakeStyleContainer(std::span<const uint8_t> stream);

} // namespace Fmx
