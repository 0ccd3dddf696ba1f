// Applying a style of 12 elements to a control, fresh (written and read back) and from the
// copy cache (read back from the kept bytes), as multiples of a plain deep copy of the same
// tree (objects created by class and their published properties assigned), in the same run.

#include "bench/support/RatioReporter.h"
#include "platform/fmx/Layout.h"
#include "platform/fmx/Scene.h"
#include "platform/fmx/StyleContainer.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/StyledControl.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ClassRegistry.h"

#include <benchmark/benchmark.h>

namespace Fmx {
namespace {

// A style element with a few stored values besides the control's layout properties.
class TBenchElement : public TControl {
  FMX_CLASS(TBenchElement, TControl)
public:
  // The element takes no mouse hits, so the copies hung under the button never catch the pointer.
  explicit TBenchElement(TComponent* owner = nullptr) : TControl(owner) { SetHitTest(false); }
  int32_t Color() const { return FColor; }
  void SetColor(int32_t v) { FColor = v; }
  const std::string& Text() const { return FText; }
  void SetText(const std::string& v) { FText = v; }

private:
  // The starting value 0 matches the default given for Color where the property is registered.
  int32_t FColor = 0;
  std::string FText;
};

// Adds nothing to TStyledControl. The check at the end of ApplyStyle expects the style applied to
// it to be the sheet's 22-high root.
class TBenchButton : public TStyledControl {
  FMX_CLASS(TBenchButton, TStyledControl)
public:
  explicit TBenchButton(TComponent* owner = nullptr) : TStyledControl(owner) {}
};

// Every answer is null, empty or fixed (active, scale 1), so update rects and focus requests
// raised while a style is applied cost nothing in the timed loop.
class TBenchScene : public TFmxObject, public IRoot, public IScene {
  FMX_CLASS(TBenchScene, TFmxObject)
public:
  TBenchScene() : TFmxObject(nullptr) {}
  TFmxObject* GetObject() override { return this; }
  TControl* GetFocused() const override { return nullptr; }
  void SetFocused(TControl*) override {}
  TControl* GetCaptured() const override { return nullptr; }
  void SetCaptured(TControl*) override {}
  bool GetActive() const override { return true; }
  void ControlRemoved(TControl*) override {}
  void AddUpdateRect(const TRectF&) override {}
  TCanvas* GetCanvas() const override { return nullptr; }
  float GetSceneScale() const override { return 1; }
  TStyleBook* GetStyleBook() const override { return nullptr; }

protected:
  // Both return this, so controls added under the scene find one object as their root and as their
  // scene.
  IRoot* AsRoot() override { return this; }
  IScene* AsScene() override { return this; }
};

} // namespace

// Color and Text become published properties with defaults, so CopyPublishedProperties and the
// style copy both carry them.
FMX_IMPLEMENT_CLASS(TBenchElement,
  .Property("Color", &TBenchElement::Color, &TBenchElement::SetColor, 0)
  .Property("Text", &TBenchElement::Text, &TBenchElement::SetText, std::string()))
FMX_IMPLEMENT_CLASS(TBenchButton)
FMX_IMPLEMENT_CLASS(TBenchScene)

namespace {

// "benchbuttonstyle": a root layout holding 3 groups of 3 elements and 2 loose elements.
TFmxObject* Sheet() {
  // The lambda runs once per process. Later calls return the same root, which stays valid only
  // while the style manager keeps the sheet.
  static TFmxObject* style = [] {
    // The classes are registered so that a style written to bytes can be read back by class name.
    // DeepCopy does not need this, because it creates each copy from ClassType.
    RegisterClasses({TStyleContainer::StaticClass(), TLayout::StaticClass(), TBenchElement::StaticClass()});
    auto sheet = std::make_unique<TStyleContainer>();
    auto* root = static_cast<TLayout*>(sheet->AddObject(std::make_unique<TLayout>()));
    root->SetStyleName("benchbuttonstyle");
    // The check after ApplyStyle's loop reads this 22 back as the button's height.
    root->SetFixedHeight(22);
    int n = 0;
    auto element = [&](TFmxObject& parent, const std::string& name) {
      auto* e = static_cast<TBenchElement*>(parent.AddObject(std::make_unique<TBenchElement>()));
      e->SetStyleName(name);
      // n counts every element in creation order, from left (0) through its three parts (1 to 3),
      // and so on, to focus (12) and shadow (13). So x, Color (0xFF000000 + n) and Text ("part" +
      // n) differ for each element.
      e->SetBounds(float(n), 2, 20, 10);
      e->Margins()->SetRect({1, 2, 3, 4});
      e->SetAlign(TAlignLayout::Client);
      e->SetColor(int32_t(0xFF000000u + n));
      e->SetText("part" + std::to_string(n++));
      return e;
    };
    for (const char* group : {"left", "center", "right"}) {
      auto* g = element(*root, group);
      for (const char* part : {"background", "glyph", "text"}) element(*g, part);
    }
    element(*root, "focus");
    element(*root, "shadow");
    TFmxObject* out = root;
    // The root pointer is taken before the move, because sheet is empty afterwards and the style
    // manager owns the tree.
    TStyleManager::SetStyle(std::move(sheet));
    return out;
  }();
  return style;
}

// The baseline creates each object by class with no owner, copies its published properties and
// adds the copied children under it, depth first, so each parent owns its children.
std::unique_ptr<TFmxObject> DeepCopy(const TFmxObject& source) {
  std::unique_ptr<TObject> obj = source.ClassType()->CreateInstance(nullptr);
  std::unique_ptr<TFmxObject> copy(static_cast<TFmxObject*>(obj.release()));
  CopyPublishedProperties(source, *copy);
  for (int i = 0; i < source.ChildrenCount(); ++i) copy->AddObject(DeepCopy(*source.Children(i)));
  return copy;
}

void PlainDeepCopy(benchmark::State& state) {
  const TFmxObject* style = Sheet();
  for (auto _ : state) {
    auto copy = DeepCopy(*style);
    benchmark::DoNotOptimize(copy.get());
  }
}

void ApplyStyle(benchmark::State& state, bool fresh) {
  // Called for its side effect: the sheet must be the active style before the button looks its
  // style up.
  Sheet();
  TBenchScene scene;
  auto* button = static_cast<TBenchButton*>(scene.AddObject(std::make_unique<TBenchButton>()));
  button->SetBounds(0, 0, 80, 22);
  for (auto _ : state) {
    // Emptying the cache forces every iteration to write the style and read it back. Without it,
    // every iteration after the first reads from the kept bytes.
    if (fresh) TStyleCopyCache::Instance().Clear();
    // Marks the style as stale so that the next call applies it again on every iteration.
    button->NeedStyleLookup();
    button->ApplyStyleLookup();
    benchmark::DoNotOptimize(button->ResourceLink());
  }
  // One child (the applied style root) and a height of 22 show that the sheet's style, not some
  // other one, reached the button.
  if (button->ChildrenCount() != 1 || button->Height() != 22) state.SkipWithError("the style was not applied");
}

void ApplyStyleFresh(benchmark::State& state) { ApplyStyle(state, true); }
void ApplyStyleCached(benchmark::State& state) { ApplyStyle(state, false); }

BENCHMARK(PlainDeepCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyStyleFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyStyleCached)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fmx

// These benchmarks time real time rather than manual time, so their names have no "/manual_time"
// suffix. Each apply figure is paired with PlainDeepCopy as its baseline.
int main(int argc, char** argv) {
  return Bench::RunWithRatios(argc, argv, "Applying a 12-element style, as a multiple of a plain deep copy",
                              {{"ApplyStyleFresh", "PlainDeepCopy"}, {"ApplyStyleCached", "PlainDeepCopy"}});
}
