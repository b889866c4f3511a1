/*
 * Runs the game's clock against a simulated network time and checks what a launch, an absence and
 * a lost connection do to it. Between answers the clock ticks with the engine's seconds, while the
 * network's time moves through StayAway. AnswerCounter listens on the bus to show how often a time
 * answer was announced.
 */
#include "support/CoreTest.h"

namespace ember {

namespace {

struct AnswerCounter : Component {
  void OnCreate() override { Listen("gamecon", &AnswerCounter::Hear); }
  void Hear(Object*, const std::string& payload) { answers += payload == "readytime"; }
  int answers = 0;
};

class GameClock : public CoreTest {
 protected:
  static DateTime AfterLaunch(double seconds) { return DateTime::FromUnixSeconds(kLaunchTime + seconds).ToLocalTime(); }

  void StayAway(double seconds) {
    engine->Leave();
    local->time.Advance(seconds);
    engine->Return();
    Frames();
  }
};

TEST_F(GameClock, TicksFromNetworkTimeAndCountsPlayTime) {
  Launch();
  player().Dic_Daily.Set("d_playtime", {.isClear = true, .curVal = "10"});
  Seconds(3);
  EXPECT_EQ(now(), AfterLaunch(3));
  EXPECT_EQ(player().Dic_Daily.at("d_playtime").curVal, "13");
  EXPECT_EQ(player().Dic_Achivement.at("playtime").curVal, "3");
}

TEST_F(GameClock, AReturnSavesTheTimeOfLeavingAndJumpsToNetworkTime) {
  Launch();
  const AnswerCounter& counter = Spawn<AnswerCounter>();
  Seconds(2);
  StayAway(600);
  // Seconds does not move the network's time, so the two seconds played before leaving are
  // replaced by the answer, not added to it.
  EXPECT_EQ(now(), AfterLaunch(600));
  EXPECT_EQ(Save().Read()->dic_Time.at("lastcon"), AfterLaunch(2));
  EXPECT_EQ(counter.answers, 1);

  local->network.reachable = false;
  StayAway(600);
  Seconds(1);
  // Without a network the clock goes on from 600 by the one second played; the second absence is
  // not counted.
  EXPECT_EQ(now(), AfterLaunch(601));
  EXPECT_EQ(shown.notice, CommonText("notinternet"));
  EXPECT_EQ(counter.answers, 1);
}

TEST_F(GameClock, WithoutAnAnswerTheLastConnectionStaysWhereItWas) {
  local->time.failing = true;
  Launch();
  player().dic_Time.Set("lastcon", AfterLaunch(-60));
  StayAway(5);
  EXPECT_TRUE(data().svTime->offlineFlag);
  // No answer ever set the clock, so it reads year 1, and leaving must not write that over the
  // saved time.
  EXPECT_EQ(now().Year(), 1);
  EXPECT_EQ(player().dic_Time.at("lastcon"), AfterLaunch(-60));
}

}  // namespace

}  // namespace ember
