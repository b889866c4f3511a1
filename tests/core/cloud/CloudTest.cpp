/*
 * Runs uploads, loads and the start-up database checks against a local account whose cloud is a
 * directory: database.json holds the published values and data_1 the player's record. Answers
 * arrive in later frames, so a test starts an action, lets time pass, and then looks at toast,
 * notice and loading overlay. A successful load is not applied to the running game; it is written
 * to the save and takes effect after a restart.
 */
#include "core/cloud/CGameServiceManager.h"
#include "core/save/RecordGraph.h"
#include "core/save/RecordJson.h"
#include "support/CoreTest.h"

namespace ember {

namespace {

using Step = LocalAccount::Step;
using testing::ElementsAre;

class Cloud : public CoreTest {
 protected:
  void LaunchWithDatabase(const std::string& json) {
    scratch.Write("data/cloud/database.json", json);
    Relaunch();
  }
  // Takes the toasts out as it compares them, so the next action in the same test is judged by its
  // own toast alone.
  void ExpectEndedWith(const char* toastKey) {
    Frames(5);
    EXPECT_THAT(std::exchange(shown.toasts, {}), ElementsAre(CommonText(toastKey)));
    EXPECT_FALSE(shown.loading);
  }
};

TEST_F(Cloud, TheDefaultsLetThePlayerInWithAPresent) {
  Launch();
  EXPECT_EQ(shown.notice, "");
  EXPECT_FALSE(shown.loading);
  EXPECT_FALSE(data().isSale);
  EXPECT_TRUE(data().OfferedPresent());
  for (const char* language : {"Korean", "Japanese", "English"}) EXPECT_NE(data().PresentCaption(language), "");
}

TEST_F(Cloud, AnotherVersionSendsThePlayerToTheStore) {
  LaunchWithDatabase(R"({"version": "1.1.0", "saleinfo": "true"})");
  EXPECT_TRUE(data().isSale);
  EXPECT_EQ(shown.notice, CommonText("difversion"));
  RunIfSet(shown.noticeButton);
  EXPECT_THAT(local->web.opened, ElementsAre(Setting("store_page_url")));
  EXPECT_TRUE(host().wantsToQuit);
}

TEST_F(Cloud, MissingAndMalformedValuesAreNoValues) {
  // The values are null, of the wrong type or incomplete. A sale needs the text "true", so the
  // JSON boolean does not count. The last two are an array where an object is expected, and no
  // JSON at all.
  for (const char* json : {R"({"version": null, "saleinfo": null, "present": null})",
                           R"({"version": {"a": 1}, "saleinfo": true, "present": "true,x"})", "[1]", "{broken"}) {
    SCOPED_TRACE(json);
    LaunchWithDatabase(json);
    EXPECT_EQ(shown.notice, "");
    EXPECT_FALSE(shown.loading);
    EXPECT_FALSE(data().isSale);
    EXPECT_FALSE(data().OfferedPresent());
  }
}

TEST_F(Cloud, ADatabaseErrorIsLoggedAndBlocksNothing) {
  local->database.failing = true;
  Launch();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("version")));
  EXPECT_FALSE(shown.loading);
  EXPECT_FALSE(data().OfferedPresent());
}

