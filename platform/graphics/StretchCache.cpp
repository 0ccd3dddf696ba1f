/*
 * Caches stretched ARGB32 copies of source regions per cairo surface, keyed by region and device
 * size. The copies live in a TSurfaceCopies attached to the surface as cairo user data, so they
 * are deleted with the surface or when Forget clears that data. TStretchCache::Find attaches that
 * object on first use and forwards to it. That object returns a cached copy, only notes a key in
 * the scene that first asks for it, or renders and stores a copy within the budget. NextScene only
 * advances the counter those notes record.
 */
#include "platform/graphics/StretchCache.h"

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

namespace Fmx {

namespace {

uint64_t Scene = 0;
size_t AllBytes = 0; // the copies' bytes over every source surface

struct TKeyHash {
  size_t operator()(const TStretchKey& k) const {
    size_t h = 0;
    for (int v : {k.SourceX, k.SourceY, k.SourceWidth, k.SourceHeight, k.Width, k.Height})
      h = h * 1000003u ^ std::hash<int>()(v);
    return h;
  }
};

struct TEntry {
  TStretchKey Key;
  cairo_surface_t* Copy; // one reference held
  size_t Bytes;
};

// The copies of one source surface, most recently used first; hung on the surface as its user
// data, so that they go when it goes.
class TSurfaceCopies {
public:
  // Releases each copy's reference and takes this surface's share out of the global total.
  ~TSurfaceCopies() {
    for (TEntry& e : FEntries)
      cairo_surface_destroy(e.Copy);
    AllBytes -= FBytes;
  }

  cairo_surface_t* Find(cairo_surface_t* source, const TStretchKey& key, cairo_filter_t filter) {
    if (auto it = FIndex.find(key); it != FIndex.end()) {
      // splice moves the hit to the front without invalidating the iterator kept in FIndex.
      FEntries.splice(FEntries.begin(), FEntries, it->second);
      return it->second->Copy;
    }
    // The first scene to ask: remembered only. The set of sizes seen is bounded like the copies.
    auto [seen, first] = FSeen.try_emplace(key, Scene);
    // A new key, or one first seen in this same scene, gives null; a request in a later scene
    // falls through.
    if (first || seen->second == Scene) {
      // Clearing forgets all keys at once, so after more than 4096 keys each one must again be
      // seen in two scenes.
      if (FSeen.size() > MaxSeen) FSeen.clear();
      return nullptr;
    }
    const size_t bytes = size_t(key.Width) * size_t(key.Height) * 4;
    // A copy above a quarter of the 8 MiB budget is not kept: 1024 x 512 (exactly 2 MiB) passes,
    // 1024 x 513 does not.
    if (bytes > TStretchCache::BudgetBytes / 4) return nullptr;
    cairo_surface_t* copy = Render(source, key, filter);
    if (!copy) return nullptr;
    // Since a copy is at most a quarter of the budget, evicting from the back always makes room.
    while (!FEntries.empty() && FBytes + bytes > TStretchCache::BudgetBytes)
      Evict();
    FEntries.push_front({key, copy, bytes});
    FIndex.emplace(key, FEntries.begin());
    FBytes += bytes;
    AllBytes += bytes;
    return copy;
  }

  size_t Bytes() const { return FBytes; }

private:
  static constexpr size_t MaxSeen = 4096;

  // Region drawn at Key's device size exactly as a canvas draws it: the same pattern matrix
  // (device pixel to region pixel), padded edge and filter.
  static cairo_surface_t* Render(cairo_surface_t* source, const TStretchKey& key,
                                 cairo_filter_t filter) {
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.Width, key.Height);
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(copy);
      return nullptr;
    }
    cairo_surface_t* region = cairo_surface_create_for_rectangle(source, key.SourceX, key.SourceY,
                                                                 key.SourceWidth, key.SourceHeight);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(region);
    cairo_surface_destroy(region); // the pattern holds its own reference
    cairo_matrix_t m;
    // Maps copy pixels to region pixels: a region 10 wide stretched to 40 reads 0.25 region pixels
    // per copy pixel.
    cairo_matrix_init_scale(&m, double(key.SourceWidth) / key.Width,
                            double(key.SourceHeight) / key.Height);
    cairo_pattern_set_matrix(pattern, &m);
    // PAD repeats the edge pixels, so samples at the border do not blend with transparency.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, filter);
    cairo_t* cr = cairo_create(copy);
    // SOURCE stores the filtered pixels, alpha included, rather than blending them over the copy.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_flush(copy);
    if (!ok) {
      cairo_surface_destroy(copy);
      return nullptr;
    }
    return copy;
  }

  void Evict() {
    TEntry& last = FEntries.back();
    FIndex.erase(last.Key);
    FBytes -= last.Bytes;
    AllBytes -= last.Bytes;
    cairo_surface_destroy(last.Copy);
    FEntries.pop_back();
  }

  std::list<TEntry> FEntries;
  std::unordered_map<TStretchKey, std::list<TEntry>::iterator, TKeyHash> FIndex;
  std::unordered_map<TStretchKey, uint64_t, TKeyHash> FSeen; // the scene that first asked
  size_t FBytes = 0;
};

const cairo_user_data_key_t CopiesKey{};

void DestroyCopies(void* copies) {
  delete static_cast<TSurfaceCopies*>(copies);
}

} // namespace

cairo_surface_t* TStretchCache::Find(cairo_surface_t* source, const TStretchKey& key,
                                     cairo_filter_t filter) {
  if (key.Width <= 0 || key.Height <= 0) return nullptr;
  auto* copies = static_cast<TSurfaceCopies*>(cairo_surface_get_user_data(source, &CopiesKey));
  if (!copies) {
    copies = new TSurfaceCopies;
    // Cairo did not take the object, so no destroy function will run, and it is deleted here.
    if (cairo_surface_set_user_data(source, &CopiesKey, copies, DestroyCopies) !=
        CAIRO_STATUS_SUCCESS) {
      delete copies;
      return nullptr;
    }
  }
  return copies->Find(source, key, filter);
}

void TStretchCache::NextScene() {
  ++Scene;
}

void TStretchCache::Forget(cairo_surface_t* source) {
  if (cairo_surface_get_user_data(source, &CopiesKey))
    cairo_surface_set_user_data(source, &CopiesKey, nullptr, nullptr);
}

size_t TStretchCache::HeldBytes(cairo_surface_t* source) {
  auto* copies = static_cast<TSurfaceCopies*>(cairo_surface_get_user_data(source, &CopiesKey));
  return copies ? copies->Bytes() : 0;
}

size_t TStretchCache::TotalHeldBytes() {
  return AllBytes;
}

} // namespace Fmx
