/*
 * Checks the list of callbacks that Subscribers keeps, once when it changes during a Raise and
 * once when other threads change it. Both tests hold on to the Id that Add returns, since Remove
 * takes nothing else.
 */
#include "core/lib/Subscribers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace ember {

namespace {

using testing::ElementsAre;

TEST(Subscribers, ChangesDuringACallTakeEffectFromTheNext) {
  Subscribers<std::function<void()>> subscribers;
  std::vector<std::string> heard;
  // Declared apart from Add because the callback captures it by reference and needs its own Id
  // when it runs.
  Subscribers<std::function<void()>>::Id first = 0;
  first = subscribers.Add([&] {
    heard.emplace_back("first");
    subscribers.Remove(first);
    for (int i = 0; i < 20; ++i) subscribers.Add([&heard, i] { heard.push_back("added " + std::to_string(i)); });
  });
  subscribers.Add([&] { heard.emplace_back("second"); });
  subscribers.Raise();
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  heard.clear();
  subscribers.Raise();
  // The first callback is gone, so "second" and the 20 added ones remain: 1 + 20 = 21.
  EXPECT_EQ(heard.size(), 21u);
  EXPECT_EQ(heard.front(), "second");
}

TEST(Subscribers, OtherThreadsMayComeAndGoWhileTheListIsCalled) {
  Subscribers<std::function<void(int)>> subscribers;
  std::atomic<int> calls = 0;
  const auto staying = subscribers.Add([&](int) { ++calls; });
  constexpr int kRounds = 2000;
  std::vector<std::thread> visitors;
  for (int thread = 0; thread < 2; ++thread) {
    visitors.emplace_back([&] {
      // The visitors may or may not be heard, so their callback counts nothing.
      for (int round = 0; round < kRounds; ++round) subscribers.Remove(subscribers.Add([](int) {}));
    });
  }
  for (int round = 0; round < kRounds; ++round) subscribers.Raise(round);
  for (std::thread& visitor : visitors) visitor.join();
  EXPECT_EQ(calls, kRounds);
  subscribers.Remove(staying);
  EXPECT_TRUE(subscribers.IsEmpty());
}

}  // namespace

}  // namespace ember
