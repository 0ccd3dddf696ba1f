#include "platform/graphics/TextLayoutCache.h"

#include <cstring>

namespace Fmx {

namespace {

template <class T> void Append(std::string& key, const T& value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

// Everything a layout depends on (TTextLayout's constructor), the colour excepted.
std::string KeyOf(const std::string& text, const TTextSettings& settings, TSizeF maxSize) {
  const TFont& font = *settings.Font();
  std::string key;
  key.reserve(text.size() + font.Family().size() + 40);
  Append(key, text.size());
  key += text;
  Append(key, font.Family().size());
  key += font.Family();
  Append(key, font.Size());
  const TFontStyleExt& ext = font.StyleExt();
  Append(key, ext.Weight);
  Append(key, ext.Slant);
  Append(key, ext.Stretch);
  Append(key, ext.Underline);
  Append(key, ext.StrikeOut);
  Append(key, settings.HorzAlign());
  Append(key, settings.VertAlign());
  Append(key, settings.WordWrap());
  Append(key, settings.Trimming());
  Append(key, maxSize.Width);
  Append(key, maxSize.Height);
  return key;
}

} // namespace

TTextLayoutCache& TTextLayoutCache::Instance() {
  static TTextLayoutCache cache;
  return cache;
}

const TTextLayout& TTextLayoutCache::Get(const std::string& text, const TTextSettings& settings, TSizeF maxSize) {
  // A single line is laid out alike in every box it fits, and untrimmed in any box: a label
  // measured for its size and then drawn in its box is shaped once.
  if (!settings.WordWrap() && maxSize != Unbounded) {
    const TTextLayout& natural = Lookup(text, settings, Unbounded);
    if (settings.Trimming() == TTextTrimming::None || natural.TextSize().Width <= maxSize.Width) return natural;
  }
  return Lookup(text, settings, maxSize);
}

const TTextLayout& TTextLayoutCache::Lookup(const std::string& text, const TTextSettings& settings, TSizeF maxSize) {
  std::string key = KeyOf(text, settings, maxSize);
  if (auto it = FIndex.find(key); it != FIndex.end()) {
    FLayouts.splice(FLayouts.begin(), FLayouts, it->second);
    return *it->second->Layout;
  }
  FLayouts.push_front(TEntry{key, std::make_unique<TTextLayout>(text, settings, maxSize)});
  FIndex.emplace(std::move(key), FLayouts.begin());
  if (FLayouts.size() > Capacity) {
    FIndex.erase(FLayouts.back().Key);
    FLayouts.pop_back();
  }
  return *FLayouts.front().Layout;
}

void TTextLayoutCache::Clear() {
  FIndex.clear();
  FLayouts.clear();
}

} // namespace Fmx
