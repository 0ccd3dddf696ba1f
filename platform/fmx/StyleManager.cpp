#include "platform/fmx/StyleManager.h"

#include "platform/fmx/DeviceService.h"
#include "platform/fmx/PlatformServices.h"
#include "platform/fmx/StyleChangedMessage.h"
#include "platform/fmx/StyleCopyCache.h"
#include "platform/fmx/StyleDescription.h"
#include "stream/Resources.h"
#include "stream/StyleContainer.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Fmx {

namespace {

// The style manager's process-wide state, dropped by UnInitialize.
struct TStyleManagerState {
  // Resource name to platform, in registration order; null until the first registration.
  std::unique_ptr<std::vector<std::pair<std::string, TOSPlatform>>> PlatformTable;
  std::map<TOSPlatform, std::function<std::string()>> Selections;
  // Loaded sheets by resource name (ignoring case), kept for the rest of the run.
  std::unordered_map<std::string, std::unique_ptr<TFmxObject>, TTextHash, TTextEqual> Cache;
  // The sheet set with SetStyle, ahead of the platform's default.
  std::unique_ptr<TFmxObject> Style;
};

TStyleManagerState& State() {
  static TStyleManagerState state;
  return state;
}

// The platform the device service reports; without one, the platform this build plays.
TOSPlatform CurrentPlatform() {
  TInterfacePtr<IDeviceBehaviorService> device;
  if (TPlatformServices::Current().SupportsPlatformService(device)) return device->GetOSPlatform();
  return TOSPlatform::OSX;
}

std::string PlatformStyleName(TOSPlatform platform) {
  TStyleManagerState& state = State();
  if (auto it = state.Selections.find(platform); it != state.Selections.end() && it->second)
    return it->second();
  if (!state.PlatformTable) throw EStyleError(std::string(Msg::NoPlatformStyles));
  for (const auto& [name, target] : *state.PlatformTable)
    if (target == platform) return name;
  throw EStyleError(std::string(Msg::NoPlatformStyleForPlatform));
}

} // namespace

void TStyleManager::RegisterPlatformStyleResource(TOSPlatform platform, const std::string& name) {
  TStyleManagerState& state = State();
  if (!state.PlatformTable)
    state.PlatformTable = std::make_unique<std::vector<std::pair<std::string, TOSPlatform>>>();
  for (const auto& entry : *state.PlatformTable)
    if (SameText(entry.first, name)) return; // the first registration of a name stays
  state.PlatformTable->emplace_back(name, platform);
}

void TStyleManager::RegisterPlatformStyleSelection(TOSPlatform platform,
                                                   std::function<std::string()> select) {
  State().Selections[platform] = std::move(select);
}

TFmxObject* TStyleManager::ActiveStyleForScene(IScene* scene) {
  (void)scene; // every scene shares the process's active style
  TStyleManagerState& state = State();
  if (state.Style) return state.Style.get();

  std::string name = PlatformStyleName(CurrentPlatform());
  if (auto it = state.Cache.find(name); it != state.Cache.end()) return it->second.get();

  // Most of a sheet's styles are only ever copied, from their records: their children are read
  // only if something asks for them.
  std::vector<TStyleRecord> records;
  std::unique_ptr<TComponent> loaded =
      LoadStyleContainer(TResources::Load(name), nullptr, &records, TElementChildren::ReadWhenNeeded);
  if (!loaded || !loaded->Is<TFmxObject>()) return nullptr; // not a sheet: nothing is cached
  auto sheet = std::unique_ptr<TFmxObject>(static_cast<TFmxObject*>(loaded.release()));
  // The styles' copies are read from the sheet's own records.
  TStyleCopyCache::Instance().AdoptRecords(*sheet, records);
  TFmxObject* result = sheet.get();
  state.Cache.emplace(std::move(name), std::move(sheet));
  return result;
}

void TStyleManager::SetStyle(std::unique_ptr<TFmxObject> style) {
  TStyleManagerState& state = State();
  // The old sheet lives until the listeners have heard of the new one.
  std::unique_ptr<TFmxObject> old = std::exchange(state.Style, std::move(style));
  TFmxObject* active = state.Style.get();
  if (!active) {
    // Back to the platform's default: announce the cached default if it is loaded already.
    try {
      auto it = state.Cache.find(PlatformStyleName(CurrentPlatform()));
      if (it != state.Cache.end()) active = it->second.get();
    } catch (const Exception&) {
      // No default registered: the change is announced without a style.
    }
  }
  TMessageManager::DefaultManager().SendMessage(nullptr, TStyleChangedMessage(active, nullptr));
}

TStyleDescription* TStyleManager::FindStyleDescriptor(TFmxObject* style) {
  if (!style) return nullptr;
  if (auto* description = ObjectAs<TStyleDescription>(style)) return description;
  for (int i = 0; i < style->ChildrenCount(); ++i)
    if (TStyleDescription* found = FindStyleDescriptor(style->Children(i))) return found;
  return nullptr;
}

void TStyleManager::UnInitialize() {
  TStyleManagerState& state = State();
  // Taken out first, so that a destructor asking the manager finds nothing half freed.
  auto cache = std::move(state.Cache);
  auto style = std::move(state.Style);
  state.Cache.clear();
  state.PlatformTable.reset();
  state.Selections.clear();
  cache.clear();
  style.reset();
}

} // namespace Fmx
