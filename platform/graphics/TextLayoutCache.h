#pragma once
// TTextLayoutCache: the text layouts of recent paints and measurements, kept so that a text
// drawn again (every repaint draws every label it touches) is not shaped again. A layout depends
// only on the text, the font, the wrapping, trimming and alignments, and the size it is laid
// out for, never on the surface it is drawn on, so one layout serves every later request with
// the same inputs and draws the same pixels as a fresh one. A single line that is not trimmed
// does not depend on the size either: one layout serves it in every box.
//
// Process-wide, for the main thread; the least recently used layouts go once more than
// Capacity are kept.

#include "platform/graphics/TextLayout.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace Fmx {

class TTextLayoutCache {
public:
  static constexpr std::size_t Capacity = 512;

  static TTextLayoutCache& Instance();

  // The size that bounds nothing: a single line's natural layout is kept under it.
  static constexpr TSizeF Unbounded{1e6f, 1e6f};

  // The layout of Text for those settings and that size; stays valid until the next call.
  const TTextLayout& Get(const std::string& text, const TTextSettings& settings, TSizeF maxSize);
  std::size_t Count() const { return FLayouts.size(); }
  void Clear();

private:
  const TTextLayout& Lookup(const std::string& text, const TTextSettings& settings, TSizeF maxSize);

  struct TEntry {
    std::string Key;
    std::unique_ptr<TTextLayout> Layout;
  };
  std::list<TEntry> FLayouts; // most recently used first
  std::unordered_map<std::string, std::list<TEntry>::iterator> FIndex;
};

} // namespace Fmx
