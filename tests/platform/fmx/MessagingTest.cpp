// The message manager: synchronous delivery by exact message class, and no delivery after
// Unsubscribe, whenever it happens.

#include "platform/rtl/Messaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fmx {
namespace {

class TPing : public TMessage<int> {
  using TMessage::TMessage;
};
class TPong : public TMessageBase {};
class TLoudPing : public TPing {
  using TPing::TPing;
};

TEST(MessageManagerTest, DeliversSynchronouslyInSubscriptionOrderByExactClass) {
  TMessageManager manager;
  std::vector<std::string> log;
  TObject sender;
  auto a = manager.SubscribeToMessage<TPing>([&](const TObject* s, const TMessageBase& m) {
    EXPECT_EQ(s, &sender);
    std::string entry = "a"; // appended: GCC 12 warns falsely on "a" + ... (-Wrestrict)
    entry += std::to_string(static_cast<const TPing&>(m).Value());
    log.push_back(entry);
  });
  auto b = manager.SubscribeToMessage<TPing>([&](const TObject*, const TMessageBase&) { log.push_back("b"); });
  manager.SubscribeToMessage<TPong>([&](const TObject*, const TMessageBase&) { log.push_back("pong"); });
  EXPECT_NE(a, b);

  manager.SendMessage(&sender, TPing(7));
  EXPECT_EQ(log, (std::vector<std::string>{"a7", "b"})); // all done before SendMessage returned
  log.clear();
  manager.SendMessage(&sender, TLoudPing(1)); // a descendant class is another class
  EXPECT_TRUE(log.empty());
}

TEST(MessageManagerTest, NeverCallsAListenerAfterUnsubscribe) {
  struct TCase {
    const char* Name;
    bool Immediate;
  };
  for (TCase c : {TCase{"deferred", false}, TCase{"immediate", true}}) {
    SCOPED_TRACE(c.Name);
    TMessageManager manager;
    std::vector<std::string> log;
    TMessageManager::TSubscriptionId second = 0, third = 0;
    // The first listener ends the second's subscription while the message is on its way.
    manager.SubscribeToMessage<TPing>([&](const TObject*, const TMessageBase&) {
      log.push_back("first");
      manager.Unsubscribe<TPing>(second, c.Immediate);
      // Subscribed during a send: not called for this message.
      third = manager.SubscribeToMessage<TPing>([&](const TObject*, const TMessageBase&) { log.push_back("third"); });
    });
    second = manager.SubscribeToMessage<TPing>([&](const TObject*, const TMessageBase&) { log.push_back("second"); });
    manager.SendMessage(nullptr, TPing(0));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(manager.SubscriptionCount(typeid(TPing)), 2);

    log.clear();
    manager.Unsubscribe<TPing>(third, c.Immediate);
    manager.Unsubscribe<TPing>(12345, c.Immediate); // unknown: ignored
    manager.SendMessage(nullptr, TPing(0));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  }
}

TEST(MessageManagerTest, AListenerMayEndItsOwnSubscription) {
  TMessageManager manager;
  int calls = 0;
  TMessageManager::TSubscriptionId id = 0;
  id = manager.SubscribeToMessage<TPong>([&](const TObject*, const TMessageBase&) {
    ++calls;
    manager.Unsubscribe<TPong>(id);
  });
  manager.SendMessage(nullptr, TPong());
  manager.SendMessage(nullptr, TPong());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(manager.SubscriptionCount(typeid(TPong)), 0);
}

TEST(MessageManagerTest, DefaultManagerIsOneObject) {
  EXPECT_EQ(&TMessageManager::DefaultManager(), &TMessageManager::DefaultManager());
}

} // namespace
} // namespace Fmx
