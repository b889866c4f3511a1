#include "platform/services/LocalServices.h"

#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/services/StandInTest.h"
#include "support/TempDir.h"

namespace ember {

namespace {

using testing::ElementsAre;

class StandIns : public StandInTest {
 protected:
  // The event is copied into the action, so the action may run long after the call that made it,
  // as long as the fixture lives.
  Action Note(std::string event) {
    return [=, this] { heard.push_back(event); };
  }
  void LoadAd() {
    local.ads.Load("unit",
                   {Note("loaded"), Note("no load"), Note("opening"), Note("no show"), Note("closed"), Note("earned")});
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  /// As the game sets the game services up.
  void SetUpAccount() {
    local.account.Initialize({.savedGames = true});
    local.account.SetDebugLog(false);
    local.account.Activate();
  }

  TempDir scratch;
  // Built from the path of scratch, so scratch has to be declared first.
  LocalServices local{scratch / "data", Table::Parse("{}", "settings"), box, "1.0.0", LocalServices::Mode::Stepped};
  std::vector<std::string> heard;
};

TEST_F(StandIns, AnAdEarnsOnlyWhenWatchedToTheEnd) {
  std::function<void(bool)> finish;
  // Keeps the presenter's callback instead of calling it, which lets the test decide when the ad
  // ends and whether it was watched.
  local.ads.SetPresenter([&](float, auto done) { finish = done; });
  for (const bool watched : {true, false}) {
    LoadAd();
    EXPECT_FALSE(local.ads.IsLoaded());
    Frames();
    local.ads.Show();
    Frames();
    EXPECT_THAT(Take(), ElementsAre("loaded", "opening"));
    finish(watched);
    // An ad ends once. After an ad that was broken off this second call must not earn, and after a
    // watched one it must not earn again.
    finish(true);
    Frames();
    EXPECT_EQ(Take(), (watched ? std::vector<std::string>{"earned", "closed"} : std::vector<std::string>{"closed"}));
  }
}

TEST_F(StandIns, WithoutANetworkNoAdLoadsOrShows) {
  LoadAd();
  // The network goes after the first load was asked for but before a frame has run. Both loads
  // together are answered by a single "no load".
  local.network.reachable = false;
  LoadAd();
  local.ads.Show();
  Frames(2, 3);
  EXPECT_THAT(heard, ElementsAre("no load", "no show"));
}

TEST_F(StandIns, AListenerHearsChangesUntilItStops) {
  const auto listener =
      local.database.Listen("a/b", [&](const auto& snapshot) { heard.push_back(snapshot.text.value_or("none")); });
  Frames();
  // The repeated 1 is no change and is heard once. The JSON string arrives without its quotes.
  for (const char* value : {"1", "1", "\"two\""}) {
    scratch.Write("data/cloud/database.json", std::string(R"({"a": {"b": )") + value + "}}");
    local.database.Refresh();
    Frames();
  }
  scratch.Write("data/cloud/database.json", "{}");
  local.database.Refresh();
  // The change to an empty database has been read by now but not delivered. Stopping before the
  // frame must hold it back, so no second "none" is heard.
  local.database.StopListening(listener);
  Frames();
  EXPECT_THAT(heard, ElementsAre("none", "1", "two"));
}

TEST_F(StandIns, ABottomlessValueDoesNotTakeTheDatabaseDown) {
  // Arrays nested 200,000 deep would exhaust the stack of a parser that recurses once for each
  // level.
  const std::string pit = std::string(200'000, '[') + std::string(200'000, ']');
  scratch.Write("data/cloud/database.json", R"({"version": )" + pit + R"(, "saleinfo": "true"})");
  for (const char* path : {"version", "saleinfo"}) {
    local.database.ReadOnce(path, [&](const auto& snapshot) { heard.push_back(snapshot.text.value_or("none")); });
  }
  Frames();
  EXPECT_THAT(heard, ElementsAre(testing::StartsWith("[["), "true"));
}

TEST_F(StandIns, AOneTimeReadEndsOnAWorkerWithinTheNextFrame) {
  std::optional<std::thread::id> reader;
  local.database.ReadOnce("version", [&](const auto&) { reader = std::this_thread::get_id(); });
  EXPECT_FALSE(reader);
  Frames();
  // Throws if the callback has not run by the time Frames returns, so one frame has to be enough.
  EXPECT_NE(reader.value(), std::this_thread::get_id());
}

TEST_F(StandIns, ASavedGameNeedsASignInAndKeepsItsMetadata) {
  SetUpAccount();
  std::optional<GameAccount::SavedGame> opened;
  const auto open = [&] { local.account.Open("slot", [&](auto game) { opened = game; }); };
  open();
  Frames();
  EXPECT_FALSE(opened);
  local.account.SignIn([](bool) {});
  // Sign-in, commit and open are requested without a frame in between, so the open must find what
  // the commit just before it stored.
  local.account.Commit({"slot", 90, "at noon"}, "bytes", [](bool) {});
  open();
  Frames();
  EXPECT_EQ(opened.value().playedSeconds, 90);
  EXPECT_EQ(opened->description, "at noon");
}

TEST_F(StandIns, LeaderboardsKeepTheBestScores) {
  SetUpAccount();
  Leaderboards::BestScores page;
  local.leaderboards.SetPresenter([&](const auto& scores) { page = scores; });
  for (const std::int64_t score : {5, 9, 7}) local.leaderboards.ReportScore("best sword", score, {});
  // The largest 64-bit score is there to show that scores stay integers all the way: a double
  // cannot hold this value.
  local.leaderboards.ReportScore("meter", INT64_MAX, {});
  local.leaderboards.Show();
  Frames();
  EXPECT_EQ(page, (Leaderboards::BestScores{{"best sword", 9}, {"meter", INT64_MAX}}));
}

TEST_F(StandIns, TheGameServicesServeOnlyAsTheyAreSetUp) {
  const LogCapture capture([&](LogLevel, std::string_view line) { heard.emplace_back(line); });
  std::vector<std::string> answers;
  // Asks for one thing of each kind and hands back the answers, emptying the list for the next
  // round. The sign-in gets a frame of its own before the other two are asked for.
  const auto ask = [&] {
    local.account.SignIn([&](bool success) { answers.push_back(success ? "signed in" : "no sign-in"); });
    Frames();
    local.account.Open("slot", [&](auto game) { answers.push_back(game ? "opened" : "not opened"); });
    local.leaderboards.ReportScore("meter", 1, [&](bool kept) { answers.push_back(kept ? "kept" : "not kept"); });
    Frames();
    return std::exchange(answers, {});
  };
  // Activating before initialising does not count: the services still refuse after Initialize
  // until Activate is called again.
  local.account.Activate();
  EXPECT_THAT(ask(), ElementsAre("no sign-in", "not opened", "not kept")) << "not initialised";
  EXPECT_THAT(Take(), ElementsAre("Game services: sign-in", "Game services: open", "Game services: report a score"));

  local.account.Initialize({});
  local.account.SetDebugLog(false);
  EXPECT_THAT(ask(), ElementsAre("no sign-in", "not opened", "not kept")) << "not active";
  local.account.Activate();
  EXPECT_THAT(ask(), ElementsAre("signed in", "not opened", "kept")) << "without saved games";
  // Initialising again with saved games takes effect at once and needs no further Activate.
  local.account.Initialize({.savedGames = true});
  EXPECT_THAT(ask(), ElementsAre("signed in", "opened", "kept"));
  // Covers every round since the last Take: with the debug log off, even refused requests write
  // nothing.
  EXPECT_THAT(Take(), testing::IsEmpty());
}

TEST_F(StandIns, OnlyWebAddressesAreOpened) {
  const LogCapture capture([&](LogLevel, std::string_view line) { heard.emplace_back(line); });
  for (const char* address : {"file:///etc/passwd", "--help", "https://example.org/a"}) local.web.Open(address);
  EXPECT_THAT(local.web.opened, ElementsAre("https://example.org/a"));
  // One log line for each of the two refused addresses.
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace

}  // namespace ember
