#pragma once
// The message manager: publish and subscribe by message class. Sending is synchronous: every
// handler subscribed to the message's exact class runs on the sending thread, in subscription
// order, before SendMessage returns. Everything runs on the main thread; there are no locks.

#include "platform/rtl/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Fmx {

// The base of every message. A message class is matched exactly: a handler subscribed to a base
// class does not receive its descendants.
class TMessageBase {
public:
  virtual ~TMessageBase() = default;
};

// A message carrying one value.
template <class T> class TMessage : public TMessageBase {
public:
  explicit TMessage(T value) : FValue(std::move(value)) {}
  const T& Value() const { return FValue; }

private:
  T FValue;
};

class TMessageManager {
public:
  using TMessageListener = std::function<void(const TObject* sender, const TMessageBase& message)>;
  using TSubscriptionId = int32_t;

  TMessageManager() = default;
  TMessageManager(const TMessageManager&) = delete;
  TMessageManager& operator=(const TMessageManager&) = delete;

  // The process-wide manager.
  static TMessageManager& DefaultManager();

  // Subscribes Listener to the messages of class MessageClass; answers the subscription's
  // identifier, unique within this manager.
  TSubscriptionId SubscribeToMessage(std::type_index messageClass, TMessageListener listener);
  template <class M> TSubscriptionId SubscribeToMessage(TMessageListener listener) {
    return SubscribeToMessage(typeid(M), std::move(listener));
  }
  // Ends a subscription. Its listener is never called again, even when this happens while a
  // message is being sent. Immediate drops the entry at once; otherwise it is dropped after the
  // sends in progress (both behave the same to the listeners). Unknown identifiers are ignored.
  void Unsubscribe(std::type_index messageClass, TSubscriptionId id, bool immediate = false);
  template <class M> void Unsubscribe(TSubscriptionId id, bool immediate = false) {
    Unsubscribe(typeid(M), id, immediate);
  }
  // Calls every listener of Message's class. Listeners subscribed during the send are not
  // called for this message.
  void SendMessage(const TObject* sender, const TMessageBase& message);

  // Live subscriptions for a message class (those ended but not yet dropped are not counted).
  int SubscriptionCount(std::type_index messageClass) const;

private:
  struct TSubscription {
    TSubscriptionId Id;
    TMessageListener Listener; // empty once unsubscribed
  };
  void Sweep();

  std::unordered_map<std::type_index, std::vector<TSubscription>> FLists;
  TSubscriptionId FLastId = 0;
  int FSending = 0;       // nesting depth of SendMessage
  bool FNeedsSweep = false;
};

} // namespace Fmx
