// kivra render STYLE [--sheet FILE|@RESOURCE] [--scale S] [--size WxH] [--margin M]
//                    [--state STATE ...] [--text TEXT] -o FILE.png
//
// Draws one style on a plain styled control (TStyleProbe) of W x H units, M units in from every
// edge of a transparent picture of ceil((W+2M)*S) x ceil((H+2M)*S) pixels. The size defaults
// to the one the style stores, else 100 x 30. States are applied in the fixed order below,
// whatever order they are given in, and running animations are taken to their end before the
// picture is drawn.

#include "platform/fmx/OffscreenScene.h"
#include "platform/fmx/controls/StyleProbe.h"
#include "tools/kivra/RenderScene.h"
#include "tools/kivra/ToolArguments.h"
#include "tools/kivra/ToolCommand.h"

#include <array>

namespace Kivra::Tool {

namespace {

using namespace Fmx;

// In the order they are applied.
enum class TProbeState { Normal, Hot, Pressed, Focused, Active, Checked, Selected };
constexpr std::array<const char*, 7> StateNames = {"normal", "hot",     "pressed", "focused",
                                                   "active", "checked", "selected"};

// Takes every "--state X" out of Args (the option may be repeated, and X may list several
// states separated by commas) and answers the states asked for, indexed by TProbeState.
std::array<bool, 7> TakeStates(std::vector<std::string>& args) {
  std::array<bool, 7> states{};
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--state") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) throw EUsageError("render: --state needs a value");
    const std::string& list = args[++i];
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = list.find(',', start);
      const std::string name =
          list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      std::size_t k = 0;
      while (k < StateNames.size() && name != StateNames[k])
        ++k;
      if (k == StateNames.size())
        throw EUsageError("render: unknown state '" + name +
                          "' (normal, hot, pressed, focused, active, checked, selected)");
      states[k] = true;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  args = std::move(rest);
  return states;
}

TSizeF ParseSize(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) throw EUsageError("render: --size needs WxH, not '" + text + "'");
  TSizeF size{ParseLength("render", "--size", text.substr(0, x)),
              ParseLength("render", "--size", text.substr(x + 1))};
  if (size.Width <= 0 || size.Height <= 0)
    throw EUsageError("render: --size needs WxH above 0, not '" + text + "'");
  return size;
}

// Puts the probe into the states asked for, each the way the control would get there.
void ApplyStates(TOffscreenScene& scene, TStyleProbe& probe, const std::array<bool, 7>& states) {
  const TPointF centre = probe.LocalToAbsolute({probe.Width() / 2, probe.Height() / 2});
  auto has = [&](TProbeState s) { return states[static_cast<std::size_t>(s)]; };
  // The pointer: captured by the probe, so that parts of its style cannot take the hover.
  if (has(TProbeState::Hot) || has(TProbeState::Pressed)) {
    scene.Host().SetCaptured(&probe);
    scene.Host().MouseMove({}, centre);
  }
  if (has(TProbeState::Pressed)) scene.Host().MouseDown(Native::TMouseButton::Left, {}, centre);
  if (has(TProbeState::Focused)) {
    probe.SetCanFocus(true);
    scene.Host().SetFocused(&probe);
  }
  if (has(TProbeState::Active)) probe.SetIsActive(true);
  if (has(TProbeState::Checked)) probe.SetIsChecked(true);
  if (has(TProbeState::Selected)) probe.SetIsSelected(true);
}

void RunRender(const std::vector<std::string>& original) {
  std::vector<std::string> args = original;
  const std::array<bool, 7> states = TakeStates(args);
  TToolArguments a("render", args, {},
                   {"--sheet", "--scale", "--size", "--margin", "--text", "-o"});
  const std::string name = a.Single("a STYLE");
  const std::string output = a.Value("-o");
  if (output.empty()) throw EUsageError("render needs -o FILE.png");
  const float scale = a.Value("--scale").empty() ? 1.0f : ParseScale("render", a.Value("--scale"));
  const float margin =
      a.Value("--margin").empty() ? 0.0f : ParseLength("render", "--margin", a.Value("--margin"));

  TFmxObject* sheet = ActivateSheet(a.Value("--sheet"));
  TFmxObject* style = FindTopLevelStyle(*sheet, name);
  if (!style) throw Exception("style " + name + " not found");
  TSizeF size{100, 30};
  if (!a.Value("--size").empty()) {
    size = ParseSize(a.Value("--size"));
  } else {
    const TSizeF stored = StoredStyleSize(*style);
    if (stored.Width > 0 && stored.Height > 0) size = stored;
  }

  const TPictureSize picture = PicturePixels({size.Width + 2 * margin, size.Height + 2 * margin}, scale);
  TOffscreenScene scene(picture.Width, picture.Height, scale);
  auto* probe = static_cast<TStyleProbe*>(scene.AddObject(std::make_unique<TStyleProbe>()));
  probe->SetBounds(margin, margin, size.Width, size.Height);
  probe->SetStyleLookup(name);
  probe->SetText(a.Value("--text"));
  scene.Prepare();
  ApplyStates(scene, *probe, states);
  FinishAnimations(scene);
  scene.Paint(0x00000000);
  if (!scene.Bitmap().SaveToPngFile(output)) throw Exception("cannot write " + output);
}

} // namespace

TToolCommand RenderCommand() {
  return {"render", "STYLE [OPTIONS] -o FILE.png",
          "draw a style as a PNG (--sheet, --scale, --size WxH, --margin, --state, --text)",
          RunRender};
}

} // namespace Kivra::Tool
