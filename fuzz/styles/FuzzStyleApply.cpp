// A style sheet from outside, the way `kivra render` and `kivra sheet` take one: loaded
// leniently, made the active style, every style applied to a plain control of an offscreen
// scene, painted, then painted again with every flag a style reacts to set. Any input either
// draws or draws nothing; it never crashes, hangs or takes memory without bound. The same bytes
// embedded, read with the styles' children left until asked for, give the same sheet.

#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/StyleManager.h"
#include "platform/fmx/controls/StyleProbe.h"
#include "platform/rtl/SysUtils.h"
#include "stream/ObjectWriter.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"
#include "tools/kivra/RenderScene.h"
#include "tools/kivra/ToolClasses.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

using namespace Fmx;

// A small picture keeps each run short; scale 2 takes the sheet's 2x pictures and links.
constexpr int PictureWidth = 64, PictureHeight = 48;
constexpr float Scale = 2;

void ApplyAndPaint(TFmxObject& sheet) {
  TOffscreenScene scene(PictureWidth, PictureHeight, Scale);
  std::vector<TStyleProbe*> probes;
  for (TFmxObject* style : Kivra::Tool::TopLevelStyles(sheet)) {
    auto* probe = static_cast<TStyleProbe*>(scene.AddObject(std::make_unique<TStyleProbe>()));
    probe->SetBounds(2, 2, 28, 20);
    probe->SetStyleLookup(style->StyleName());
    probe->SetText("Ag");
    probes.push_back(probe);
  }
  scene.Prepare();
  scene.Paint(0);
  if (probes.empty()) return;
  const TPointF inside = probes.front()->LocalToAbsolute({4, 4});
  scene.Host().MouseMove({}, inside);
  scene.Host().MouseDown(Native::TMouseButton::Left, {}, inside);
  for (TStyleProbe* probe : probes) {
    probe->SetIsActive(true);
    probe->SetIsChecked(true);
    probe->SetIsSelected(true);
    probe->SetIsExpanded(true);
  }
  scene.Prepare();
  scene.Paint(0);
  scene.Host().MouseUp(Native::TMouseButton::Left, {}, inside);
}

// The same bytes as an embedded resource, read with the styles' children left for later: the
// sheet, once everything is asked for, must write back what the sheet read whole writes.
void CheckLaterReading(std::span<const uint8_t> data, const TComponent& whole) {
  static std::vector<uint8_t> lasting(std::size_t(1) << 20);
  static const bool registered = (TResources::Register({"FUZZSHEET", lasting.data(), lasting.size()}), true);
  (void)registered;
  if (data.empty() || data.size() > lasting.size()) return;
  std::copy(data.begin(), data.end(), lasting.begin());
  std::vector<uint8_t> expected, got;
  try {
    expected = TObjectWriter::WriteRoot(whole);
    std::unique_ptr<TComponent> later =
        LoadStyleContainer({lasting.data(), data.size()}, nullptr, nullptr, TElementChildren::ReadWhenNeeded);
    if (!later) __builtin_trap();
    got = TObjectWriter::WriteRoot(*later);
  } catch (const Exception&) {
    return; // a sheet the writer refuses says nothing of how it was read
  }
  if (got != expected) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Kivra::Tool::RegisterToolClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<TComponent> loaded;
  try {
    loaded = LoadStyleContainer({data, size});
  } catch (const Exception&) {
    return 0;
  }
  if (!ObjectAs<TFmxObject>(loaded.get())) return 0;
  CheckLaterReading({data, size}, *loaded);
  auto* sheet = static_cast<TFmxObject*>(loaded.release());
  TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(sheet));
  try {
    ApplyAndPaint(*sheet);
  } catch (const Exception&) {
    // A failure the framework reports (an animation's bad property path, say) is an answer too.
  }
  TStyleManager::SetStyle(nullptr);
  return 0;
}
