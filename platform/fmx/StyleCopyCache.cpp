#include "platform/fmx/StyleCopyCache.h"

#include "platform/fmx/StyleChangedMessage.h"
#include "stream/ObjectReader.h"
#include "stream/ObjectWriter.h"

namespace Fmx {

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

std::unique_ptr<TFmxObject> TStyleCopyCache::Take(const TFmxObject& style) {
  auto it = FEntries.find(&style);
  if (it == FEntries.end()) {
    std::vector<uint8_t> bytes = WriteStyle(style);
    bytes.shrink_to_fit(); // kept until the style changes: without the writer's spare room
    it = FEntries.emplace(&style, TEntry{style.StyleName(), std::move(bytes)}).first;
  }
  return ReadStyle(it->second.Bytes);
}

} // namespace Fmx
