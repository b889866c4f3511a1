/*
 * Plays whole scenes through the game driver and checks what a player or the log would show. The
 * sandbox test watches a battle fill up and begin. The other tests press buttons in the test
 * scene, gather the log lines that follow and compare them with the stored database file. Set-up
 * points the game's time request at a local server, so that the test decides what answer comes
 * back.
 */
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/World.h"
#include "engine/widgets/Slider.h"
#include "kit/ai/AiBehavior.h"
#include "kit/trials/TestDatabase.h"
#include "kit/trials/TimeStorageManager.h"
#include "platform/services/LocalServices.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace ember::kit {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Sandbox = GameTest;

TEST_F(Sandbox, FortyUnitsAppearInThreeGoesAndAllComeToBlows) {
  options.scene = "sandbox";
  Start();
  Wait(0.5);
  // Looks at 0.5, 1.5, 2.5 and 3.5 seconds, halfway between arrivals, so that small timing
  // differences do not matter. The groups are 20, 10 and 10.
  for (std::size_t units : {0, 20, 30, 40}) {
    EXPECT_EQ(world().FindActive<AiBehavior>().size(), units);
    Wait(1);
  }
  Wait(10);
  const std::vector<AiBehavior*> brains = world().FindActive<AiBehavior>();
  EXPECT_EQ(brains.size(), 40u);
  for (const AiBehavior* brain : brains) {
    const Rig& rig = *brain->object().FindInChildren<Rig>();
    EXPECT_THAT(rig.AnimationName(), testing::EndsWith("_sol_atk_0"));
    // Soldiers play their attack half as fast again as enemies do.
    EXPECT_EQ(rig.timeScale, brain->object().name == "enemy" ? 1 : 1.5f);
  }
}

