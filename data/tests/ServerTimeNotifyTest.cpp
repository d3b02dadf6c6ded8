/*
 * Checks the list that passes server-time messages on to registered sinks: one message in five
 * makes a walk over the sinks in the order they were added. The sinks write their number into a
 * shared vector, so its content shows who was called and when, also after a sink throws or removes
 * another one.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "data/ServerTimeNotify.h"

namespace {

class CountingSink : public IServerTimeNotify {
 public:
  explicit CountingSink(std::vector<int>* order, int id) : m_order(order), m_id(id) {}
  // The number is recorded before the removal and the throw, so a failing sink still shows up in
  // the order.
  void OnServerTime() override {
    m_order->push_back(m_id);
    if (removeOnCall != nullptr) list->Remove(removeOnCall);
    if (fail) throw std::runtime_error("broken sink");
  }
  CServerTimeSinks* list = nullptr;
  IServerTimeNotify* removeOnCall = nullptr;
  bool fail = false;

 private:
  std::vector<int>* m_order;
  int m_id;
};

TEST(ServerTimeSinksTest, EveryFifthMessageCallsEachSinkOnceAndSurvivesAThrowingOne) {
  CServerTimeSinks sinks;
  std::vector<int> order;
  CountingSink first(&order, 1), broken(&order, 2), last(&order, 3);
  broken.fail = true;
  sinks.Add(&first);
  sinks.Add(&broken);
  sinks.Add(&last);
  sinks.Add(&first);  // twice is once
  sinks.Add(nullptr);
  EXPECT_EQ(sinks.GetCount(), 3);
  // Only messages 5 and 10 start a walk. Sink 2 throws in both, yet sink 3 follows it each time
  // and sink 2 is called again, giving 1, 2, 3, 1, 2, 3.
  const bool kCalls[] = {false, false, false, false, true, false, false, false, false, true};
  for (bool call : kCalls) EXPECT_EQ(sinks.OnServerTimeMessage(), call);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST(ServerTimeSinksTest, ASinkRemovedDuringTheWalkIsNotCalled) {
  CServerTimeSinks sinks;
  std::vector<int> order;
  CountingSink first(&order, 1), second(&order, 2), third(&order, 3);
  first.list = &sinks;
  // The first sink takes out the one that is next in the same walk; the third must still get its
  // call.
  first.removeOnCall = &second;
  sinks.Add(&first);
  sinks.Add(&second);
  sinks.Add(&third);
  for (int i = 0; i < CServerTimeSinks::kMessagesPerCall; ++i) sinks.OnServerTimeMessage();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_EQ(sinks.GetCount(), 2);
}

}  // namespace
