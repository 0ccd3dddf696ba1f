#include "platform/fmx/StyleCopyCache.h"

#include "platform/fmx/StyleChangedMessage.h"
#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"
#include "stream/Resources.h"

#include <string_view>
#include <unordered_set>

namespace Fmx {

namespace {
constexpr std::string_view StreamSignature = "TPF0";
}

TStyleCopyCache& TStyleCopyCache::Instance() {
  static TStyleCopyCache cache;
  return cache;
}

TStyleCopyCache::TStyleCopyCache() {
  // A style change may free the sheets whose elements are the keys.
  FSubscription = TMessageManager::DefaultManager().SubscribeToMessage<TStyleChangedMessage>(
      [this](const TObject*, const TMessageBase&) { Clear(); });
}

TStyleCopyCache::~TStyleCopyCache() = default;

std::vector<uint8_t> TStyleCopyCache::WriteStyle(const TFmxObject& style) { return TObjectWriter::WriteRoot(style); }

std::unique_ptr<TFmxObject> TStyleCopyCache::ReadStyle(std::span<const uint8_t> bytes) {
  TObjectReader reader(bytes, TReadMode::Lenient);
  std::unique_ptr<TComponent> root = reader.ReadComponent(nullptr);
  if (!root || !root->Is<TFmxObject>()) return nullptr;
  return std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(root.release()));
}

void TStyleCopyCache::AdoptRecords(const TFmxObject& sheet, std::span<const TStyleRecord> records) {
  std::unordered_set<const TComponent*> elements;
  for (int i = 0; i < sheet.ChildrenCount(); ++i) elements.insert(sheet.Children(i));
  for (const TStyleRecord& r : records) {
    if (!elements.contains(r.Element) || !TResources::Holds(r.Record)) continue;
    const auto& element = static_cast<const TFmxObject&>(*r.Element);
    // An entry left under the same address by a sheet gone before is replaced.
    FEntries.insert_or_assign(&element, TEntry{element.StyleName(), {}, r.Record});
  }
}

std::unique_ptr<TFmxObject> TStyleCopyCache::Take(const TFmxObject& style) {
  auto it = FEntries.find(&style);
  if (it == FEntries.end()) {
    std::vector<uint8_t> bytes = WriteStyle(style);
    bytes.shrink_to_fit(); // kept until the style changes: without the writer's spare room
    it = FEntries.emplace(&style, TEntry{style.StyleName(), std::move(bytes), {}}).first;
  } else if (TEntry& entry = it->second; entry.Bytes.empty() && !entry.Record.empty()) {
    // A record alone is no stream: the signature goes first.
    entry.Bytes.reserve(StreamSignature.size() + entry.Record.size());
    entry.Bytes.assign(StreamSignature.begin(), StreamSignature.end());
    entry.Bytes.insert(entry.Bytes.end(), entry.Record.begin(), entry.Record.end());
  }
  return ReadStyle(it->second.Bytes);
}

} // namespace Fmx