class TestScene : public GameTest {
 protected:
  void SetUp() override {
    options.scene = "tests";
    options.settingsFile = temp.Path() + "/settings.json";
    // Must be written before Start, which reads the settings. The server's address is known by
    // then because members are built before set-up runs.
    WriteFileAtomically(options.settingsFile, R"({"test_time_endpoint": ")" + server.url + "\"}");
    Start();
  }
  /// The log lines that follow from a press.
  std::vector<std::string> Press(const std::string& button) {
    std::vector<std::string> lines;
    // Captures until the function returns, so lines that arrive during the wait are included as
    // well.
    const LogCapture capture([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    TapOn("body/" + button);
    Wait(0.1);
    return lines;
  }
  // Reads the file instead of asking the database, which shows that a change has really been
  // stored.
  Table Stored() { return Table::Parse(ReadWholeFile(options.dataDir + "/cloud/test-database.json"), "stored"); }
  WritableDatabase& database() { return driver().outside().testDatabase; }

  LoopbackServer server;
};

TEST_F(TestScene, RemoveTakesBackOnlyTheLastPush) {
  Press("save2");
  Press("remove");
  // Nothing had been pushed yet, so the entry that was saved stays.
  EXPECT_EQ(Stored()["scores"].Count(), 1);
  EXPECT_THAT(Press("push"), ElementsAre("OnClickPush::IsCompleted:True IsCanceled:False IsFaulted:False"));
  EXPECT_EQ(Stored()["scores"].Count(), 2);
  EXPECT_THAT(TextOf("tree/user-scores"), HasSubstr("testUserId:"));
  EXPECT_THAT(Press("remove"), ElementsAre(HasSubstr("OnClickRemove::")));
  EXPECT_EQ(Stored()["scores"].Count(), 1);
  EXPECT_THAT(Stored().ToJson(), Not(HasSubstr("\"testUserId\"")));
  EXPECT_THAT(Press("read"), ElementsAre("snapshot::"));
  // The test database has a file of its own. The player's save and the game's database must not
  // appear.
  EXPECT_FALSE(FileExists(options.dataDir + "/data.json") || FileExists(options.dataDir + "/cloud/database.json"));
  driver().Net(false);
  // A failed task still counts as completed. What tells it apart is the faulted flag.
  EXPECT_THAT(Press("save"), ElementsAre("OnClickSave::IsCompleted:True IsCanceled:False IsFaulted:True"));
}

TEST_F(TestScene, ListenersHearOfEveryKindOfChange) {
  // Children that exist already are reported as added as soon as listening begins.
  EXPECT_THAT(Press("listen"), ElementsAre(R"(ChildAdded:username = "Cinder")", HasSubstr("ChildAdded:email")));
  EXPECT_THAT(Press("save"), Contains(R"(ChildAdded:1234 = {"Slag":"aa"})"));
  Press("push");
  EXPECT_THAT(Press("update"), ElementsAre(HasSubstr("OnClickUpdateChildren::"), HasSubstr("ChildChanged:testUserId")));
  EXPECT_THAT(Press("remove"), Contains(HasSubstr("ChildRemoved:testUserId")));
  // Both writes are made outside a captured press, and no time passes before the next one. The
  // test expects two changes but a single move among its lines.
  database().SetText("users/username", "\"zinc\"");
  database().SetText("users/username", "zinc");
  EXPECT_THAT(Press("orderby"),
              ElementsAre(HasSubstr("ChildChanged:"), HasSubstr("ChildChanged:"), HasSubstr("ChildMoved:username")));
}

TEST_F(TestScene, AQueryGivesTheHighestValuesInOrder) {
  std::string answer;
  database().SetRawJson("scores", R"({"a": 100, "b": 9, "c": 20, "d": 3})");
  // The answer comes through the callback later, hence the wait.
  database().ReadLastByValue("scores", 3, [&](const auto& read) { answer = read.value.ToJson(); });
  Wait(0.1);
  // The three highest values in ascending order. They compare as numbers: as text, "100" would
  // come before "20" and "9".
  EXPECT_EQ(answer, R"({"b":9,"c":20,"a":100})");
}

TEST_F(TestScene, TheTopFiveDropsItsLowest) {
  // More presses than places, so the list has to drop entries to stay at five.
  for (int i = 0; i < 12; ++i) Press("topfive");
  EXPECT_EQ(Stored()["top5scores"].Count(), 5);
  // Puts the entry under test second in the list, so that finding the lowest takes a real search.
  // An empty result is shown as "canceled".
  const auto offer = [](const std::string& second, int score) {
    const std::string list = R"([{"score":90},)" + second + R"(,{"score":50},{"score":60},{"score":70}])";
    return TestDatabase::WithTopScore(Table::Parse(list, "list"), score).value_or("canceled");
  };
  const std::string others = R"([{"score":90},{"score":50},{"score":60},{"score":70},)";
  EXPECT_EQ(offer(R"({"score":40})", 39), "canceled");
  // A tie is enough to replace the lowest entry. The old one is taken out of its place and the new
  // one goes to the end.
  EXPECT_EQ(offer(R"({"score":40})", 40), others + R"({"score":40,"email":"testEmail"}])");
  // An entry without a score counts as low enough for even a score of 0 to replace it.
  EXPECT_EQ(offer(R"({"email":"x"})", 0), others + R"({"score":0,"email":"testEmail"}])");
}

TEST_F(TestScene, TheTimeComesInPiecesAndAFailureDoesNot) {
  std::vector<std::string> pieces, errors;
  const auto ask = [&](const std::string& status) {
    TimeStorageManager& manager = TimeStorageManager::Get();
    // Without this, the pieces of an earlier answer would end the loop at once and hide a failure.
    pieces.clear();
    manager.StartRoutine(manager.GetServerTime([&](const auto& given) { pieces = given; }));
    EXPECT_THAT(server.Answer("Connection: close", "2031-05-04T10:20", status), testing::StartsWith("GET /date "));
    // The answer crosses a real socket, so real time has to pass between steps. The loop ends at
    // the first piece or error and gives up after 4000 rounds of 5 ms, about 20 seconds.
    for (int i = 0; i < 4000 && pieces.empty() && errors.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      driver().Step();
      errors = TakeErrors();
    }
  };
  server.Listen();
  ask("200 OK");
  // The text is cut at the dashes, the T and the colon, and the leading zeros are kept.
  EXPECT_THAT(pieces, ElementsAre("2031", "05", "04", "10", "20"));
  ask("500 Broken");
  EXPECT_THAT(pieces, testing::IsEmpty());
  EXPECT_THAT(errors, ElementsAre(HasSubstr("the time request failed")));
}

TEST_F(TestScene, TheVisualTestsRun) {
  Object& scene = world().Root();
  const Object& cards = *scene.FindByName("reveal")->FindByName("body");
  const Object& last = cards.Child(cards.ChildCount() - 1);
  EXPECT_FALSE(cards.Child(0).IsOn());
  // The cards start hidden, and by now even the last one must have been shown.
  Wait(2.2);
  EXPECT_TRUE(last.IsOn());
  EXPECT_NE(last.FindInChildren<Sprite>()->material, Material());
  EXPECT_NEAR(glm::distance(scene.FindByName("star")->Position(), scene.FindByName("ring")->Position()), 0, 1e-4);
  EXPECT_EQ(scene.FindInChildren<Rig>()->AnimationName(), "1_sol_idle");
  TapOn("body/bar");
  EXPECT_EQ(TextOf("well/value"), "30");
  scene.FindInChildren<Slider>()->SetValue(0.375f);
  EXPECT_EQ(TextOf("well/value"), "22");
}

}  // namespace

}  // namespace ember::kit
