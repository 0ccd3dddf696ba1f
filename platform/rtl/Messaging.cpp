#include "platform/rtl/Messaging.h"

#include <algorithm>

namespace Fmx {

TMessageManager& TMessageManager::DefaultManager() {
  static TMessageManager manager;
  return manager;
}

TMessageManager::TSubscriptionId TMessageManager::SubscribeToMessage(std::type_index messageClass,
                                                                     TMessageListener listener) {
  TSubscriptionId id = ++FLastId;
  FLists[messageClass].push_back({id, std::move(listener)});
  return id;
}

void TMessageManager::Unsubscribe(std::type_index messageClass, TSubscriptionId id, bool immediate) {
  auto it = FLists.find(messageClass);
  if (it == FLists.end()) return;
  auto& list = it->second;
  auto sub = std::find_if(list.begin(), list.end(), [&](const TSubscription& s) { return s.Id == id; });
  if (sub == list.end()) return;
  // A send in progress walks the list by index, so the entry only goes once no send is running.
  sub->Listener = nullptr;
  if (immediate && FSending == 0) list.erase(sub);
  else FNeedsSweep = true;
}

void TMessageManager::SendMessage(const TObject* sender, const TMessageBase& message) {
  auto it = FLists.find(typeid(message));
  if (it == FLists.end()) return;
  std::vector<TSubscription>& list = it->second; // the map node stays put while we send
  const std::size_t count = list.size();
  ++FSending;
  try {
    for (std::size_t i = 0; i < count; ++i) {
      if (!list[i].Listener) continue;
      // A copy, because the listener may subscribe and so move the list's storage.
      TMessageListener listener = list[i].Listener;
      listener(sender, message);
    }
  } catch (...) {
    if (--FSending == 0 && FNeedsSweep) Sweep();
    throw;
  }
  if (--FSending == 0 && FNeedsSweep) Sweep();
}

int TMessageManager::SubscriptionCount(std::type_index messageClass) const {
  auto it = FLists.find(messageClass);
  if (it == FLists.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                        [](const TSubscription& s) { return bool(s.Listener); }));
}

void TMessageManager::Sweep() {
  FNeedsSweep = false;
  for (auto& [type, list] : FLists)
    std::erase_if(list, [](const TSubscription& s) { return !s.Listener; });
}

} // namespace Fmx
