#pragma once
// TStyleManager: the style sheets of the process. A platform's default sheet is registered by
// resource name, loaded from the program's resources at the first request and cached for the
// rest of the run; every change of the active sheet is announced with TStyleChangedMessage.

#include "platform/fmx/FmxObject.h"
#include "platform/fmx/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace Fmx {

class IScene;
class TStyleDescription;

class TStyleManager {
public:
  // Adds Name for Platform to the platform style table unless the name is there already.
  static void RegisterPlatformStyleResource(TOSPlatform platform, const std::string& name);
  // A routine that picks the resource name for a platform, asked before the table.
  static void RegisterPlatformStyleSelection(TOSPlatform platform, std::function<std::string()> select);

  // The style that is active for a scene: the sheet set with SetStyle, else the platform's
  // default sheet, loaded at the first request. Fails with "No platform styles found", "No
  // platform style found for the current platform", "Unsupported OS version: %s" or "Cannot load
  // style from resource"; a resource whose start is not recognised gives null.
  static TFmxObject* ActiveStyleForScene(IScene* scene);
  static TFmxObject* ActiveStyle() { return ActiveStyleForScene(nullptr); }
  // Makes Style the active sheet (null returns to the platform's default) and announces it.
  static void SetStyle(std::unique_ptr<TFmxObject> style);
  // The description record anywhere in Style's tree, depth first; null when there is none.
  static TStyleDescription* FindStyleDescriptor(TFmxObject* style);
  // Frees every cached sheet and drops the platform style table.
  static void UnInitialize();
};

} // namespace Fmx