TEST_F(Cloud, NothingThatThePlayerDoesAfterALoadChangesWhatWasLoaded) {
  Launch();
  player().baseData.gold = "500";
  // Taken before the upload. The save time is entered in the running record only afterwards, so it
  // is not part of what the cloud holds.
  const std::string uploaded = ObjectToJson(player());
  data().SaveDataToServer(true);
  EXPECT_TRUE(shown.loading);
  ExpectEndedWith("suc");
  EXPECT_EQ(player().dic_Time.at("save"), now());

  data().AddSoldier(5);
  data().LoadDataToServer();
  // The loaded record is on disk within 0.4 seconds, long before the player is told to restart.
  Seconds(0.4);
  EXPECT_EQ(ObjectToJson(*Save().Read()), uploaded);
  EXPECT_EQ(player().list_Sol.size(), 2u) << "the running scene keeps its own record";

  data().PlusReward("gold", "1");
  // Brings the time since the load to 4.9 seconds, with the overlay still up. At 5.2 seconds the
  // notice has replaced it.
  Seconds(4.5);
  EXPECT_TRUE(shown.loading);
  Seconds(0.3);
  EXPECT_EQ(shown.notice, CommonText("regame"));
  EXPECT_FALSE(shown.loading);
  // Neither leaving nor returning may write the running record, with its extra soldier and gold,
  // over the loaded one.
  engine->Leave();
  engine->Return();
  EXPECT_EQ(ObjectToJson(*Save().Read()), uploaded);
  Relaunch();
  EXPECT_EQ(player().baseData.gold, "500");
}

TEST_F(Cloud, ALoadOfNothingPlayableFailsAndChangesNothing) {
  Launch();
  data().LoadDataToServer();
  ExpectEndedWith("fail");
  // The first payload cannot be decoded. The second is a proper record, but a default Player is
  // not playable.
  for (const std::string& payload : {std::string("garbage"), ObjectToByteArray(Player())}) {
    scratch.Write("data/cloud/data_1", payload);
    data().LoadDataToServer();
    ExpectEndedWith("fail");
  }
  // Outlasts the roughly five seconds after which a successful load would show its notice.
  Seconds(6);
  EXPECT_EQ(shown.notice, "");
  // Compares addresses: the record to be saved must still be the running one, not a loaded copy.
  EXPECT_EQ(&data().RecordToSave(), &player());
}

TEST_F(Cloud, StartUpSetsTheGameServicesUpQuietly) {
  Launch();
  EXPECT_TRUE(local->account.IsActive());
  std::vector<std::string> lines;
  // Capturing begins after Launch, so only the upload is covered.
  const LogCapture capture([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  data().SaveDataToServer(true);
  ExpectEndedWith("suc");
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("Game services"))));
}

TEST_F(Cloud, ASavedGameUnderAnotherNameNeitherTakesNorGivesTheRecord) {
  Launch();
  CGameServiceManager::SaveToCloud("data_2");
  ExpectEndedWith("fail");
  EXPECT_FALSE(std::filesystem::exists(scratch / "data/cloud/data_2"));

  Player other = player();
  other.baseData.gold = "777";
  scratch.Write("data/cloud/data_2", ObjectToByteArray(other));
  CGameServiceManager::LoadFromCloud("data_2");
  // The load itself reports success, but since the name is not the player's own, the record is
  // dropped and no restart is asked for.
  ExpectEndedWith("suc");
  Seconds(6);
  EXPECT_EQ(shown.notice, "");
  EXPECT_NE(player().baseData.gold, "777");
}

TEST_F(Cloud, EveryFailingStepSaysSoAndLeavesNoOverlay) {
  Launch();
  local->account.failingStep = Step::SignIn;
  data().SaveDataToServer(true);
  Frames(5);
  // A failed sign-in ends in a question to the player, while the later steps end in a toast.
  EXPECT_EQ(shown.question, CommonText("loginfail"));
  EXPECT_FALSE(shown.loading);

  for (const Step step : {Step::Open, Step::Commit}) {
    local->account.failingStep = step;
    data().SaveDataToServer(true);
    ExpectEndedWith("fail");
  }
  EXPECT_FALSE(player().dic_Time.contains("save"));

  local->account.failingStep = Step::Read;
  // Uploading does not read, so it succeeds and leaves a record in the cloud. Without it the load
  // below would fail for want of data, not because of the failing step.
  data().SaveDataToServer(false);
  ExpectEndedWith("suc");
  data().LoadDataToServer();
  ExpectEndedWith("fail");
}

}  // namespace

}  // namespace ember
