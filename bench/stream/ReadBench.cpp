// Reading a style container shaped like the style sheet (about 1,000 objects and 13,000 floats,
// with link collections) into live objects of the benchmark's own classes, as a ratio to a plain
// copy of the same bytes.

#include "bench/support/RatioReporter.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Collection.h"
#include "stream/ObjectWriter.h"
#include "stream/StyleContainer.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace Fmx {
namespace {

// Four floats, streamed as Left, Top, Right and Bottom by the registration below.
class TBenchRect : public TPersistent {
  FMX_CLASS(TBenchRect, TPersistent)
public:
  float FLeft = 0, FTop = 0, FRight = 0, FBottom = 0;
};

// A link collection item whose two rectangles it owns from construction and hands out through
// getters, which the registration streams as nested objects.
class TBenchLinkItem : public TCollectionItem {
  FMX_CLASS(TBenchLinkItem, TCollectionItem)
public:
  float FScale = 1;
  TBenchRect* SourceRect() const { return FSource.get(); }
  TBenchRect* CapInsets() const { return FInsets.get(); }

private:
  std::unique_ptr<TBenchRect> FSource = std::make_unique<TBenchRect>();
  std::unique_ptr<TBenchRect> FInsets = std::make_unique<TBenchRect>();
};

// A style element: a box with layout floats, a name and one bitmap link.
class TBenchElement : public TComponent {
  FMX_CLASS(TBenchElement, TComponent)
public:
  // The collection is made for TBenchLinkItem, which is why MakeSheet may cast each Add result to
  // that class.
  explicit TBenchElement(TComponent* owner) : TComponent(owner), FLink(std::make_unique<TCollection>(this, TBenchLinkItem::StaticClass())) {}
  std::string FStyleName;
  float FX = 0, FY = 0, FWidth = 0, FHeight = 0, FOpacity = 1;
  bool FVisible = true;
  TCollection* Link() const { return FLink.get(); }
  TBenchRect* Margins() const { return FMargins.get(); }

  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) const override {
    for (const auto& c : FChildren) proc(c.get());
  }
  // Takes ownership of each streamed child and appends it, so the children keep the order in which
  // they arrive.
  void InsertStreamedChild(std::unique_ptr<TComponent> child, int) override { FChildren.push_back(std::move(child)); }
  TBenchElement* AddChild() {
    // Made without an owner: the FChildren vector alone holds and frees it.
    FChildren.push_back(std::make_unique<TBenchElement>(nullptr));
    return static_cast<TBenchElement*>(FChildren.back().get());
  }

private:
  std::unique_ptr<TCollection> FLink;
  std::unique_ptr<TBenchRect> FMargins = std::make_unique<TBenchRect>();
  std::vector<std::unique_ptr<TComponent>> FChildren;
};

FMX_IMPLEMENT_CLASS(TBenchRect,
  .Field("Left", &TBenchRect::FLeft, 0.0f).Field("Top", &TBenchRect::FTop, 0.0f)
  .Field("Right", &TBenchRect::FRight, 0.0f).Field("Bottom", &TBenchRect::FBottom, 0.0f))
FMX_IMPLEMENT_CLASS(TBenchLinkItem,
  .Field("Scale", &TBenchLinkItem::FScale, 1.0f)
  .Object("SourceRect", &TBenchLinkItem::SourceRect).Object("CapInsets", &TBenchLinkItem::CapInsets))
FMX_IMPLEMENT_CLASS(TBenchElement,
  .Field("StyleName", &TBenchElement::FStyleName, std::string())
  .Field("Position.X", &TBenchElement::FX, 0.0f).Field("Position.Y", &TBenchElement::FY, 0.0f)
  .Field("Width", &TBenchElement::FWidth, 0.0f).Field("Height", &TBenchElement::FHeight, 0.0f)
  .Field("Opacity", &TBenchElement::FOpacity, 1.0f).Field("Visible", &TBenchElement::FVisible, true)
  .Object("Margins", &TBenchElement::Margins).Object("SourceLink", &TBenchElement::Link))

// 184 styles of 5 or 6 elements, each element with about 13 floats and a two-item link.
std::vector<uint8_t> MakeSheet() {
  TBenchElement root(nullptr);
  // For this shape the objects come to 1 + 184 + 92 × 5 + 92 × 4 = 1,013, and the floats to 828
  // elements × 16 = 13,248.
  int objects = 1, floats = 0;
  for (int s = 0; s < 184; ++s) {
    TBenchElement* style = root.AddChild();
    style->FStyleName = "style" + std::to_string(s);
    ++objects;
    TBenchElement* parent = style;
    // Even styles get 5 elements and odd ones 4; an odd e nests under the element before it and an
    // even e under the style, so elements 0, 2 and 4 hang from the style and 1 and 3 from 0 and 2.
    for (int e = 0; e < 5 - (s % 2); ++e) {
      TBenchElement* el = (e % 2 ? parent : style)->AddChild();
      parent = el;
      ++objects;
      el->FWidth = 50.0f + e;
      el->FHeight = 22.0f;
      el->FX = 1.5f;
      el->Margins()->FLeft = 2;
      for (float scale : {1.0f, 2.0f}) {
        auto* item = static_cast<TBenchLinkItem*>(el->Link()->Add());
        item->FScale = scale;
        item->SourceRect()->FLeft = 2 * scale;
        item->SourceRect()->FTop = 163 * scale;
        item->SourceRect()->FRight = 74 * scale;
        item->SourceRect()->FBottom = 185 * scale;
        item->CapInsets()->FLeft = item->CapInsets()->FTop = 4 * scale;
        floats += 6;
      }
      // Width, Height, X and the left margin.
      floats += 4;
    }
  }
  (void)objects;
  (void)floats;
  return MakeStyleContainer(TObjectWriter::WriteRoot(root));
}

const std::vector<uint8_t>& Sheet() {
  // Built once, on first use by either benchmark, with TBenchElement registered before the sheet
  // is written, so neither timed loop pays for the registration or the building.
  static const std::vector<uint8_t> sheet = [] {
    RegisterClasses({TBenchElement::StaticClass()});
    return MakeSheet();
  }();
  return sheet;
}

void ReadContainer(benchmark::State& state) {
  const auto& sheet = Sheet();
  for (auto _ : state) {
    // The loaded tree is released at the end of each iteration, so its teardown is timed together
    // with the read.
    auto root = LoadStyleContainer(sheet);
    benchmark::DoNotOptimize(root.get());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sheet.size()));
}

void CopyBytes(benchmark::State& state) {
  const auto& sheet = Sheet();
  // Allocated outside the loop so that only the copy is timed; DoNotOptimize and ClobberMemory
  // keep the compiler from dropping it.
  std::vector<uint8_t> copy(sheet.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), sheet.data(), sheet.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sheet.size()));
}

// These names must match the pair passed to RunWithRatios; the reporter converts both results to
// seconds, so their different time units still give a true ratio.
BENCHMARK(CopyBytes);
BENCHMARK(ReadContainer)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fmx

int main(int argc, char** argv) {
  return Bench::RunWithRatios(argc, argv, "Reading a style container, as a multiple of copying its bytes",
                              {{"ReadContainer", "CopyBytes"}});
}
