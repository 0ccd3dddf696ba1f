/*
 * Sets up what the drawing commands work with: ActivateSheet loads a style container and hands it
 * to the style manager, returning a borrowed pointer that the other helpers then walk.
 * TopLevelStyles and FindTopLevelStyle look only at that sheet's direct children. StoredStyleSize
 * and PicturePixels turn a style's logical size and a scale into bitmap pixels, and the Parse
 * functions check command-line numbers and throw usage errors. FinishAnimations belongs after the
 * scene's controls are styled and before painting, so that animations have settled first.
 */
#include "tools/kivra/RenderScene.h"

#include "platform/fmx/Animation.h"
#include "platform/fmx/Control.h"
#include "platform/fmx/StyleDescription.h"
#include "platform/fmx/StyleManager.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/SysUtils.h"
#include "stream/StyleContainer.h"
#include "tools/kivra/ToolCommand.h"
#include "tools/kivra/ToolInput.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Kivra::Tool {

using namespace Fmx;

TFmxObject* ActivateSheet(const std::string& source) {
  // An empty source falls back to the tool's built-in resource; LoadInput throws for a missing
  // file or resource.
  std::vector<uint8_t> data = LoadInput(source.empty() ? "@SIERRASTYLE" : source);
  std::unique_ptr<TComponent> loaded = LoadStyleContainer(data);
  // The unique_ptr still owns the loaded component here, so a stream that is not an FMX object is
  // freed as the exception unwinds.
  if (!ObjectAs<TFmxObject>(loaded.get())) throw Exception("no style sheet");
  // Ownership is released before SetStyle takes it, so the object is never held by two owners; the
  // pointer returned stays borrowed.
  auto* sheet = static_cast<TFmxObject*>(loaded.release());
  TStyleManager::SetStyle(std::unique_ptr<TFmxObject>(sheet));
  return sheet;
}

TFmxObject* FindTopLevelStyle(const TFmxObject& sheet, std::string_view name) {
  for (int i = 0; i < sheet.ChildrenCount(); ++i)
    if (SameText(sheet.Children(i)->StyleName(), name)) return sheet.Children(i);
  return nullptr;
}

static bool IsImageHolder(const TFmxObject& object) {
  // The holders are images that never show themselves; the element classes are the style
  // engine's, so the class is known here only by name.
  const auto* control = ObjectAs<TControl>(&object);
  // A visible TImage, or a non-control that merely carries that class name, still counts as a
  // style.
  return SameText(object.ClassName(), "TImage") && control && !control->Visible();
}

std::vector<TFmxObject*> TopLevelStyles(const TFmxObject& sheet) {
  std::vector<TFmxObject*> styles;
  for (int i = 0; i < sheet.ChildrenCount(); ++i) {
    TFmxObject* child = sheet.Children(i);
    // Everything else is kept in child order, including objects that are not controls.
    if (child->Is<TStyleDescription>() || IsImageHolder(*child)) continue;
    styles.push_back(child);
  }
  return styles;
}

TSizeF StoredStyleSize(const TFmxObject& style) {
  const auto* root = ObjectAs<TControl>(&style);
  if (!root) return {};
  TSizeF size = root->Size()->Size();
  // Fixed sides override the stored Size: a Size of 120 x 40 with FixedHeight 22 gives 120 x 22,
  // and a non-control style gives 0 x 0.
  if (root->FixedWidth() > 0) size.Width = root->FixedWidth();
  if (root->FixedHeight() > 0) size.Height = root->FixedHeight();
  return size;
}

static bool ParseFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // The end check rejects trailing text such as "2x", and isfinite rejects "inf", "nan" and values
  // too large for a float.
  if (*end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

float ParseScale(const char* command, const std::string& text) {
  float v = 0;
  if (!ParseFloat(text, v) || v <= 0 || v > 16)
    throw EUsageError(std::string(command) +
                      ": --scale needs a number above 0 and at most 16, not '" + text + "'");
  return v;
}

float ParseLength(const char* command, const char* option, const std::string& text) {
  float v = 0;
  if (!ParseFloat(text, v) || v < 0 || v > 10000)
    throw EUsageError(std::string(command) + ": " + option +
                      " needs a length from 0 to 10000, not '" + text + "'");
  return v;
}

TPictureSize PicturePixels(TSizeF units, float scale) {
  // Subtracting 1e-4 keeps float noise from adding a pixel: a product of 150.00003 becomes 150,
  // while 150.2 still becomes 151.
  const double width = std::ceil(double(units.Width) * double(scale) - 1e-4);
  const double height = std::ceil(double(units.Height) * double(scale) - 1e-4);
  if (!TBitmap::SizeWithinLimits(width, height)) {
    char text[128];
    std::snprintf(text, sizeof text, "picture of %.0f x %.0f pixels is too large", width, height);
    throw Exception(text);
  }
  // The casts to int happen only after the limit check has passed.
  return {static_cast<int>(width), static_cast<int>(height)};
}

static void CollectRunning(TFmxObject& parent, std::vector<TAnimation*>& out) {
  for (int i = 0; i < parent.ChildrenCount(); ++i) {
    TFmxObject* child = parent.Children(i);
    if (auto* animation = ObjectAs<TAnimation>(child); animation && animation->Running())
      out.push_back(animation);
    // Depth-first over every child, including the animations themselves, so nested animations are
    // found too.
    CollectRunning(*child, out);
  }
}

void FinishAnimations(TFmxObject& root) {
  // An animation that finishes may start another (a trigger it causes); a few rounds settle
  // any chain the sheet has, and a loop that keeps restarting is left where it stopped.
  for (int round = 0; round < 8; ++round) {
    std::vector<TAnimation*> running;
    CollectRunning(root, running);
    // Returns as soon as a round finds nothing running; otherwise at most 8 rounds run.
    if (running.empty()) return;
    // Running is checked again because the Stop calls made earlier in this round have already run
    // before this entry is reached.
    for (TAnimation* animation : running)
      if (animation->Running()) animation->Stop();
  }
}

} // namespace Kivra::Tool
